#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QSystemTrayIcon>
#include <functional>

#include "WindowDragger.h"

class AssistantRun;
class ElidingLabel;
struct LinkState;
class FavouritesStore;
class FavouritesUpload;
class RemoteOpener;
class SerialLink;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class NListWidget;
class RollingLable;
class SyncWidget;
class TrashWIdget;

// The program's only main window: favourites list, Sync and Delete areas, title bar, tray icon
// and menu. A view over the run it is given: it shows the run's favourites and turns the
// user's actions into calls on it.
class MainDialog : public QDialog {
    Q_OBJECT
public:
    // What the window takes from start-up; tests pass their own values.
    struct Setup {
        double scale = 1.0;   // text scaling value
        int languageCode = 0; // decides a few widths
        int m40Support = 1;
        // Whether the desktop has a notification area right now; without one, closing the
        // window is the only way out, so it ends the program.
        std::function<bool()> hasTray = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
        static Setup fromProcess();
    };

    explicit MainDialog(AssistantRun& run, QWidget* parent = nullptr);
    MainDialog(AssistantRun& run, const Setup& setup, QWidget* parent = nullptr);
    ~MainDialog() override;

    // Visible, normal size, activated, in its normal state.
    void showWindow();

    QSystemTrayIcon* trayIcon() const { return m_trayIcon; }
    // The link's line under the title; its full text is the run's LinkState::userLine().
    ElidingLabel* stateLabel() const { return m_stateLabel; }
    // The tray's pictures: the program's icon while linked, the same greyed otherwise.
    static const char* trayPicture(bool linked);
    QMenu* trayMenu() const { return m_trayMenu; }
    NListWidget* listWidget() const { return m_list; }
    AssistantRun& run() const { return m_run; }
    FavouritesStore& favourites() const;
    TrashWIdget* trash() const { return m_trash; }

    // The fixed window size for a text scaling value.
    static QSize windowSize(double scale);
    // Width of the Sync and Delete areas for a language code, or 0 to keep the layout's width.
    static int bottomButtonWidth(int languageCode);

public slots:
    void trayiconActivated(QSystemTrayIcon::ActivationReason reason);
    // A second start asked this copy to show itself.
    void slot_showWindow();

    void on_trayButton_clicked();
    void on_aboutButton_clicked();
    void on_Sync_clicked();
    void on_listWidget_itemSelectionChanged();
    void on_Trash_signal_mousepressevent();
    void on_Trash_signal_mousereleaseevent();
    void on_listWidget_clicked(QModelIndex index);
    void slot_syncAction();
    // Exit: ends the run, which closes this window.
    void slot_quitAction();
    // A key or the window manager closing the window: hidden to the tray, or quit without one.
    void reject() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildWidgets();
    QWidget* buildTitleBar();
    QWidget* buildCentre();
    QWidget* buildBottomBar();
    void buildTray();
    void initInterface();
    void closeForQuit();
    // The title bar's line, the tray's picture and its tool tip follow the link.
    void showLinkState(const LinkState& state);

    AssistantRun& m_run;
    Setup m_setup;
    WindowDragger m_dragger;
    QMenu* m_trayMenu = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_syncAction = nullptr;
    QSystemTrayIcon* m_trayIcon = nullptr;

    QWidget* m_titleWidget = nullptr;
    QLabel* m_titleLabel = nullptr;
    ElidingLabel* m_stateLabel = nullptr;
    int m_trayLinked = -1; // the picture shown: 1 linked, 0 not, -1 none yet
    RollingLable* m_hintLabel = nullptr;
    NListWidget* m_list = nullptr;
    TrashWIdget* m_trash = nullptr;
    SyncWidget* m_sync = nullptr;
    QList<QWidget*> m_hiddenWidgets;
};
