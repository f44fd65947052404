/*
 * Builds the simulated display's window from DisplayEngine state and keeps it in step through the
 * engine's signals. launcherChanged rebuilds the tiles, infoAnswered fills the Info row mapped
 * from the request code, event and frameLogged append to two logs, and linkChanged enables the
 * controls that need the PC. Tapping a tile, double-clicking a row and the two buttons call back
 * into the engine. The build helpers must run before the connections and onLinkChanged, because
 * those slots use the widgets the helpers create.
 */
#include "SimWindow.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

#include "DisplayEngine.h"
#include "InfoRequests.h"

namespace {
// Icon side in pixels. The grid adds 48 on each axis for the label, so each cell is 144 by 144.
constexpr int kIconSide = 96;
}

SimWindow::SimWindow(DisplayEngine& engine, QWidget* parent)
    : QMainWindow(parent)
    , _engine(engine)
{
    setWindowTitle(tr("Simulated display"));

    // The launcher and the Info panel sit side by side, weighted 3:2, and the logs lie below them,
    // weighted 3:1.
    auto* top = new QSplitter(Qt::Horizontal);
    top->addWidget(buildLauncher());
    top->addWidget(buildInfoPanel());
    top->setStretchFactor(0, 3);
    top->setStretchFactor(1, 2);

    auto* whole = new QSplitter(Qt::Vertical);
    whole->addWidget(top);
    whole->addWidget(buildFrameLog());
    whole->setStretchFactor(0, 3);
    whole->setStretchFactor(1, 1);
    setCentralWidget(whole);

    _status = new QLabel;
    statusBar()->addWidget(_status, 1);
    // An empty serial path shows as "off". onLinkChanged later checks for the "Waiting" prefix.
    _status->setText(tr("Waiting for the PC: serial %1, UDP 127.0.0.1:%2, TCP 127.0.0.1:%3, MAC %4")
                         .arg(engine.serialPath().isEmpty() ? tr("off") : engine.serialPath())
                         .arg(engine.udpPort())
                         .arg(engine.tcpPort())
                         .arg(engine.macText()));

    connect(&engine, &DisplayEngine::launcherChanged, this, &SimWindow::refreshLauncher);
    connect(&engine, &DisplayEngine::linkChanged, this, &SimWindow::onLinkChanged);
    connect(&engine, &DisplayEngine::event, this, &SimWindow::onEvent);
    connect(&engine, &DisplayEngine::infoAnswered, this, &SimWindow::onInfoAnswered);
    connect(&engine, &DisplayEngine::frameLogged, this, &SimWindow::onFrame);
    // Sets the starting enabled state, because the link may already be up when the window is made.
    onLinkChanged(engine.isConnected());
    resize(1100, 760);
}

QWidget* SimWindow::buildLauncher()
{
    _launcher = new QListWidget;
    _launcher->setViewMode(QListView::IconMode);
    _launcher->setIconSize(QSize(kIconSide, kIconSide));
    _launcher->setGridSize(QSize(kIconSide + 48, kIconSide + 48));
    _launcher->setResizeMode(QListView::Adjust);
    _launcher->setMovement(QListView::Static);
    _launcher->setWordWrap(true);
    _launcher->setUniformItemSizes(true);
    _launcher->setStyleSheet("QListWidget { background: #1d2b3a; color: white; font-size: 13px; }");
    _launcher->setToolTip(tr("Tap a favourite to open it on the PC"));
    connect(_launcher, &QListWidget::itemClicked, this, &SimWindow::onItemTapped);

    auto* title = new QLabel(tr("<b>Launcher</b> — favourites published by the PC (tap to open)"));
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(title);
    layout->addWidget(_launcher);
    return box;
}

QWidget* SimWindow::buildInfoPanel()
{
    const auto& requests = infoRequests();
    // One row per request, in infoRequests order. _infoRows maps each request code to its row, so
    // an answer, which arrives by code, lands in the right cell. A repeated code would leave only
    // its last row mapped.
    _info = new QTableWidget(int(requests.size()), 2);
    _info->setHorizontalHeaderLabels({tr("Request"), tr("Answer")});
    _info->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    _info->horizontalHeader()->setStretchLastSection(true);
    _info->verticalHeader()->hide();
    _info->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _info->setSelectionBehavior(QAbstractItemView::SelectRows);
    _info->setToolTip(tr("Double-click a row to ask that question alone"));
    for (int row = 0; row < int(requests.size()); ++row) {
        _info->setItem(row, 0, new QTableWidgetItem(requests[row].label));
        _info->setItem(row, 1, new QTableWidgetItem(QString()));
        _infoRows[requests[row].code] = row;
    }
    connect(_info, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // The clicked row indexes infoRequests directly, which relies on the rows keeping that
        // list's order.
        _engine.requestInfo(infoRequests()[row].code);
    });

    _askAll = new QPushButton(tr("Ask the PC"));
    connect(_askAll, &QPushButton::clicked, this, [this] {
        // Marks every answer as pending before asking. Arriving answers overwrite the marks, and
        // an unanswered row keeps its mark.
        for (int row = 0; row < _info->rowCount(); ++row)
            _info->item(row, 1)->setText(tr("asking…"));
        _engine.requestAllInfo();
    });
    _sleep = new QPushButton(tr("Sleep PC…"));
    connect(_sleep, &QPushButton::clicked, this, &SimWindow::onSleepClicked);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(_askAll);
    buttons->addStretch();
    buttons->addWidget(_sleep);

    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(new QLabel(tr("<b>Info</b> — what the PC reports about itself")));
    layout->addWidget(_info);
    layout->addLayout(buttons);
    return box;
}

QWidget* SimWindow::buildFrameLog()
{
    const QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    _frames = new QPlainTextEdit;
    _frames->setReadOnly(true);
    _frames->setFont(mono);
    // Block limits drop the oldest lines: 5000 frame lines and 2000 event lines.
    _frames->setMaximumBlockCount(5000);
    _frames->setLineWrapMode(QPlainTextEdit::NoWrap);
    _events = new QPlainTextEdit;
    _events->setReadOnly(true);
    _events->setFont(mono);
    _events->setMaximumBlockCount(2000);

    auto* tabs = new QTabWidget;
    tabs->addTab(_events, tr("Events"));
    tabs->addTab(_frames, tr("Frames (< from the PC, > to the PC)"));
    return tabs;
}

void SimWindow::refreshLauncher()
{
    // Every tile is rebuilt from the model, so a replaced or removed item simply shows up changed
    // or disappears.
    _launcher->clear();
    for (const LauncherItem& item : _engine.launcher().items()) {
        QPixmap picture;
        // An icon that does not decode as PNG, including an empty one, becomes a plain grey
        // square.
        if (!picture.loadFromData(item.icon, "PNG")) {
            picture = QPixmap(kIconSide, kIconSide);
            picture.fill(QColor("#5b6b7b"));
        }
        auto* tile = new QListWidgetItem(QIcon(picture), item.fullName());
        // The tile shows the full name but stores the bare name, and onItemTapped sends that to
        // openApp; an item "Edit" in group "Tools" is opened as "Edit".
        tile->setData(Qt::UserRole, item.name);
        tile->setToolTip(item.fullName());
        tile->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        _launcher->addItem(tile);
    }
}

void SimWindow::onItemTapped(QListWidgetItem* item)
{
    _engine.openApp(item->data(Qt::UserRole).toString());
}

void SimWindow::onSleepClicked()
{
    const auto answer = QMessageBox::question(this, tr("Sleep PC"),
                                              tr("Ask the PC to go to sleep now?"),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        _engine.requestSleep();
}

void SimWindow::onLinkChanged(bool connected)
{
    // The controls that talk to the PC work only while linked. On a drop, the status text changes
    // only once a connection has replaced the first Waiting text, so a window that never connected
    // keeps its listening details.
    _askAll->setEnabled(connected);
    _sleep->setEnabled(connected);
    _info->setEnabled(connected);
    if (connected)
        _status->setText(tr("Connected to the PC — TCP 127.0.0.1:%1, MAC %2").arg(_engine.tcpPort()).arg(_engine.macText()));
    else if (!_status->text().startsWith(tr("Waiting")))
        _status->setText(tr("Link down — waiting for the PC to find the display again"));
}

void SimWindow::onEvent(const SimEvent& event)
{
    // Frames and heartbeats stay out of the Events tab; frames have their own tab, filled by
    // onFrame.
    if (event.kind == SimEvent::Frame || event.kind == SimEvent::Heartbeat)
        return;
    _events->appendPlainText(QTime::currentTime().toString("hh:mm:ss ") + event.line);
    // Sleep and Open events also show in the status bar for 8 seconds.
    if (event.kind == SimEvent::Sleep || event.kind == SimEvent::Open)
        statusBar()->showMessage(event.line, 8000);
}

void SimWindow::onInfoAnswered(quint16 requestCode, const QString& answer)
{
    const auto row = _infoRows.find(requestCode);
    // An answer whose code has no row is ignored.
    if (row != _infoRows.end())
        _info->item(row->second, 1)->setText(answer);
}

void SimWindow::onFrame(const QString& channel, bool fromPc, const QByteArray& frame, const QString& codeName)
{
    // The columns are the time with milliseconds, the channel padded to 6, the direction, the code
    // name padded to 22, and then the frame as spaced uppercase hex. For example, bytes 0x0a and
    // 0xff show as "0A FF".
    _frames->appendPlainText(QStringLiteral("%1 %2 %3 %4 %5")
                                 .arg(QTime::currentTime().toString("hh:mm:ss.zzz"))
                                 .arg(channel, -6)
                                 .arg(fromPc ? "<" : ">")
                                 .arg(codeName, -22)
                                 .arg(QString::fromLatin1(frame.toHex(' ').toUpper())));
}
