// Starts the whole program against display-sim --headless with 100 folder favourites and measures
// (1) start-up to window ready: from starting the process to the "MainDialog Title" line of its
// diagnostic log, and (2) the send-all: from the display's "link connected" to its "launcher 100
// items" (the list's end). The Linux build always; with --windows EXE --pty PATH --com COMn (run
// by scripts/bench-windows inside scripts/wine-sandbox, PATH mapped to that port) also
// assistant.exe under Wine, in the same run.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "SimulatedDisplay.h"
#include "Waiting.h"
#include "WineProgram.h"

namespace {

constexpr int kFavourites = 100;
constexpr int kRounds = 3;

// One program to measure and how the simulated display's serial link reaches it.
struct Target {
    QString name;
    QString program;     // the Linux program, or assistant.exe for Wine
    bool wine = false;
    QString ptyLink;     // where the simulator puts its pty
    QString serialPort;  // what settings.ini names
};

struct Figures {
    double readyMs = -1;
    double sendAllMs = -1;
};

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Each round builds everything anew in its own temporary folder. It returns nothing when the
// display cannot start or a file cannot be written.
std::optional<Figures> measure(const Target& target)
{
    QTemporaryDir dir(QDir::tempPath() + "/corvane-figures-XXXXXX");
    const auto path = [&](const QString& relative) { return dir.path() + '/' + relative; };
    // Paths the program itself reads are turned into Windows form for a Wine target; paths this
    // benchmark opens stay Linux paths.
    const auto programPath = [&](const QString& relative) {
        return target.wine ? wine::windowsPath(path(relative)) : path(relative);
    };
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CORVANE_APP_DIR", programPath("app"));
    env.insert("CORVANE_STAND_IN_LOG", programPath("stand-in.log"));
    QString dataFolder;
    if (target.wine) {
        // APPDATA is dropped from the inherited environment before its Windows value is asked for.
        // The data folder is emptied so records from an earlier round do not remain.
        env.remove("APPDATA");
        dataFolder = wine::linuxPath(wine::windowsVariable(env, "APPDATA")) + "/Corvane assistant/Settings";
        QDir(dataFolder).removeRecursively();
    } else {
        // Each variable maps to its lower-cased name below the temporary folder: XDG_DATA_HOME
        // becomes xdg_data_home, which the data folder below relies on.
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            env.insert(name, path(QString(name).toLower()));
        QDir().mkpath(path("xdg_runtime_dir"));
        QFile::setPermissions(path("xdg_runtime_dir"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // A real X display is used when DISPLAY is set, otherwise the offscreen platform.
        env.insert("QT_QPA_PLATFORM", env.value("DISPLAY").isEmpty() ? "offscreen" : "xcb");
        dataFolder = path("xdg_data_home/Corvane assistant/Settings");
    }
    QByteArray records;
    // Each favourite is an existing folder with the kind "dir"; lines end in CRLF.
    for (int i = 0; i < kFavourites; ++i) {
        QDir().mkpath(path(QStringLiteral("favourites/folder-%1").arg(i)));
        records += QStringLiteral("APP[%1]=folder-%1#%2#dir#\r\n").arg(i).arg(programPath(QStringLiteral("favourites/folder-%1").arg(i))).toUtf8();
    }
    const int udpPort = freeUdpPort();
    SimulatedDisplay display(udpPort, target.ptyLink);
    if (!display.started() || !writeFile(dataFolder + "/Records.txt", records)
        || !writeFile(path("app/settings.ini"), QStringLiteral("[server]\r\nbroadcast_ip=127.0.0.1\r\nbroadcast_port=%1\r\n"
                                                               "broadcast_subnets=false\r\n[serial]\r\nport=%2\r\n")
                                                    .arg(udpPort)
                                                    .arg(target.serialPort)
                                                    .toUtf8()))
        return std::nullopt;
    QDir().mkpath(path("cwd"));

    // Timing starts before the process is started, so start-up includes process creation and,
    // under Wine, Wine's own start.
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QProcess> process;
    if (target.wine) {
        process = wine::start(target.program, {}, env, path("cwd"), QProcess::nullDevice());
    } else {
        process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(path("cwd"));
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start(target.program, QStringList());
    }
    Figures figures;
    // Polls the diagnostic log in the application folder for up to 180 s; on timeout readyMs stays
    // -1.
    if (corvane::test::waitFor([&] { return corvane::test::readTextFile(path("app/logger.txt")).contains("MainDialog Title"); }, 180000))
        figures.readyMs = clock.nsecsElapsed() / 1e6;
    // The display's lines are timed as they arrive here.
    qint64 connectedNs = -1;
    qint64 listedNs = -1;
    // The list's end counts only after the connection was seen, and both are stamped in the same
    // poll. Connected at 2.10 s and listed at 2.60 s gives a send-all of 500 ms.
    corvane::test::waitFor([&] {
        if (connectedNs < 0 && !display.linesStartingWith("link connected").isEmpty())
            connectedNs = clock.nsecsElapsed();
        if (connectedNs >= 0 && !display.linesStartingWith(QStringLiteral("launcher %1 items").arg(kFavourites)).isEmpty())
            listedNs = clock.nsecsElapsed();
        return listedNs >= 0;
    }, 180000);
    if (listedNs >= 0)
        figures.sendAllMs = (listedNs - connectedNs) / 1e6;
    corvane::test::stopProcess(*process);
    // Under Wine, leftover assistant.exe processes are killed by name so the next round starts
    // alone.
    if (target.wine)
        wine::killAll("assistant.exe");
    return figures;
}

// Any failed round (-1) makes the whole median -1, so a failure is reported rather than hidden
// among good rounds.
double median(std::vector<double> values)
{
    if (values.empty() || std::count(values.begin(), values.end(), -1.0) > 0)
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The pty folder lives through every Linux round; each round's simulator puts its link there.
    QTemporaryDir linuxPty(QDir::tempPath() + "/corvane-figures-pty-XXXXXX");
    std::vector<Target> targets {{"Linux build", CORVANE_ASSISTANT_PATH, false, linuxPty.path() + "/display-pty", {}}};
    // The Linux build opens the simulator's pty link directly as its serial port.
    targets.front().serialPort = targets.front().ptyLink;
    const QStringList args = app.arguments();
    // --windows must have a value after it; index 0 is the program's own name.
    if (const int at = int(args.indexOf("--windows")); at > 0 && at + 1 < args.size()) {
        const int pty = int(args.indexOf("--pty"));
        const int com = int(args.indexOf("--com"));
        // Missing --pty or --com values, or no WINEPREFIX, end the run with status 2 before
        // anything is measured.
        if (pty < 0 || com < 0 || pty + 1 >= args.size() || com + 1 >= args.size() || qEnvironmentVariableIsEmpty("WINEPREFIX")) {
            std::fprintf(stderr, "--windows needs --pty PATH --com COMn and runs inside scripts/wine-sandbox\n");
            return 2;
        }
        targets.push_back({"Windows build under Wine", args[at + 1], true, args[pty + 1], args[com + 1]});
    }
    int status = 0;
    for (const Target& target : targets) {
        std::vector<double> ready, sendAll;
        for (int round = 0; round < kRounds; ++round) {
            const auto figures = measure(target);
            ready.push_back(figures ? figures->readyMs : -1);
            sendAll.push_back(figures ? figures->sendAllMs : -1);
        }
        const double readyMs = median(ready), sendAllMs = median(sendAll);
        // A target with any failed round makes the run's exit status 1.
        if (readyMs < 0 || sendAllMs < 0)
            status = 1;
        std::printf("%-26s start-up to window ready %7.0f ms, send-all of %d favourites %7.0f ms (medians of %d)\n",
                    qPrintable(target.name), readyMs, kFavourites, sendAllMs, kRounds);
        // Flushed per target, so the Linux figures appear before the slower Wine rounds begin.
        std::fflush(stdout);
    }
    return status;
}
