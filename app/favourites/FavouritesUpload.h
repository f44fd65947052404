#pragma once

#include <QFileInfo>
#include <QObject>
#include <QPointer>
#include <functional>

#include "DisplayItems.h"
#include "FavouriteInfo.h"
#include "IconPngCache.h"

class FavouritesStore;
#include <QWidget>

// Publishes the favourites on the display and withdraws them: single sends for drops,
// send-all on connection, Sync and manual sync, removal through the trash. GUI thread only.
// The run routes the hub's signal_TcpconnectSendallapp and SignalFileNameTooLong, the window its
// controls and the trash's signals to the slots of the same names.
class FavouritesUpload : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxNameBytes = 50;
    static constexpr int kNameTooLong = -100;

    // window: centre of the dialogs and parent of the progress dialog (not owned).
    FavouritesUpload(FavouritesStore& store, DisplayItems display, QWidget* window = nullptr, QObject* parent = nullptr);

    // Where dialogs appear from now on; may be null.
    void setWindow(QWidget* window);
    // Gives the trash its active (true) or idle look.
    void setTrashLook(std::function<void(bool active)> trashLook) { _trashLook = std::move(trashLook); }
    // Progress dialogs of single sends wait modally for their close unless turned off (tests).
    void setWaitForProgress(bool wait) { _waitForProgress = wait; }

    // The start-menu item found for the most recently dropped packaged-app shortcut.
    void setLastPackagedLookup(StartMenuItemPtr item) { _lastPackagedLookup = std::move(item); }

    // 0 sent, -1 not connected or failed, -100 name longer than 50 UTF-8 bytes.
    int sendSingleAppInfoToAndroidM40(const QFileInfo& fileInfo, const FavouriteInfo& favourite);
    // True when there was a favourite to send and the display took them all.
    bool sendallapptoAndroidM40();
    // Asks the display to withdraw one favourite; 0 when it confirmed.
    int removeFavourite(const FavouriteInfo& favourite);

    // The items of every favourite, each with its icon (packaged apps as the catalogue has them);
    // none while the list is empty.
    StartMenuItemList collectItems(const char* tag, const char* logFormat, const char* debugPrefix);

    const DisplayItems& display() const { return _display; }
    QWidget* window() const { return _window; }
    // Gives the trash the look set by setTrashLook.
    void trashLook(bool active);

public slots:
    void slot_SendallapptoAndroidM40();
    void slot_TcpconnectSendallapp();
    void on_Sync_clicked();
    void on_checkButton_clicked();
    void slot_deleteAppFromVectorM40(QString name);
    void on_Trash_signal_mousereleaseevent();
    void Netnotconnect();
    void slot_fileNameTooLong();

private:
    // Sends the whole list; a list the display took counts as the last publish.
    int addAll(const StartMenuItemList& items);
    void showProgress();
    bool hasFavourites() const;

    FavouritesStore& _store;
    DisplayItems _display;
    QPointer<QWidget> _window;
    std::function<void(bool)> _trashLook;
    StartMenuItemPtr _lastPackagedLookup;
    IconPngCache _icons;
    bool _waitForProgress = true;
};
