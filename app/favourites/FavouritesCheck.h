#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "FavouriteInfo.h"
#include "volumes.h"

class FavouritesStore;
class QTimer;

// Withdraws favourites whose file has gone, every 5 s while the display link is up. The files
// are looked at on a thread of its own (a share that does not answer keeps it waiting for the
// network's timeout, never the window), and what it finds is applied on the window's thread.
// A favourite whose drive or share is away is kept: its file may come back with it.
class FavouritesCheck : public QObject {
    Q_OBJECT
public:
    // Asks the display to remove a favourite: 0 when it confirmed.
    using Remover = std::function<int(const FavouriteInfo&)>;

    FavouritesCheck(FavouritesStore& store, Remover remove, QObject* parent = nullptr, int intervalMs = 5000,
                    platform::VolumeContext volumes = {});
    ~FavouritesCheck() override;

    // True when the favourite's file, folder or packaged-app shortcut no longer exists.
    static bool isGone(const FavouriteInfo& favourite);
    // The path isGone looked for: the packaged-app shortcut, the folder, or the program.
    static QString checkedPath(const FavouriteInfo& favourite);

    QTimer* timer() const { return _timer; }
    bool passRunning() const;

signals:
    // A pass has ended and what it found is applied.
    void passFinished();

public slots:
    // Starts a pass unless one is still running.
    void checkdelectapp();
    // Link connected: create the timer on first use, then (re)start it.
    void slot_TimerCheckdeleteapp();
    // Connection attempt failed: stop the timer if there is one.
    void slot_Timerstop();

private:
    struct Finding;
    struct Shared;

    static std::vector<Finding> look(const std::vector<FavouriteInfo>& favourites,
                                     const platform::VolumeContext& volumes);
    void apply(const std::vector<Finding>& findings);
    void noteAwayRoots(const QSet<QString>& away);

    FavouritesStore& _store;
    Remover _remove;
    int _intervalMs;
    platform::VolumeContext _volumes;
    QTimer* _timer = nullptr;
    std::shared_ptr<Shared> _shared;
    std::thread _pass;
    QSet<QString> _awayRoots; // roots reported away, so each change is logged once
};
