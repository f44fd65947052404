#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class FavouritesStore;
#include <QWidget>

// Opens favourites the display asks for (OpenApp), on the GUI thread. The run routes the
// hub's signal_openWindowsApp to slot_openWindowsApp.
class RemoteOpener : public QObject {
    Q_OBJECT
public:
    // Opens a file, folder, program or shortcut; true when it was opened. Runs off the
    // GUI thread, since it may wait a few seconds for the opener's verdict.
    using Opener = std::function<bool(const QString& target)>;

    RemoteOpener(FavouritesStore& store, QWidget* window = nullptr, QObject* parent = nullptr);

    // The window the display's "show yourself" and the hints concern; may be null.
    void setWindow(QWidget* window);

    // Replaces the desktop's open (tests observe the calls).
    void setOpener(Opener opener) { _open = std::move(opener); }

    // True for the program's own names, which bring its window up instead.
    static bool isReservedName(const QString& name);

signals:
    // The favourites a request matched have been opened or reported as failed.
    void openingsFinished(const QString& fileName);

public slots:
    void slot_openWindowsApp(QString fileName);

private:
    void showWindowNormal();

    FavouritesStore& _store;
    QPointer<QWidget> _window;
    Opener _open;
};
