#pragma once

#include <QString>
#include <QVector>
#include <functional>

#include "FavouriteInfo.h"

class QListWidget;
class QListWidgetItem;

// The window's favourites: g_appInfoVector and the list widget kept row for row in step,
// and Records.txt in the data folder that keeps them between runs. GUI thread only.
class FavouritesStore {
public:
    // Makes a favourite's icon from its stored fields when the file is read.
    using IconMaker = std::function<QIcon(const FavouriteInfo&)>;

    // list: the window's list widget (not owned). recordsPath: empty for the data folder's
    // Records.txt. fontScale: the text scaling value used for the list items.
    explicit FavouritesStore(QListWidget* list, QString recordsPath = QString(), double fontScale = 1.0);

    // Loads Records.txt (created empty when missing) and appends every entry to both.
    void ReadRecords(const IconMaker& iconOf);
    // Replaces Records.txt with the current entries in one atomic step; false on failure.
    bool WriteRecords();

    const QVector<FavouriteInfo>& g_appInfoVector() const { return _favourites; }
    QListWidget* listWidget() const { return _list; }
    int size() const { return _favourites.size(); }
    const FavouriteInfo& at(int i) const { return _favourites.at(i); }

    // The list row of a favourite: text, tool tip, icon, font and size as the window shows them.
    QListWidgetItem* createListItem(const FavouriteInfo& favourite) const;
    // Appends the favourite and its row (made by createListItem when item is null).
    void append(const FavouriteInfo& favourite, QListWidgetItem* item = nullptr);
    // Removes entry i and its row.
    void removeAt(int i);
    // Gives entry i and its row another icon.
    void setIcon(int i, const QIcon& icon);

    // Index of the first favourite with this path (the duplicate key) or name; -1 when none.
    int indexOfPath(const QString& path) const;
    int indexOfName(const QString& name) const;
    // True when some row's tool tip is exactly this path.
    bool listHasPath(const QString& path) const;

    QString recordsPath() const;
    static QString defaultRecordsPath();

private:
    QListWidget* _list;
    QString _recordsPath;
    double _fontScale;
    QVector<FavouriteInfo> _favourites;
};
