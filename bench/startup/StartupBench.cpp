// Starts the real program offscreen with temporary folders and measures the time until its
// window and tray icon are built (the "MainDialog Title:" line of the operation log), with an
// empty Start menu and with 500 Start-menu entries, and the time and resident memory with 200
// favourites (programs with 256 px icons of their own) beside none.
// Usage: startup_bench [program [reference-program]]; with a reference (an older build, say)
// the favourites' figures of both are printed side by side.
#include <QBuffer>
#include <QGuiApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include <unistd.h>

#include "TestEnvironment.h"

namespace {

// Makes any missing parent folders and replaces the file. A failed write is only reported to
// stderr; the scenario still runs with whatever was written.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// One scalable icon shared by every Start-menu entry through Icon=bench-app, so the 500 entries
// add no per-entry icon files.
const char* const iconSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"><rect x=\"4\" y=\"4\" width=\"56\" "
    "height=\"56\" rx=\"12\" fill=\"#26a69a\"/><circle cx=\"32\" cy=\"32\" r=\"14\" fill=\"#ffffff\"/></svg>";

// A 256 px program icon of its own for each favourite: a gradient square with a disc, so no two
// encode alike.
QByteArray programIcon(int i)
{
    // Filled transparent first so the corners outside the rounded square stay clear in the PNG.
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 256, 256);
    // Hues step by 37 degrees and wrap at 360, with the end colour 120 degrees further on: for i =
    // 10 the start hue is 370 % 360 = 10 and the end hue is 130.
    gradient.setColorAt(0, QColor::fromHsv((i * 37) % 360, 200, 220));
    gradient.setColorAt(1, QColor::fromHsv((i * 37 + 120) % 360, 160, 120));
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(16, 16, 224, 224), 40, 40);
    painter.setBrush(QColor(255, 255, 255, 200));
    // The disc's centre and radius vary with i modulo 7, 5 and 30: for i = 0 the centre is (110,
    // 144) with radius 50; for i = 29 it is (128, 48) with radius 79.
    painter.drawEllipse(QPointF(128 + (i % 7) * 6 - 18, 128 - (i % 5) * 8 + 16), 50 + i % 30, 50 + i % 30);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// User and system time of a running process (fields 14 and 15 of /proc/<pid>/stat).
double processorMs(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The command name may hold blanks; the fields after it are counted from its closing parenthesis.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // Fewer than 13 parts means index 12 is missing; -1 marks the time as unknown.
    if (fields.size() < 13)
        return -1;
    const long ticks = sysconf(_SC_CLK_TCK);
    // Clock ticks to milliseconds: 250 ticks at 100 ticks per second give 2500 ms.
    return (fields[11].toLongLong() + fields[12].toLongLong()) * 1000.0 / double(ticks);
}

// Each figure stays -1 when it was not reached: no marker line within 60 s, or memory not asked
// for.
struct Run {
    double readyMs = -1;
    // Processor time the program used until then: steadier than the wall time on a busy machine.
    double cpuMs = -1;
    long rssKb = -1;
};

class Scenario {
public:
    // Every home, XDG and application path points into this scenario's temporary folder, so the
    // program sees only the Start menu, icons and favourites written here.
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
        // The runtime folder is made owner-only, as the XDG base directory rules expect of
        // XDG_RUNTIME_DIR.
        QFile::setPermissions(root + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Loopback discovery only, and a serial port below a regular file that can never open.
        QDir().mkpath(root + "/appdir");
        corvane::test::writeLoopbackSettings(root + "/appdir", root + "/appdir/settings.ini/no-serial-port");
        writeFile(root + "/share/icons/hicolor/scalable/apps/bench-app.svg", iconSvg);
        // Entries are spread over 30 sub-folders by i % 30: entry 45 goes to folder15 as
        // bench-app-45.desktop.
        for (int i = 0; i < startMenuEntries; ++i)
            writeFile(QString("%1/share/applications/folder%2/bench-app-%3.desktop").arg(root).arg(i % 30).arg(i),
                      QString("[Desktop Entry]\nType=Application\nName=Bench App %1\nExec=/bin/true\nIcon=bench-app\n")
                          .arg(i)
                          .toUtf8());
        QByteArray records;
        for (int i = 0; i < favourites; ++i) {
            const QString program = QString("%1/home/programs/favourite-%2").arg(root).arg(i);
            writeFile(program, "#!/bin/sh\n");
            QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
            writeFile(QString("%1/home/.local/share/icons/hicolor/256x256/apps/favourite-%2.png").arg(root).arg(i),
                      programIcon(i));
            // One record per favourite naming the executable script twice. The 256 px PNG written
            // above sits in the user icon theme under the same name.
            records += QString("APP[%1]=favourite-%1#%2#%2#\n").arg(i).arg(program).toUtf8();
        }
        // Records.txt is written into the same Settings folder that the operation log goes to.
        m_log = root + "/home/.local/share/Corvane assistant/Settings/zrx_log.txt";
        writeFile(QFileInfo(m_log).absolutePath() + "/Records.txt", records);
    }

    Run start(const QString& program, bool measureMemory)
    {
        // The previous start's log would already hold the marker line, so it is removed before
        // each start.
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
        // Polls every 2 ms for up to 60 s. It stops early if the program exits, which leaves
        // readyMs at -1.
        while (clock.elapsed() < 60000 && process.state() != QProcess::NotRunning) {
            QFile log(m_log);
            if (log.open(QIODevice::ReadOnly) && log.readAll().contains("MainDialog Title:")) {
                run.readyMs = clock.nsecsElapsed() / 1e6;
                // Processor time is sampled at the moment the marker is seen, while the process
                // still runs, so /proc still has it.
                run.cpuMs = processorMs(process.processId());
                break;
            }
            QThread::msleep(2);
        }
        if (measureMemory && run.readyMs >= 0) {
            // Resident memory is read 1.5 s after the marker, not at the first sighting. It is
            // taken only for a start that reached the marker.
            QThread::msleep(1500);
            QFile status(QString("/proc/%1/status").arg(process.processId()));
            if (status.open(QIODevice::ReadOnly))
                for (const QByteArray& line : status.readAll().split('\n'))
                    if (line.startsWith("VmRSS:"))
                        run.rssKb = line.mid(6).trimmed().split(' ').value(0).toLong();
        }
        // Asks the program to quit and waits up to 10 s before killing it, so the next start finds
        // no instance still running.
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

// Takes a copy and picks the upper middle element: {310, 290, 305, 300, 295} sorts to 290…310 and
// gives 300. An empty list gives -1.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

} // namespace

struct FavouritesFigures {
    double emptyMs = -1;
    double fullMs = -1;
    double emptyCpuMs = -1;
    double fullCpuMs = -1;
    long emptyRssKb = -1;
    long fullRssKb = -1;
};

// Start time (median) and resident memory of a program with no favourites and with 200.
FavouritesFigures measureFavourites(const QString& program, int rounds)
{
    FavouritesFigures figures;
    // Each count gets a fresh scenario and so its own temporary folders; the Start menu is left
    // empty in both.
    for (int count : {0, 200}) {
        Scenario scenario(0, count);
        std::vector<double> times;
        std::vector<double> processor;
        long rssKb = -1;
        for (int i = 0; i < rounds; ++i) {
            // Only the first round measures memory, since that adds the 1.5 s wait to its start.
            const Run run = scenario.start(program, i == 0);
            times.push_back(run.readyMs);
            processor.push_back(run.cpuMs);
            if (i == 0)
                rssKb = run.rssKb;
        }
        (count == 0 ? figures.emptyMs : figures.fullMs) = median(times);
        (count == 0 ? figures.emptyCpuMs : figures.fullCpuMs) = median(processor);
        (count == 0 ? figures.emptyRssKb : figures.fullRssKb) = rssKb;
    }
    return figures;
}

void printFavourites(const char* which, const FavouritesFigures& f)
{
    std::printf("%s: start to window and tray ready, no favourites: %.0f ms (%.0f ms processor), 200 favourites: "
                "%.0f ms (%.0f ms processor)\n",
                which, f.emptyMs, f.emptyCpuMs, f.fullMs, f.fullCpuMs);
    std::printf("%s: resident memory, no favourites: %.1f MiB, 200 favourites: %.1f MiB, %.1f MiB more "
                "(goal: at most 60 MiB more)\n",
                which, f.emptyRssKb / 1024.0, f.fullRssKb / 1024.0, (f.fullRssKb - f.emptyRssKb) / 1024.0);
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Without an argument, the program is looked for in ../bin beside this benchmark's own folder.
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
    // A ratio such as 240 ms / 200 ms = 1.20 just meets the goal.
    std::printf("ratio 500 entries / empty: %.2f (goal: at most 1.20)\n", results[1] / results[0]);
    const FavouritesFigures figures = measureFavourites(program, rounds);
    printFavourites("this program", figures);
    // A second argument adds the reference's favourites figures; the Start-menu runs above are
    // made only for the first program.
    if (argc > 2) {
        const FavouritesFigures reference = measureFavourites(QString::fromLocal8Bit(argv[2]), rounds);
        printFavourites("reference", reference);
        // Figures below 1.00 mean this program started faster, or used less processor time, than
        // the reference.
        std::printf("start with 200 favourites, this program / reference: %.2f, processor time %.2f "
                    "(goal: at most 1.00, no slower)\n",
                    figures.fullMs / reference.fullMs, figures.fullCpuMs / reference.fullCpuMs);
    }
    return 0;
}
