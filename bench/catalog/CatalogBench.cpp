// Start menu of 500 .desktop entries in 30 folders with the machine's own theme icons:
// the first scan with 256 x 256 PNG rendering of every entry, one idle poll of the watchers,
// and the memory the catalogue holds.

#include "StartMenuItemManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>

using namespace std::chrono_literals;

namespace {

constexpr int kEntries = 500;
constexpr int kFolders = 30; // the top level and 29 sub-folders

// Icon names of the installed themes: scalable ones and fixed-size ones alike.
QStringList installedIconNames()
{
    QStringList names;
    for (const char* root : {"/usr/share/icons/Adwaita/scalable", "/usr/share/icons/Adwaita/48x48/legacy",
                             "/usr/share/icons/hicolor"}) {
        QDirIterator it(root, {"*.svg", "*.png"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = QFileInfo(it.next()).completeBaseName();
            if (!name.endsWith("-symbolic") && !names.contains(name))
                names << name;
        }
    }
    if (names.isEmpty())
        names << "application-x-executable";
    return names;
}

struct StartMenuFixture {
    QTemporaryDir dir;
    QString user = dir.filePath("user/applications");
    QString system = dir.filePath("system/applications");
    QString exports = dir.filePath("exports");

    StartMenuFixture()
    {
        const QStringList icons = installedIconNames();
        for (int i = 0; i < kEntries; ++i) {
            const int folder = i % kFolders;
            const QString path = folder == 0 ? user : user + QStringLiteral("/Folder %1").arg(folder);
            QDir().mkpath(path);
            QFile file(path + QStringLiteral("/app-%1.desktop").arg(i));
            file.open(QIODevice::WriteOnly);
            file.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Program %1\nName[de]=Programm %1\n"
                                      "Comment=Does things\nExec=/usr/bin/program-%1 %U\nIcon=%2\n")
                           .arg(i)
                           .arg(icons[i % icons.size()])
                           .toUtf8());
        }
        QDir().mkpath(system);
        QDir().mkpath(exports);
    }
    std::unique_ptr<StartMenuItemManager> manager() const
    {
        return std::make_unique<StartMenuItemManager>(ShortcutCatalog({user, system}), PackagedCatalog({exports}));
    }
};

StartMenuFixture& fixture()
{
    static StartMenuFixture f;
    return f;
}

std::size_t itemCount(const StartMenuItemManager& manager)
{
    std::size_t count = 0;
    for (const auto& item : manager.items())
        count += item->isGroup ? item->children.size() : 1;
    return count;
}

void BM_InitialScanAndIconRendering(benchmark::State& state)
{
    std::size_t rendered = 0;
    for (auto _ : state) {
        auto manager = fixture().manager();
        manager->start();
        if (!manager->waitForInitialScan(120s))
            state.SkipWithError("the first scan did not finish");
        rendered = itemCount(*manager);
        state.PauseTiming();
        manager.reset();
        state.ResumeTiming();
    }
    state.counters["entries_with_icons"] = double(rendered);
}
BENCHMARK(BM_InitialScanAndIconRendering)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_IdlePollOfBothWatchers(benchmark::State& state)
{
    ShortcutCatalog shortcuts({fixture().user, fixture().system});
    PackagedCatalog packaged({fixture().exports});
    shortcuts.initAppList();
    shortcuts.pollOnce();
    packaged.pollOnce();
    for (auto _ : state) {
        shortcuts.pollOnce();
        packaged.pollOnce();
    }
}
BENCHMARK(BM_IdlePollOfBothWatchers)->Unit(benchmark::kMicrosecond);

void BM_MemoryHeldWith500Entries(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        const std::size_t before = mallinfo2().uordblks;
        auto manager = fixture().manager();
        manager->start();
        manager->waitForInitialScan(120s);
        const std::size_t after = mallinfo2().uordblks;
        state.counters["held_KiB"] = double(after - before) / 1024.0;
        state.counters["icon_bytes_KiB"] = [&] {
            double bytes = 0;
            for (const auto& item : manager->items()) {
                bytes += item->icon.size();
                for (const auto& child : item->children)
                    bytes += child->icon.size();
            }
            return bytes / 1024.0;
        }();
        manager.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MemoryHeldWith500Entries)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules("*.debug=false");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
