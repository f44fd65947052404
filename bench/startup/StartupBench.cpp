// Starts the real program offscreen with temporary folders and measures the time until its
// window and tray icon are built (the "MainDialog Title:" line of the operation log), with an
// empty Start menu and with 500 Start-menu entries, and its resident memory with 50 favourites.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "TestEnvironment.h"

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

const char* const iconSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"><rect x=\"4\" y=\"4\" width=\"56\" "
    "height=\"56\" rx=\"12\" fill=\"#26a69a\"/><circle cx=\"32\" cy=\"32\" r=\"14\" fill=\"#ffffff\"/></svg>";

struct Run {
    double readyMs = -1;
    long rssKb = -1;
};

class Scenario {
public:
    Scenario(int startMenuEntries, int favourites)
    {
        const QString root = m_dir.path();
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert("HOME", root + "/home");
        m_env.insert("XDG_DATA_HOME", root + "/home/.local/share");
        m_env.insert("XDG_CONFIG_HOME", root + "/home/.config");
        m_env.insert("XDG_CACHE_HOME", root + "/home/.cache");
        m_env.insert("XDG_RUNTIME_DIR", root + "/runtime");
        m_env.insert("XDG_DATA_DIRS", root + "/share");
        m_env.insert("CORVANE_APP_DIR", root + "/appdir");
        m_env.insert("QT_QPA_PLATFORM", "offscreen");
        QDir().mkpath(root + "/runtime");
        QFile::setPermissions(root + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Loopback discovery only, and a serial port below a regular file that can never open.
        QDir().mkpath(root + "/appdir");
        corvane::test::writeLoopbackSettings(root + "/appdir", root + "/appdir/settings.ini/no-serial-port");
        writeFile(root + "/share/icons/hicolor/scalable/apps/bench-app.svg", iconSvg);
        for (int i = 0; i < startMenuEntries; ++i)
            writeFile(QString("%1/share/applications/folder%2/bench-app-%3.desktop").arg(root).arg(i % 30).arg(i),
                      QString("[Desktop Entry]\nType=Application\nName=Bench App %1\nExec=/bin/true\nIcon=bench-app\n")
                          .arg(i)
                          .toUtf8());
        QByteArray records;
        for (int i = 0; i < favourites; ++i) {
            const QString folder = QString("%1/home/favourite-%2").arg(root).arg(i);
            QDir().mkpath(folder);
            records += QString("APP[%1]=favourite-%1#%2#dir#\n").arg(i).arg(folder).toUtf8();
        }
        m_log = root + "/home/.local/share/Corvane assistant/Settings/zrx_log.txt";
        writeFile(QFileInfo(m_log).absolutePath() + "/Records.txt", records);
    }

    Run start(const QString& program, bool measureMemory)
    {
        QFile::remove(m_log);
        QProcess process;
        process.setProcessEnvironment(m_env);
        process.setProgram(program);
        process.setWorkingDirectory(m_dir.path());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        process.start();
        Run run;
        while (clock.elapsed() < 60000 && process.state() != QProcess::NotRunning) {
            QFile log(m_log);
            if (log.open(QIODevice::ReadOnly) && log.readAll().contains("MainDialog Title:")) {
                run.readyMs = clock.nsecsElapsed() / 1e6;
                break;
            }
            QThread::msleep(2);
        }
        if (measureMemory && run.readyMs >= 0) {
            QThread::msleep(1500);
            QFile status(QString("/proc/%1/status").arg(process.processId()));
            if (status.open(QIODevice::ReadOnly))
                for (const QByteArray& line : status.readAll().split('\n'))
                    if (line.startsWith("VmRSS:"))
                        run.rssKb = line.mid(6).trimmed().split(' ').value(0).toLong();
        }
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished(5000);
        }
        return run;
    }

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
    QString m_log;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString program = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                     : QCoreApplication::applicationDirPath() + "/../bin/assistant";
    const int rounds = 5;
    double results[2] = {};
    const int entries[2] = {0, 500};
    for (int s = 0; s < 2; ++s) {
        Scenario scenario(entries[s], 0);
        std::vector<double> times;
        for (int i = 0; i < rounds; ++i)
            times.push_back(scenario.start(program, false).readyMs);
        results[s] = median(times);
        std::printf("start to window and tray ready, %3d Start-menu entries: %.0f ms (median of %d)\n", entries[s],
                    results[s], rounds);
    }
    std::printf("ratio 500 entries / empty: %.2f (goal: at most 1.20)\n", results[1] / results[0]);
    Scenario favourites(0, 50);
    const Run run = favourites.start(program, true);
    std::printf("resident memory after start with 50 favourites: %.1f MiB\n", run.rssKb / 1024.0);
    return 0;
}
