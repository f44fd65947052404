// Start menu of 500 .desktop entries in 30 folders with the machine's own theme icons: the
// first start (every icon drawn at 256 x 256 and the icon cache file written), the same without
// any cache file (every start before the cache), the start with the cache file of an unchanged
// Start menu, one idle poll of the watchers, and the memory the catalogue holds. Each start runs
// to a complete catalogue (the first scan through with every icon).

#include "StartMenuItemManager.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <malloc.h>

using namespace std::chrono_literals;

namespace {

constexpr int kEntries = 500;
// Entry i goes to folder i % 30, folder 0 being the top level: folders 0 to 19 get 17 entries and
// 20 to 29 get 16, 500 in all.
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
    // With no theme icons installed, one name serves every entry, so icons.size() is never zero
    // below.
    if (names.isEmpty())
        names << "application-x-executable";
    return names;
}

struct StartMenuFixture {
    QTemporaryDir dir;
    // dir is declared first, so it exists when these paths are made from it.
    QString user = dir.filePath("user/applications");
    QString system = dir.filePath("system/applications");
    QString exports = dir.filePath("exports");
    QString iconCache = dir.filePath("cache/start-menu-icons.cache");

    StartMenuFixture()
    {
        const QStringList icons = installedIconNames();
        for (int i = 0; i < kEntries; ++i) {
            const int folder = i % kFolders;
            // Entry 31, for example, lands in user/applications/Folder 1/app-31.desktop.
            const QString path = folder == 0 ? user : user + QStringLiteral("/Folder %1").arg(folder);
            QDir().mkpath(path);
            QFile file(path + QStringLiteral("/app-%1.desktop").arg(i));
            file.open(QIODevice::WriteOnly);
            // The first arg fills every %1 with i and the second fills %2 with an icon name, the
            // names taken in turn.
            file.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Program %1\nName[de]=Programm %1\n"
                                      "Comment=Does things\nExec=/usr/bin/program-%1 %U\nIcon=%2\n")
                           .arg(i)
                           .arg(icons[i % icons.size()])
                           .toUtf8());
        }
        QDir().mkpath(system);
        QDir().mkpath(exports);
    }
    // withCache false passes an empty QString as the cache path; the WithoutCache start uses that.
    std::unique_ptr<StartMenuItemManager> manager(bool withCache = true) const
    {
        return std::make_unique<StartMenuItemManager>(ShortcutCatalog({user, system}), PackagedCatalog({exports}),
                                                      withCache ? iconCache : QString());
    }
};

StartMenuFixture& fixture()
{
    // Built once, on first use, and shared by every benchmark; the temporary folder is removed at
    // exit.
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

// The order gives the index into g_medianMs: WithoutCache 0, First 1, Cached 2.
enum class Start { WithoutCache, First, Cached };

// Median milliseconds to a complete catalogue, per kind of start, for the summary.
double g_medianMs[3] = {-1, -1, -1};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // For an even count this is the upper middle, index 2 of four sorted times; -1 when nothing
    // ran.
    return values.empty() ? -1 : values[values.size() / 2];
}

void runStarts(benchmark::State& state, Start kind)
{
    const QString cache = fixture().iconCache;
    // An untimed warm start writes the cache once; every timed start then reads that file.
    if (kind == Start::Cached) {
        // The cache file of an unchanged Start menu, as the run before this one left it.
        QFile::remove(cache);
        auto warm = fixture().manager();
        warm->start();
        warm->waitForIconCacheSaved(120s);
    }
    std::vector<double> times;
    std::size_t rendered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The other kinds begin each iteration with no cache file, and First writes it afresh.
        if (kind != Start::Cached)
            QFile::remove(cache);
        // clock keeps each start's own time for the median, next to the benchmark's total.
        QElapsedTimer clock;
        state.ResumeTiming();
        clock.start();
        auto manager = fixture().manager(kind != Start::WithoutCache);
        manager->start();
        if (!manager->waitForInitialScan(120s))
            state.SkipWithError("the first scan did not finish");
        times.push_back(clock.nsecsElapsed() / 1e6);
        // Counting and the wait for the cache save are untimed; the wait also lets the write end
        // before the next iteration removes the file.
        state.PauseTiming();
        rendered = itemCount(*manager);
        manager->waitForIconCacheSaved(120s);
        manager.reset();
        state.ResumeTiming();
    }
    // Only the last iteration's count remains in the counter.
    state.counters["entries_with_icons"] = double(rendered);
    g_medianMs[int(kind)] = median(times);
}

void BM_StartWithoutIconCache(benchmark::State& state)
{
    runStarts(state, Start::WithoutCache);
}
BENCHMARK(BM_StartWithoutIconCache)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_FirstStartWritingTheIconCache(benchmark::State& state)
{
    runStarts(state, Start::First);
}
BENCHMARK(BM_FirstStartWritingTheIconCache)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_StartWithTheIconCache(benchmark::State& state)
{
    runStarts(state, Start::Cached);
}
BENCHMARK(BM_StartWithTheIconCache)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_IdlePollOfBothWatchers(benchmark::State& state)
{
    ShortcutCatalog shortcuts({fixture().user, fixture().system});
    PackagedCatalog packaged({fixture().exports});
    // The list is loaded and both catalogues polled once before the loop, so each timed poll finds
    // nothing changed.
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
        // malloc_trim frees idle heap first, so the growth in uordblks, the bytes in use, is what
        // the manager holds after its scan.
        malloc_trim(0);
        const std::size_t before = mallinfo2().uordblks;
        auto manager = fixture().manager();
        manager->start();
        manager->waitForInitialScan(120s);
        const std::size_t after = mallinfo2().uordblks;
        state.counters["held_KiB"] = double(after - before) / 1024.0;
        // Sums icon.size() over the top-level items and their children.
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
    // An explicitly chosen platform is kept; offscreen is only the fallback.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Debug logging is turned off so it costs no time in the runs.
    QLoggingCategory::setFilterRules("*.debug=false");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double without = g_medianMs[int(Start::WithoutCache)];
    const double first = g_medianMs[int(Start::First)];
    const double cached = g_medianMs[int(Start::Cached)];
    // Printed only when both starts ran; 420 ms first against 400 ms without, for example, gives a
    // ratio of 1.05.
    if (first >= 0 && without >= 0)
        std::printf("first start, %d entries: %.0f ms, without an icon cache %.0f ms, ratio %.2f "
                    "(goal: at most 1.05, no slower)\n",
                    kEntries, first, without, first / without);
    if (cached >= 0)
        std::printf("start with the icon cache, %d entries unchanged: %.0f ms (goal: at most 300 ms)\n", kEntries,
                    cached);
    return 0;
}
