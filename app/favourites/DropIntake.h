#pragma once

class FavouritesStore;
class FavouritesUpload;
class QDragEnterEvent;
class QDropEvent;
struct FavouriteInfo;
class QString;

// Files dropped on the window become favourites: folders, shortcuts (shortcut files and
// symbolic links, packaged apps among them) and programs. A favourite joins the list, the
// vector and Records.txt only once the display accepted it. The window forwards its
// dragEnterEvent and dropEvent here.
class DropIntake {
public:
    DropIntake(FavouritesStore& store, FavouritesUpload& upload);

    void dragEnterEvent(QDragEnterEvent* event);
    void dropEvent(QDropEvent* event);

    // The favourite a dropped path makes; false (with the unsupported hint) when it makes none.
    bool makeFavourite(const QString& path, FavouriteInfo& favourite);

private:
    void addDropped(const QString& path);

    FavouritesStore& _store;
    FavouritesUpload& _upload;
};
