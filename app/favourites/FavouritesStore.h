#pragma once

#include <QListWidget>
#include <QPointer>
#include <QString>
#include <QVector>
#include <functional>

#include "FavouriteInfo.h"
#include "RecordLine.h"


// The favourites: g_appInfoVector, the list widget of the window showing them (when one is
// attached) kept row for row in step, and Records.txt in the data folder that keeps them
// between runs. GUI thread only.
class FavouritesStore {
public:
    // Makes a favourite's picture from its stored fields when the file is read (a plain icon
    // converts to a picture whose PNG is then encoded here).
    using IconMaker = std::function<FavouritePicture(const FavouriteInfo&)>;

    // What the user is told about; detail: the path or the system's reason.
    enum class Problem { Unreadable, NotSaved };
    using ProblemHandler = std::function<void(Problem, const QString& detail)>;

    // The most favourites a list holds: the display's launcher cannot show thousands, and each
    // one costs an icon in memory. Entries of Records.txt beyond it are kept in the file.
    static constexpr int kMaxFavourites = 200;

    // list: the window's list widget (not owned; may be null and attached later). recordsPath: empty for the data folder's
    // Records.txt. fontScale: the text scaling value used for the list items.
    explicit FavouritesStore(QListWidget* list, QString recordsPath = QString(), double fontScale = 1.0);

    // Shows the favourites in this list from now on: a row for each one held, then kept in step.
    void attachList(QListWidget* list);

    void setProblemHandler(ProblemHandler handler) { _onProblem = std::move(handler); }

    // Loads Records.txt (created empty when missing) and appends its first kMaxFavourites
    // entries to both. A file that exists but cannot be read is never saved over in this run.
    void ReadRecords(const IconMaker& iconOf);
    // Copies the file to Records.txt.bak, then replaces it with the current entries (and the
    // ones beyond the limit) in one atomic step; false on failure, which is logged.
    bool WriteRecords();

    bool isFull() const { return _favourites.size() >= kMaxFavourites; }
    // Entries of the file that the list does not hold (beyond the limit).
    int leftOutCount() const { return _leftOut.size(); }

    const QVector<FavouriteInfo>& g_appInfoVector() const { return _favourites; }
    QListWidget* listWidget() const { return _list; }
    int size() const { return _favourites.size(); }
    const FavouriteInfo& at(int i) const { return _favourites.at(i); }

    // The list row of a favourite: text, tool tip, icon, font and size as the window shows them.
    QListWidgetItem* createListItem(const FavouriteInfo& favourite) const;
    // Appends the favourite and its row (made by createListItem when item is null). The icon
    // is held at the size the list shows, beside its PNG for the display (made here unless the
    // favourite brings one).
    void append(const FavouriteInfo& favourite, QListWidgetItem* item = nullptr);
    // Removes entry i and its row.
    void removeAt(int i);
    // Gives entry i and its row another picture (held as append holds it).
    void setIcon(int i, const FavouritePicture& picture);

    // Index of the first favourite with this path (the duplicate key) or name; -1 when none.
    int indexOfPath(const QString& path) const;
    int indexOfName(const QString& name) const;
    // True when some row's tool tip is exactly this path.
    bool listHasPath(const QString& path) const;

    QString recordsPath() const;
    static QString defaultRecordsPath();

private:
    void reportProblem(Problem problem, const QString& detail) const;
    void markUnreadable(const QString& path, const QString& reason);
    void logLeftOut(const QString& path) const;
    bool saveFailed(const QString& path, const QString& reason) const;
    bool keepBackup(const QString& path) const;
    int iconSide() const;
    // Keeps the picture at the list's size; with encode, makes the display's PNG first if missing.
    void holdIcon(FavouriteInfo& favourite, bool encode = true) const;
    void appendHeld(const FavouriteInfo& favourite, QListWidgetItem* item, bool encode);

    QPointer<QListWidget> _list;
    QString _recordsPath;
    double _fontScale;
    QVector<FavouriteInfo> _favourites;
    QVector<RecordFields> _leftOut;
    QString _unreadable; // why Records.txt could not be read; empty when it was
    ProblemHandler _onProblem;
};
