#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>

#include "DisplayItems.h"
#include "WindowDragger.h"

class DropIntake;
class FavouritesCheck;
class FavouritesStore;
class FavouritesUpload;
class RemoteOpener;
class ZentorAssistantService;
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
// and menu. It owns everything that lives for the whole run.
class MainDialog : public QDialog {
    Q_OBJECT
public:
    // What the window takes from start-up; tests pass their own values.
    struct Setup {
        double scale = 1.0;   // text scaling value
        int languageCode = 0; // decides a few widths
        int m40Support = 1;
        QString recordsPath;  // empty: Records.txt in the data folder
        DisplayItems display; // what tests use instead of the service
        bool withService = true; // the assistant service with discovery and the link
        // Whether the desktop has a notification area right now; without one, closing the
        // window is the only way out, so it ends the program.
        std::function<bool()> hasTray = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
        static Setup fromProcess();
    };

    explicit MainDialog(QWidget* parent = nullptr);
    explicit MainDialog(const Setup& setup, QWidget* parent = nullptr);
    ~MainDialog() override;

    // Visible, normal size, activated, in its normal state.
    void showWindow();

    QSystemTrayIcon* trayIcon() const { return m_trayIcon; }
    QMenu* trayMenu() const { return m_trayMenu; }
    NListWidget* listWidget() const { return m_list; }
    FavouritesStore& favourites() const { return *m_store; }
    SerialLink* serialLink() const { return m_serial; }
    FavouritesUpload* upload() const { return m_upload; }
    RemoteOpener* remoteOpener() const { return m_opener; }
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
    void slot_quitAction();
    // A key or the window manager closing the window: hidden to the tray, or quit without one.
    void reject() override;
    // Packaged favourites take the catalogue's picture once its background scan has found them.
    void refreshPackagedIcons();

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
    void setUpSerialLink();
    void connectHub();
    void clearFavourites();
    void createService();
    DisplayItems serviceDisplay();

    Setup m_setup;
    std::unique_ptr<FavouritesStore> m_store;
    SerialLink* m_serial = nullptr;
    FavouritesCheck* m_check = nullptr;
    DisplayItems m_display;
    FavouritesUpload* m_upload = nullptr;
    RemoteOpener* m_opener = nullptr;
    std::unique_ptr<DropIntake> m_drop;
    std::unique_ptr<ZentorAssistantService> m_service;
    WindowDragger m_dragger;
    QMenu* m_trayMenu = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_syncAction = nullptr;
    QSystemTrayIcon* m_trayIcon = nullptr;

    QWidget* m_titleWidget = nullptr;
    QLabel* m_titleLabel = nullptr;
    RollingLable* m_hintLabel = nullptr;
    NListWidget* m_list = nullptr;
    TrashWIdget* m_trash = nullptr;
    SyncWidget* m_sync = nullptr;
    QList<QWidget*> m_hiddenWidgets;
};
