// Send-all of 100 favourites with real icons over loopback, from the click to the display's
// ItemsEnd: once with every icon encoded afresh, then repeated with the encoded icons kept.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>

#include "DesktopFixtures.h"
#include "FakeDisplay.h"
#include "FavouriteIcons.h"
#include "FavouritesStore.h"
#include "FavouritesUpload.h"
#include "IOService.h"
#include "TestEnvironment.h"

namespace {

constexpr int kFavourites = 100;

// 100 programs, each with its own 256 x 256 icon in the user's icon theme.
struct Setup {
    // Members are built in this order and destroyed in reverse, so upload goes before service and
    // store, and dir, which gives store its path, is built first.
    QTemporaryDir dir;
    QWidget window;
    QListWidget list;
    std::unique_ptr<FavouritesStore> store;
    corvane::test::FakeDisplay display;
    IOService service{nullptr};
    std::unique_ptr<FavouritesUpload> upload;

    Setup()
    {
        store = std::make_unique<FavouritesStore>(&list, dir.path() + "/Records.txt");
        const QString icons = qEnvironmentVariable("XDG_DATA_HOME") + "/icons/hicolor/256x256/apps/";
        for (int i = 0; i < kFavourites; ++i) {
            const QString name = QStringLiteral("bench-tool-%1").arg(i);
            QImage image(256, 256, QImage::Format_ARGB32);
            // Hue steps of 3 and an ellipse width of 40 + i % 60 make every icon different, so no
            // two encode alike.
            image.fill(QColor::fromHsv(i * 3, 200, 220));
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(Qt::white);
            painter.drawEllipse(QPointF(128, 128), 40 + i % 60, 60);
            painter.drawText(QRect(0, 0, 256, 256), Qt::AlignCenter, QString::number(i));
            painter.end();
            QDir().mkpath(icons);
            image.save(icons + name + ".png");
            const QString program = dir.path() + '/' + name;
            // Each program is a one-line shell script the owner may run.
            corvane::test::writeTextFile(program, "#!/bin/sh\n");
            QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            store->append({name, program, program, QIcon(FavouriteIcons::fileIconPixmap(program))});
        }
        DisplayItems items;
        items.onStartMenuItemsAdd = [this](const StartMenuItemList& l) { return service.sendItems(l); };
        upload = std::make_unique<FavouritesUpload>(*store, items, &window);
        // Loopback to the fake display; the first send waits until both ends report the
        // connection.
        service.setEndpoint(QStringLiteral("127.0.0.1"), display.tcpPort());
        service.start();
        display.waitConnections(1);
        corvane::test::waitFor([this] { return service.state() == IOService::Connected; });
    }

    // One click of the check button, timed until the display has read ItemsEnd.
    void sendAllAndWait()
    {
        // Old frames are cleared first, else the previous ItemsEnd would end the wait at once.
        display.clearTcp();
        upload->on_checkButton_clicked();
        display.waitTcp([](const auto& frames) {
            return std::any_of(frames.begin(), frames.end(), [](const auto& f) { return f.cell->code() == ItemsEnd; });
        });
    }

    void closeProgress()
    {
        // Progress windows left by the last send are deleted outside the timing, so they do not
        // pile up over the iterations.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "UploadWidget" || w->objectName() == "HintDialog")
                delete w;
    }
};

// Benchmark functions take only their state, so they reach the one Setup built in main through
// this pointer.
Setup* g_setup = nullptr;

void BM_SendAllFirstTime(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        g_setup->closeProgress();
        // Re-making the icons drops what was encoded before.
        for (int i = 0; i < kFavourites; ++i) {
            // Taking the first and appending it 100 times visits every favourite once and leaves
            // the order as it was.
            FavouriteInfo f = g_setup->store->at(0);
            g_setup->store->removeAt(0);
            f._fileIcon = QIcon(FavouriteIcons::fileIconPixmap(f._filePath));
            g_setup->store->append(f);
        }
        state.ResumeTiming();
        g_setup->sendAllAndWait();
    }
}
BENCHMARK(BM_SendAllFirstTime)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SendAllRepeated(benchmark::State& state)
{
    // One untimed send first, so every timed send finds the encoded icons already kept.
    g_setup->sendAllAndWait();
    for (auto _ : state) {
        state.PauseTiming();
        g_setup->closeProgress();
        state.ResumeTiming();
        g_setup->sendAllAndWait();
    }
}
BENCHMARK(BM_SendAllRepeated)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    corvane::test::isolateProcess();
    // Set before QApplication exists, so no real display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Setup setup;
    g_setup = &setup;
    benchmark::RunSpecifiedBenchmarks();
    // Progress windows and the service end before setup leaves scope, while the application is
    // still alive.
    setup.closeProgress();
    setup.service.stopAndWait();
    return 0;
}
