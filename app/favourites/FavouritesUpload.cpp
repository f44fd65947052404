/*
 * Publishes the store's favourites on the display through DisplayItems, withdraws them again, and
 * reports each outcome with hints and progress dialogs on the window. collectItems turns every
 * stored favourite into a start-menu item: for a "uwp" target it prefers the display's own
 * packaged-app item, and otherwise it builds one with an icon from the shared IconPngCache. addAll
 * hands that list over and emits the hub's published signal on success. Removal runs the other
 * way: the display must confirm first, and only then is the row dropped from the store and the
 * records rewritten, so a refused withdrawal leaves the list as it was.
 */
#include "FavouritesUpload.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QEventLoop>
#include <QListWidget>
#include <QThread>
#include <QWidget>

#include "FavouriteHints.h"
#include "FavouriteItem.h"
#include "FavouritesStore.h"
#include "Logging.h"
#include "PUBComClass.h"
#include "UploadWidget.h"
#include "centerOn.h"

FavouritesUpload::FavouritesUpload(FavouritesStore& store, DisplayItems display, QWidget* window, QObject* parent)
    : QObject(parent)
    , _store(store)
    , _display(std::move(display))
    , _window(window)
{
}

bool FavouritesUpload::hasFavourites() const
{
    const QListWidget* list = _store.listWidget();
    // With a list widget, its visible row count decides; without one, the store's own size does.
    return list ? list->count() > 0 : _store.size() > 0;
}

void FavouritesUpload::trashLook(bool active)
{
    if (_trashLook)
        _trashLook(active);
}

StartMenuItemList FavouritesUpload::collectItems(const char* tag, const char* logFormat, const char* debugPrefix)
{
    StartMenuItemList items;
    if (!hasFavourites())
        return items;
    for (const FavouriteInfo& favourite : _store.g_appInfoVector()) {
        qDebug() << debugPrefix << favourite._fileName;
        logPrintf(tag, 6, logFormat, favourite._fileName.toUtf8().constData());
        // A "uwp" favourite goes out as the display's own item, looked up by file name, when that
        // item exists and has a display name; otherwise it falls through to the favourite's own
        // item below.
        if (favourite._fileTarget == QLatin1String("uwp")) {
            qDebug() << "displayName=" << favourite._fileName;
            const StartMenuItemPtr found = _display.findPackaged(favourite._fileName);
            logPrintf("ZentorAssistantService::findUWPMenuItems", 6, "item:(%s)",
                      found ? found->displayName.toUtf8().constData() : "");
            if (found && !found->displayName.isEmpty()) {
                items.push_back(found);
                continue;
            }
        }
        // Built only when it is what goes out: a packaged app found above needs no icon of ours.
        StartMenuItemPtr item = favouriteItem(favourite);
        item->icon = _icons.png(favourite);
        items.push_back(item);
    }
    return items;
}

bool FavouritesUpload::sendallapptoAndroidM40()
{
    const StartMenuItemList items =
        collectItems("MainDialog::sendallapptoAndroidM40", "Send all(%s) to Android", "_fileName all ");
    if (items.empty())
        return false;
    // True only when there was something to send and the display returned 0; an empty list gives
    // false without contacting the display.
    return addAll(items) == 0;
}

int FavouritesUpload::addAll(const StartMenuItemList& items)
{
    const int r = _display.add(items);
    // The count and the current time go out only on 0, so a rejected list never replaces the last
    // publish.
    if (r == 0)
        emit g_pubCom.signal_favouritesPublished(int(items.size()), QDateTime::currentDateTime());
    return r;
}

void FavouritesUpload::slot_SendallapptoAndroidM40()
{
    const StartMenuItemList items =
        collectItems("MainDialog::slot_SendallapptoAndroidM40", "Send all(%s) to Android", "_fileName all ");
    // Nothing to send ends silently, with no hint and no progress dialog.
    if (items.empty())
        return;
    const int r = addAll(items);
    qDebug() << "res=" << r;
    logPrintf("MainDialog::slot_SendallapptoAndroidM40", 6, "Send all app ret(%d)", r);
    // A non-zero result shows the not-connected hint; 0 opens a non-modal progress dialog.
    if (r != 0)
        Netnotconnect();
    else
        showProgress();
}

void FavouritesUpload::slot_TcpconnectSendallapp()
{
    const StartMenuItemList items =
        collectItems("MainDialog::slot_TcpconnectSendallapp", "tcp Send all(%s) to Android", "tcp _fileName all ");
    if (items.empty())
        return;
    // This is the same send as above, but the result is only logged: no hint or dialog follows.
    const int r = addAll(items);
    qDebug() << "tcp res=" << r;
    logPrintf("MainDialog::slot_TcpconnectSendallapp", 6, "tcp Send all app ret(%d)", r);
}

void FavouritesUpload::on_Sync_clicked()
{
    logPrintf("MainDialog::on_Sync_clicked", 6, "sync update  all app");
    // Unlike slot_SendallapptoAndroidM40, an empty favourites list also ends in the not-connected
    // hint here, because false covers both cases.
    if (sendallapptoAndroidM40())
        showProgress();
    else
        Netnotconnect();
}

void FavouritesUpload::on_checkButton_clicked()
{
    logPrintf("MainDialog::on_checkButton_clicked", 6, "sync update  all app");
    slot_SendallapptoAndroidM40();
}

void FavouritesUpload::showProgress()
{
    // The dialog is parented to the window and deleted on close, so nothing here keeps a pointer
    // to it. With no window it opens top-level and is not centred.
    auto* progress = new UploadWidget(_window);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    if (_window)
        centerOn(progress, _window);
    progress->show();
}

int FavouritesUpload::sendSingleAppInfoToAndroidM40(const QFileInfo&, const FavouriteInfo& favourite)
{
    // The favourite's own item, as send-all, removal and the existence check know it: for a
    // shortcut to a folder that is the folder, not the dropped shortcut.
    const StartMenuItemPtr own = favouriteItem(favourite);
    StartMenuItemList list{own};
    // The looked-up packaged item replaces the favourite's own item only for "uwp" targets, and
    // only when that lookup has a display name.
    if (favourite._fileTarget == QLatin1String("uwp") && _lastPackagedLookup
        && !_lastPackagedLookup->displayName.isEmpty())
        list = {_lastPackagedLookup};

    // The limit holds for the name the display receives, which may carry an extension.
    const int n = list.front()->displayName.toUtf8().size();
    logPrintf("MainDialog::sendSingleAppInfoToAndroidM40", 6, "%d", n);
    if (n > kMaxNameBytes) {
        emit g_pubCom.SignalFileNameTooLong();
        QThread::msleep(100);
        return kNameTooLong;
    }
    // The icon is encoded only for the favourite's own item, and only after the length check, so a
    // refused name costs no encoding.
    if (list.front() == own)
        own->icon = _icons.png(favourite);

    const int r = _display.add(list);
    qDebug() << "r=" << r;
    logPrintf("MainDialog::sendSingleAppInfoToAndroidM40", 6, "Send a app r(%d)", r);
    if (r != 0) {
        Netnotconnect();
    } else {
        // On success, a stack dialog runs exec() and blocks this call until the dialog closes.
        // With waiting turned off, the dialog is destroyed unshown at the end of the block.
        UploadWidget progress;
        if (_window)
            centerOn(&progress, _window);
        if (_waitForProgress)
            progress.exec();
    }
    qDebug() << "uploading moudle: upload app status: " << UploadWidget::uploadStatus();
    logPrintf("MainDialog::sendSingleAppInfoToAndroidM40", 6, "uploading moudle: upload app status:[%d]",
              UploadWidget::uploadStatus());
    return r;
}

int FavouritesUpload::removeFavourite(const FavouriteInfo& favourite)
{
    // Withdrawal sends a one-element list holding the favourite's removal item; the display's code
    // is returned unchanged.
    return _display.remove({removalItem(favourite)});
}

void FavouritesUpload::slot_deleteAppFromVectorM40(QString name)
{
    qDebug() << "MainDialog::slot_deleteAppFromVectorM40";
    // The dragged row is the current one; with several favourites of that name it is the one meant.
    QListWidget* list = _store.listWidget();
    const int current = list ? list->currentRow() : -1;
    // Take rows "A", "B", "A" with row 2 current: dropping "A" removes row 2. If there is no
    // current row, or its name differs, the index comes from indexOfName instead.
    const int index = current >= 0 && current < _store.size() && _store.at(current)._fileName == name
        ? current
        : _store.indexOfName(name);
    if (index < 0)
        return;
    const int r = removeFavourite(_store.at(index));
    qDebug() << "trash r=" << r << "app name =" << name;
    logPrintf("MainDialog::slot_deleteAppFromVectorM40", 6, "trash delete a app r(%d),name=(%s)", r,
              name.toUtf8().constData());
    // A refusal leaves the store and records untouched and gives the trash its active look. Only
    // after confirmation is the entry removed and the records written.
    if (r != 0) {
        trashLook(true);
        Netnotconnect();
        return;
    }
    trashLook(false);
    _store.removeAt(index);
    _store.WriteRecords();
    if (list)
        list->setCurrentRow(-1);
}

void FavouritesUpload::on_Trash_signal_mousereleaseevent()
{
    QListWidget* list = _store.listWidget();
    if (!list)
        return;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    for (QListWidgetItem* entry : selected) {
        const QString text = entry->text();
        // The selected row itself goes, so a second favourite of the same name is never
        // removed in its place and the list stays in step with the vector.
        const int index = list->row(entry);
        // A row outside the store's range, or whose text differs from the stored name, is skipped
        // rather than removing some other entry.
        if (index < 0 || index >= _store.size() || _store.at(index)._fileName != text)
            continue;
        const int r = removeFavourite(_store.at(index));
        qDebug() << "click delete r =" << r << "app name =" << text;
        logPrintf("MainDialog::on_Trash_signal_mousereleaseevent", 6, "delete a app r(%d),name=(%s)", r,
                  text.toUtf8().constData());
        // The first refusal stops the loop: entries removed before it stay removed and written,
        // the rest stay, and the current row is not reset.
        if (r != 0) {
            trashLook(true);
            Netnotconnect();
            return;
        }
        _store.removeAt(index);
        _store.WriteRecords();
    }
    list->setCurrentRow(-1);
    trashLook(false);
}

void FavouritesUpload::Netnotconnect()
{
    logPrintf("MainDialog::Netnotconnect", 6, "Cann't connect the net");
    FavouriteHints::show(_window, FavouriteHints::notConnectedText(), 2, 40);
}

void FavouritesUpload::slot_fileNameTooLong()
{
    FavouriteHints::show(_window, FavouriteHints::nameTooLongText(), 2, 40);
}

void FavouritesUpload::setWindow(QWidget* window)
{
    // The window is held in a QPointer, so a window destroyed later reads as null; dialogs then
    // open uncentred and without a parent.
    _window = window;
}
