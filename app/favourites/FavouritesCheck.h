#pragma once

#include <QObject>
#include <functional>

#include "FavouriteInfo.h"

class FavouritesStore;
class QTimer;

// Withdraws favourites whose file has gone, every 5 s while the display link is up.
class FavouritesCheck : public QObject {
    Q_OBJECT
public:
    // Asks the display to remove a favourite: 0 when it confirmed.
    using Remover = std::function<int(const FavouriteInfo&)>;

    FavouritesCheck(FavouritesStore& store, Remover remove, QObject* parent = nullptr, int intervalMs = 5000);

    // True when the favourite's file, folder or packaged-app shortcut no longer exists.
    static bool isGone(const FavouriteInfo& favourite);

    QTimer* timer() const { return _timer; }

public slots:
    void checkdelectapp();
    // Link connected: create the timer on first use, then (re)start it.
    void slot_TimerCheckdeleteapp();
    // Connection attempt failed: stop the timer if there is one.
    void slot_Timerstop();

private:
    FavouritesStore& _store;
    Remover _remove;
    int _intervalMs;
    QTimer* _timer = nullptr;
};
