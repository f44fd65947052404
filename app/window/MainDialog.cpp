/*
 * Builds the main window: a title bar, a centre with a hint strip above the favourites list, a
 * bottom bar with the Delete and Sync areas, and the tray icon with its menu. The favourites, the
 * upload and the link belong to the run; the window lends its list to the run's store, forwards
 * Sync, Delete, drops and tray actions, and shows the run's link state. Child widgets carry object
 * names so connectSlotsByName can join them to the on_ slots after building. The close button and
 * reject hide to the tray when one exists and otherwise end the run.
 */
#include "MainDialog.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include "AboutDialog.h"
#include "AssistantRun.h"
#include "DropIntake.h"
#include "ElidingLabel.h"
#include "FavouritesStore.h"
#include "FavouritesUpload.h"
#include "FontScaleRatio.h"
#include "LinkState.h"
#include "LocalConfig.h"
#include "Logging.h"
#include "MaskWidget.h"
#include "NListWidget.h"
#include "RollingLable.h"
#include "SyncWidget.h"
#include "TrashWIdget.h"
#include "centerOn.h"

namespace {
// The window size below text scale 3; showWindow also resizes to it.
constexpr int normalWidth = 735;
constexpr int normalHeight = 840;

// Tray menu look: white items with wide padding, a grey line under each, and a blue highlight on
// the item under the cursor.
const char* const trayMenuStyle =
    "QMenu {background-color: white;border: 1px solid white;}QMenu::item {background-color: "
    "transparent;padding:12px 56px;margin:0px 4px;border-bottom:1px solid #DBDBDB;}QMenu::item:selected { "
    "background-color: #2dabf9;}";

// Shared by the hint strip's label and the Sync area's text.
const char* const textStyle = "font-size:22px;color:#ffffff; font - style:normal; font - stretch:normal; "
                              "font - family:NotoSans;";

// From scale 3 upward the list keeps 30 px on the left and 5 on the right instead of 28 and 10;
// items draw their own background images for the plain and selected states, and the scroll bar is
// a 10 px grey handle.
QString listStyle(double scale)
{
    const QString padding = scale < 3 ? "padding-left:28px;padding-top:25px; padding-bottom:25px; padding-right:10px;"
                                      : "padding-left:30px;padding-top:25px; padding-bottom:25px; padding-right:5px;";
    return "QListWidget{" + padding
           + "border: solid 1.7px #373737;background-color: #121212;border-color:#373737;"
             "border-bottom-left-radius:10px;border-bottom-right-radius:10px;}"
             "QListWidget::item{padding-top:20px;padding-bottom:20px;color:#ffffff;"
             "border-image:url(:/Resource/imageM40/itemdeslect.png);}"
             "QListWidget::item:selected{color:#ffffff;border-image:url(:/Resource/imageM40/itemselect.png);}"
             "QScrollBar:vertical{width:10px;background:transparent;margin:0px;border:none;}"
             "QScrollBar::handle:vertical{background:#373737;min-height:70px;border-radius:3px;}"
             "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;border:none;background:none;}"
             "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:transparent;}";
}

// %1 is a resource path, drawn as the button's image with no border.
QString titleButtonStyle(const char* picture)
{
    // The hover tint is a quarter-opaque grey, so the white picture stays readable on it.
    return QString("QPushButton{border:none;border-radius:5px;image:url(%1);}"
                   "QPushButton:hover{background-color:rgba(216, 216, 216, 64);}"
                   "QPushButton:pressed{background-color:rgba(216, 216, 216, 110);}")
        .arg(picture);
}

// Only the shape every title button shares: flat, 40 to 50 by 30 px, and never taking focus, so
// clicking one leaves the keyboard focus where it was.
QPushButton* titleButton(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setMinimumSize(40, 30);
    button->setMaximumSize(50, 30);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

// Reads the live scale and language; m40Support and hasTray keep their defaults.
MainDialog::Setup MainDialog::Setup::fromProcess()
{
    Setup setup;
    setup.scale = FontScaleRatio::instance()->value();
    setup.languageCode = LocalConfig::instance().languageCode();
    return setup;
}

// Scale 3 or more gives 875 x 1000, anything lower 735 x 840; 2.5, for example, stays at the
// normal size.
QSize MainDialog::windowSize(double scale)
{
    return scale >= 3 ? QSize(875, 1000) : QSize(normalWidth, normalHeight);
}

// Codes outside 1 to 10, such as 0, return 0, and initInterface then leaves both widths to the
// layout.
int MainDialog::bottomButtonWidth(int languageCode)
{
    switch (languageCode) {
    case 1: return 126;
    case 2:
    case 3: return 160;
    case 4: return 210;
    case 5: return 150;
    case 6: return 190;
    case 7: return 170;
    case 8: return 240;
    case 9:
    case 10: return 180;
    default: return 0;
    }
}

// Delegates with the process's own Setup.
MainDialog::MainDialog(AssistantRun& run, QWidget* parent)
    : MainDialog(run, Setup::fromProcess(), parent)
{
}

MainDialog::MainDialog(AssistantRun& run, const Setup& setup, QWidget* parent)
    : QDialog(parent)
    , m_run(run)
    , m_setup(setup)
{
    logPrintf("MainDialog::MainDialog", 3, "ui SUPORT_M40_DEVICE(%d)", m_setup.m40Support);
    logPrintf("MainDialog::MainDialog", 6, "[System font scales ratios (%f)]", m_setup.scale);

    // buildWidgets must come first: the list, trash and labels it creates are used by every step
    // below.
    buildWidgets();
    m_run.setWindow(this);
    // From here on the store fills and reads this window's list.
    m_run.favourites().attachList(m_list);
    // The lambda captures this; the destructor replaces it with an empty one before m_trash goes
    // away.
    m_run.upload().setTrashLook([this](bool active) {
        m_trash->setLook(active ? TrashWIdget::Look::Active : TrashWIdget::Look::Idle);
    });
    // String-based connection, checked only at run time: a renamed signal or slot just fails to
    // connect and Qt prints a warning.
    connect(m_trash, SIGNAL(signal_deleteAppFromVectorM40(QString)), &m_run.upload(),
            SLOT(slot_deleteAppFromVectorM40(QString)));
    connect(&m_run, &AssistantRun::quitting, this, &MainDialog::closeForQuit);
    qDebug() << "SUPORT_M40_DEVICE:" << m_setup.m40Support;

    initInterface();
    // Joins each on_<object name>_<signal> slot to the child of that name, such as Trash, Sync or
    // listWidget; renaming an object name silently drops its slot, and children made after this
    // call are not joined.
    QMetaObject::connectSlotsByName(this);

    MaskWidget::instance()->setMainWidget(this);
    MaskWidget::instance()->setDialogNames(QStringList{"UploadWidget"});
}

MainDialog::~MainDialog()
{
    // Stops the upload from calling the lambda once this window and its trash widget are gone.
    m_run.upload().setTrashLook({});
    // Another window may hold the run's place by now; only this window's own entry is cleared.
    if (m_run.window() == this)
        m_run.setWindow(nullptr);
}

FavouritesStore& MainDialog::favourites() const
{
    return m_run.favourites();
}

// Outer layout: the title bar, then a rounded dark group holding the centre, which takes the spare
// height, and the bottom bar.
void MainDialog::buildWidgets()
{
    setObjectName("MainDialog");
    // Immediately invoked lambda, giving the dialog a default font of normal weight.
    setFont([] {
        QFont font("Arial Black", 10);
        font.setWeight(QFont::Normal);
        return font;
    }());
    setStyleSheet("QDialog#MainDialog{border-radius:10px;border:none;}");

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(11, 11, 11, 11);
    verticalLayout->addWidget(buildTitleBar());

    auto* groupWidget = new QWidget(this);
    groupWidget->setObjectName("groupWidget");
    groupWidget->setAttribute(Qt::WA_StyledBackground);
    groupWidget->setStyleSheet("QWidget#groupWidget{border-bottom-left-radius:10px;border-bottom-right-radius:10px;"
                               "background-color:rgb(33, 33, 33);}");
    auto* verticalLayout_3 = new QVBoxLayout(groupWidget);
    verticalLayout_3->setObjectName("verticalLayout_3");
    verticalLayout_3->setSpacing(6);
    verticalLayout_3->setContentsMargins(29, 29, 29, 11);
    verticalLayout_3->addWidget(buildCentre(), 1);
    verticalLayout_3->addWidget(buildBottomBar());
    verticalLayout->addWidget(groupWidget, 1);
}

// Title grid: the logo in column 0, the title above the link line in column 1, the only stretching
// column, a spacer in column 2 and the buttons in column 4.
QWidget* MainDialog::buildTitleBar()
{
    m_titleWidget = new QWidget(this);
    m_titleWidget->setObjectName("titleWidget");
    m_titleWidget->setMinimumHeight(36);
    m_titleWidget->setMaximumHeight(40);
    QFont titleFont("Microsoft YaHei UI");
    titleFont.setWeight(QFont::Bold);
    m_titleWidget->setFont(titleFont);
    m_titleWidget->setAttribute(Qt::WA_StyledBackground);
    m_titleWidget->setStyleSheet("QWidget#titleWidget{border-top-left-radius:10px;border-top-right-radius:10px;"
                                 "background-color:rgb(96, 125, 139);}");

    auto* grid = new QGridLayout(m_titleWidget);
    grid->setObjectName("gridLayout_6");
    grid->setContentsMargins(10, 0, 0, 0);
    grid->setSpacing(0);

    auto* logo = new QLabel(m_titleWidget);
    logo->setObjectName("label_2");
    logo->setMaximumSize(18, 18);
    logo->setMinimumSize(18, 18);
    logo->setStyleSheet("image:url(:/Resource/imageM40/corvane.png);");
    grid->addWidget(logo, 0, 0);

    m_titleLabel = new QLabel(m_titleWidget);
    m_titleLabel->setObjectName("label");
    m_titleLabel->setStyleSheet("color:#ffffff; font - style:normal;font - stretch:normal;font - family:NotoSans;");
    // The link's line sits under the title, inside the bar's own height.
    auto* titleColumn = new QVBoxLayout;
    titleColumn->setObjectName("titleColumn");
    titleColumn->setContentsMargins(0, 2, 0, 2);
    titleColumn->setSpacing(0);
    titleColumn->addWidget(m_titleLabel);
    m_stateLabel = new ElidingLabel(m_titleWidget);
    m_stateLabel->setObjectName("stateLabel");
    m_stateLabel->setStyleSheet("color:#e3eaed;");
    titleColumn->addWidget(m_stateLabel);
    grid->addLayout(titleColumn, 0, 1);
    grid->setColumnStretch(1, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);

    auto* buttons = new QGridLayout;
    buttons->setObjectName("GridLayout");
    buttons->setSpacing(6);
    buttons->setHorizontalSpacing(3);
    // About is one of only two visible title buttons; its font is larger and bold.
    auto* aboutButton = titleButton("aboutButton", m_titleWidget);
    QFont aboutFont = aboutButton->font();
    aboutFont.setPointSize(12);
    aboutFont.setBold(true);
    aboutButton->setFont(aboutFont);
    aboutButton->setStyleSheet(titleButtonStyle(":/Resource/imageM40/appinfo.png"));
    aboutButton->setToolTip(tr("About"));
    buttons->addWidget(aboutButton, 0, 0);
    int column = 1;
    // Three more buttons take columns 1 to 3, but they join m_hiddenWidgets and initInterface
    // hides them.
    for (const char* name : {"syncButton", "minButton", "maxButton"}) {
        auto* hidden = titleButton(name, m_titleWidget);
        buttons->addWidget(hidden, 0, column++);
        m_hiddenWidgets.append(hidden);
    }
    // Named trayButton so its click reaches on_trayButton_clicked, which hides to the tray or
    // quits.
    auto* trayButton = titleButton("trayButton", m_titleWidget);
    trayButton->setStyleSheet(titleButtonStyle(":/Resource/imageM40/close.png"));
    buttons->addWidget(trayButton, 0, 6);
    grid->addLayout(buttons, 0, 4);
    return m_titleWidget;
}

// Centre: an 88 px hint strip, then the favourites list taking the rest; the whole is at least 690
// px high.
QWidget* MainDialog::buildCentre()
{
    auto* centre = new QWidget(this);
    centre->setObjectName("cetnterWidget");
    centre->setMinimumHeight(690);
    centre->setAttribute(Qt::WA_TranslucentBackground);
    auto* verticalLayout_2 = new QVBoxLayout(centre);
    verticalLayout_2->setObjectName("verticalLayout_2");
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    auto* strip = new QWidget(centre);
    strip->setObjectName("widget");
    strip->setFixedHeight(88);
    // Drops over the strip go on to the nearest ancestor that accepts them, the dialog.
    strip->setAcceptDrops(false);
    strip->setAttribute(Qt::WA_StyledBackground);
    // Scoped to the strip itself, so the label inside does not draw a second frame.
    strip->setStyleSheet("QWidget#widget{border-style:dashed; border-color:#373737; border: solid 2px #373737; "
                         "background-color: #2a2929; border-top-left-radius:10px; border-top-right-radius:10px;}");
    auto* horizontalLayout = new QHBoxLayout(strip);
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(6);
    // A margin of -1 keeps the style's default, here for the top and the bottom.
    horizontalLayout->setContentsMargins(0, -1, 19, -1);
    m_hintLabel = new RollingLable(strip);
    m_hintLabel->setObjectName("label3");
    m_hintLabel->setMinimumWidth(640);
    m_hintLabel->setStyleSheet(textStyle);
    horizontalLayout->addWidget(m_hintLabel);
    verticalLayout_2->addWidget(strip);

    m_list = new NListWidget(centre);
    m_list->setObjectName("listWidget");
    m_list->setFont(QFont("Microsoft YaHei UI", 10));
    // Each click toggles one item without Ctrl; the selection then drives the trash's look in
    // on_listWidget_itemSelectionChanged.
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Same threshold of 3 as windowSize and listStyle.
    const int iconSide = m_setup.scale >= 3 ? 72 : 56;
    m_list->setIconSize(QSize(iconSide, iconSide));
    m_list->setStyleSheet(listStyle(m_setup.scale));
    verticalLayout_2->addWidget(m_list, 1);
    return centre;
}

// Bottom grid: Delete in column 5, a stretching spacer in column 6 and Sync in column 10 of row 1;
// row 0 holds two hidden buttons.
QWidget* MainDialog::buildBottomBar()
{
    auto* bottom = new QWidget(this);
    bottom->setObjectName("BottomWidget");
    bottom->setAttribute(Qt::WA_TranslucentBackground);
    auto* grid = new QGridLayout(bottom);
    grid->setObjectName("gridLayout");
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);

    // An area is a plain widget holding a row of icon and text.
    auto fillArea = [](QWidget* area, const char* rowName, QLabel*& icon, QLabel*& text, const char* iconName,
                       const char* textName) {
        auto* areaLayout = new QHBoxLayout(area);
        areaLayout->setContentsMargins(0, 0, 0, 0);
        auto* row = new QWidget(area);
        row->setObjectName(rowName);
        row->setAttribute(Qt::WA_TranslucentBackground);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(7, 0, 7, 0);
        rowLayout->setSpacing(8);
        icon = new QLabel(row);
        icon->setObjectName(iconName);
        icon->setFixedSize(32, 32);
        text = new QLabel(row);
        text->setObjectName(textName);
        text->setMinimumHeight(52);
        rowLayout->addStretch(1);
        rowLayout->addWidget(icon);
        rowLayout->addWidget(text);
        rowLayout->addStretch(1);
        areaLayout->addWidget(row);
    };

    m_trash = new TrashWIdget(bottom);
    m_trash->setObjectName("Trash");
    m_trash->setMinimumSize(126, 52);
    m_trash->setMaximumHeight(52);
    QFont trashFont = m_trash->font();
    trashFont.setPointSize(16);
    m_trash->setFont(trashFont);
    QLabel* deleteIcon = nullptr;
    QLabel* deleteText = nullptr;
    fillArea(m_trash, "widget_2", deleteIcon, deleteText, "deleteicon", "deletetext");
    m_trash->setLabels(deleteIcon, deleteText);
    m_trash->setListWidget(m_list);
    m_trash->setCursor(Qt::PointingHandCursor);

    m_sync = new SyncWidget(bottom);
    m_sync->setObjectName("Sync");
    m_sync->setMinimumSize(126, 52);
    m_sync->setMaximumHeight(52);
    m_sync->setStyleSheet("background-color:#0097a7;border-radius:10px;");
    QLabel* syncIcon = nullptr;
    QLabel* syncText = nullptr;
    fillArea(m_sync, "widget_3", syncIcon, syncText, "syncicon", "synctext");
    syncIcon->setStyleSheet("border-image:url(:/Resource/imageM40/sync_1.png);");
    QFont syncFont = syncText->font();
    syncFont.setPointSize(14);
    syncText->setFont(syncFont);
    syncText->setStyleSheet(textStyle);
    syncText->setText(tr("Sync"));
    deleteText->setText(tr("Delete"));

    grid->addWidget(m_trash, 1, 5);
    grid->addItem(new QSpacerItem(63, 17, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 6);
    grid->addWidget(m_sync, 1, 10);
    for (const char* name : {"closeButton", "checkButton"}) {
        auto* hidden = new QPushButton(bottom);
        hidden->setObjectName(name);
        // name[1] picks the column: the 'l' of closeButton puts it in 0, the 'h' of checkButton in
        // 1.
        grid->addWidget(hidden, 0, name[1] == 'l' ? 0 : 1);
        m_hiddenWidgets.append(hidden);
    }
    return bottom;
}

void MainDialog::initInterface()
{
    // The dialog and the trash accept drops; dragEnterEvent and dropEvent hand them to the run.
    setAcceptDrops(true);
    m_trash->setAcceptDrops(true);
    // A translucent, frameless window lets the rounded corners of the title bar and the group
    // show; with no frame, mousePressEvent and mouseMoveEvent do the dragging.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    for (QWidget* hidden : qAsConst(m_hiddenWidgets))
        hidden->hide();

    m_titleLabel->setText(tr("  Corvane  Assistant"));
    FontScaleRatio::instance()->applyFont("Helvetica", 12, m_titleLabel);
    FontScaleRatio::instance()->applyFont("Helvetica", 8, m_stateLabel);
    // Lined up with the title's text, which starts after its two blanks.
    m_stateLabel->setIndent(m_titleLabel->fontMetrics().horizontalAdvance(QStringLiteral("  ")));
    m_hintLabel->setText(tr("  Drag the shortcut here to add favorite."));
    // Idle until the list gets a selection.
    m_trash->setLook(TrashWIdget::Look::Idle);

    // Zero keeps the layout's widths; language code 8, for example, fixes both areas at 240 px.
    if (const int width = bottomButtonWidth(m_setup.languageCode)) {
        m_sync->setFixedWidth(width);
        m_trash->setFixedWidth(width);
    }

    buildTray();
    setWindowTitle("Corvane assistant");
    setWindowIcon(QIcon(":/Resource/imageM40/corvane-app.png"));
    // Set last, after every widget exists; minimum and maximum become equal, so the user cannot
    // resize the window.
    setFixedSize(windowSize(m_setup.scale));
}

void MainDialog::buildTray()
{
    // Parented to the window, so the icon leaves the notification area when the window is
    // destroyed.
    m_trayIcon = new QSystemTrayIcon(this);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &MainDialog::trayiconActivated);

    m_trayMenu = new QMenu(this);
    m_trayMenu->setStyleSheet(trayMenuStyle);
    FontScaleRatio::instance()->applyFont("Helvetica", 12, m_trayMenu);
    m_exitAction = new QAction(tr("Exit"), this);
    m_syncAction = new QAction(tr("Manual sync"), this);
    connect(m_exitAction, &QAction::triggered, this, &MainDialog::slot_quitAction);
    connect(m_syncAction, &QAction::triggered, this, &MainDialog::slot_syncAction);
    m_trayMenu->addAction(m_syncAction);
    m_trayMenu->addAction(m_exitAction);
    m_trayIcon->setContextMenu(m_trayMenu);
    // The current state is shown before the icon appears, so it never shows without a picture or
    // tool tip; later changes arrive through linkStateChanged.
    showLinkState(m_run.linkState());
    connect(&m_run, &AssistantRun::linkStateChanged, this, &MainDialog::showLinkState);
    m_trayIcon->show();
}

const char* MainDialog::trayPicture(bool linked)
{
    return linked ? ":/Resource/imageM40/corvane.png" : ":/Resource/imageM40/corvane-unlinked.png";
}

void MainDialog::showLinkState(const LinkState& state)
{
    const QString line = state.userLine();
    m_stateLabel->setFullText(line);
    const bool linked = state.word() == LinkState::Word::Connected;
    // m_trayLinked starts at -1, which matches neither 0 nor 1, so the first call always sets a
    // picture; after that the picture changes only when the link flips.
    if (int(linked) != m_trayLinked) {
        m_trayLinked = linked;
        m_trayIcon->setIcon(QIcon(trayPicture(linked)));
    }
    const QString toolTip = tr("Corvane assistant") + '\n' + line;
    // An unchanged tool tip ends here, so a repeated state is neither set again nor logged.
    if (toolTip == m_trayIcon->toolTip())
        return;
    m_trayIcon->setToolTip(toolTip);
    // The notification area cannot be read back, so the log tells what it shows.
    qDebug().noquote() << "tray tool tip:" << QString(toolTip).replace('\n', QLatin1String("\\n"));
}

// setVisible covers a hidden window and showNormal a minimized one; activateWindow asks for the
// focus.
void MainDialog::showWindow()
{
    setVisible(true);
    resize(normalWidth, normalHeight);
    activateWindow();
    showNormal();
}

void MainDialog::trayiconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // Trigger is a single click; other reasons, such as the context click that opens m_trayMenu,
    // do nothing here.
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        showWindow();
}

void MainDialog::slot_showWindow()
{
    qDebug() << "Msg: WM_SHOWNORNAL";
    showWindow();
}

void MainDialog::on_trayButton_clicked()
{
    // An empty hasTray counts as no tray; without one, hiding would leave no way back, so the
    // button quits instead.
    if (!m_setup.hasTray || !m_setup.hasTray()) {
        slot_quitAction();
        return;
    }
    // Favourites are saved each time the window goes to the tray.
    m_run.saveFavourites();
    showMinimized();
    hide();
}

void MainDialog::on_aboutButton_clicked()
{
    // No parent, so About is a top-level window of its own; WA_DeleteOnClose frees it when closed,
    // and centerOn places it over this window.
    auto* about = new AboutDialog;
    about->setAttribute(Qt::WA_DeleteOnClose);
    centerOn(about, this);
    about->show();
}

void MainDialog::on_Sync_clicked()
{
    m_run.upload().on_Sync_clicked();
}

void MainDialog::on_listWidget_itemSelectionChanged()
{
    // Any selected item turns the trash Active; an empty selection turns it back to Idle.
    m_trash->setLook(m_list->selectedItems().isEmpty() ? TrashWIdget::Look::Idle : TrashWIdget::Look::Active);
}

void MainDialog::on_Trash_signal_mousepressevent()
{
    // Pressing shows the Open look; what the release does is left to the upload.
    m_trash->setLook(TrashWIdget::Look::Open);
}

void MainDialog::on_Trash_signal_mousereleaseevent()
{
    m_run.upload().on_Trash_signal_mousereleaseevent();
}

// Does nothing; selection changes are handled in on_listWidget_itemSelectionChanged.
void MainDialog::on_listWidget_clicked(QModelIndex) {}

void MainDialog::slot_syncAction()
{
    qDebug() << "MainDialog::slot_syncAction start";
    showNormal();
    // A local event loop runs for 100 ms so the window can show before the sync starts; timers,
    // input and the tray menu are all handled during that wait, so this slot can be entered again
    // before it ends.
    QEventLoop settle;
    QTimer::singleShot(100, &settle, &QEventLoop::quit);
    settle.exec();
    logPrintf("MainDialog::slot_syncAction", 6, "======>[T8T7T3]: TRY TO SYNC APPS.\n");
    m_run.upload().on_checkButton_clicked();
    qDebug() << "MainDialog::slot_syncAction end";
}

void MainDialog::slot_quitAction()
{
    m_run.quit();
}

void MainDialog::closeForQuit()
{
    // done(1) hides the dialog, ends any exec() with result 1 and emits finished; close then sends
    // the close event.
    done(1);
    close();
}

void MainDialog::reject()
{
    // Same rule as the tray button: with a tray, QDialog::reject hides the window; without one the
    // run is ended.
    if (!m_setup.hasTray || !m_setup.hasTray()) {
        slot_quitAction();
        return;
    }
    QDialog::reject();
}

void MainDialog::mousePressEvent(QMouseEvent* event)
{
    // Any press not taken by a child starts a drag; without mouse tracking, move events arrive
    // only while a button is held.
    m_dragger.press(this, event->globalPos());
}

void MainDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_dragger.move(this, event->globalPos());
}

void MainDialog::dragEnterEvent(QDragEnterEvent* event)
{
    // Drag and drop both go to the run's drop intake, which decides what to accept.
    m_run.dropIntake().dragEnterEvent(event);
}

void MainDialog::dropEvent(QDropEvent* event)
{
    m_run.dropIntake().dropEvent(event);
}
