#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "DisplayItems.h"
#include "LinkState.h"

class ConsoleSessionWatch;
class DropIntake;
class FavouritesCheck;
class FavouritesStore;
class FavouritesUpload;
class QWidget;
class RemoteOpener;
class SerialLink;
class ZentorAssistantService;

// Everything that lives for the whole run, without a window: the assistant service with
// discovery and the link, the serial link, the favourites with their upload, existence check,
// drop intake and remote opening, and the hub's wiring between them. Windows are views over it;
// it runs the same whether or not one exists. GUI thread only.
// Only the copy in the session at the console holds the display side (the link, the UDP port and
// the serial port): with several users on one PC each session runs its own copy, and the others
// leave it alone until their session comes to the console.
class AssistantRun : public QObject {
    Q_OBJECT
public:
    struct Setup {
        QString recordsPath;     // empty: Records.txt in the data folder
        double scale = 1.0;      // text scaling value: the favourites' list item size
        DisplayItems display;    // what tests use instead of the service
        bool withService = true; // the assistant service with discovery and the link
        bool withSerialLink = true;
        QString serialPort;      // empty: settings.ini [serial] port
    };

    // Serial faults only logged after taking the port from another session's copy: that copy
    // may still be letting go of it.
    static constexpr int kSerialFaultsHeldBackAfterTake = 1;

    AssistantRun();
    explicit AssistantRun(Setup setup, QObject* parent = nullptr);
    ~AssistantRun() override;

    FavouritesStore& favourites() const { return *m_store; }
    FavouritesUpload& upload() const { return *m_upload; }
    FavouritesCheck& check() const { return *m_check; }
    RemoteOpener& remoteOpener() const { return *m_opener; }
    DropIntake& dropIntake() const { return *m_drop; }
    // Null without the serial link or without the service.
    SerialLink* serialLink() const { return m_serial.get(); }
    ZentorAssistantService* service() const { return m_service.get(); }
    const DisplayItems& display() const { return m_display; }
    // Where the way to the display stands now; changes arrive through the hub.
    const LinkState& linkState() const { return m_linkState; }

    // The window hints, progress and the display's "show yourself" appear over; may be null.
    void setWindow(QWidget* window);
    QWidget* window() const { return m_window; }

    // Saves the favourites unless the list is empty (hiding the window does this).
    void saveFavourites();

    // Whether this copy holds the display side now.
    bool holdsDisplay() const { return m_holdsDisplay; }

public slots:
    // The one way the run ends (Exit, and a window closed without a notification area): the
    // favourites saved and withdrawn from the list, the serial link stopped, the event loop ended.
    void quit();
    // Packaged favourites take the catalogue's picture once its background scan has found them.
    void refreshPackagedIcons();
    // The session left the console: the favourites are withdrawn from the display, then the
    // link, the UDP port and the serial port are let go for the copy now at the console.
    void releaseDisplay();
    // The session came to the console: the ports are taken again; the link follows as at start
    // and publishes this copy's favourites when it comes up.
    void takeDisplay();

signals:
    // quit() has saved the favourites; the views close now.
    void quitting();
    // The link's state changed; "link state: <word> <details>" is in the diagnostic log already.
    void linkStateChanged(const LinkState& state);

private slots:
    // The hub's parts of the link's state, each queued to the GUI thread.
    void slot_serialLineChanged(QString port, bool open, QString reason);
    void slot_displayMacKnown(QString mac);
    void slot_discoveryChanged(bool looking, QDateTime since);
    void slot_linkConnected(QString address, int port, QDateTime since);
    void slot_linkDropped(QString reason, QDateTime at);
    void slot_favouritesPublished(int count, QDateTime at);

private:
    void connectLinkState();
    LinkState currentLinkState() const;
    void changeLinkState(const std::function<void(LinkState&)>& change);
    void logLinkState() const;
    void followSession();
    void setUpSerialLink(int faultsHeldBack = 0);
    void connectHub();
    void createService();
    void clearFavourites();
    DisplayItems serviceDisplay();

    Setup m_setup;
    QPointer<QWidget> m_window;
    std::unique_ptr<FavouritesStore> m_store;
    DisplayItems m_display;
    std::unique_ptr<FavouritesUpload> m_upload;
    std::unique_ptr<RemoteOpener> m_opener;
    std::unique_ptr<FavouritesCheck> m_check;
    std::unique_ptr<DropIntake> m_drop;
    std::unique_ptr<SerialLink> m_serial;
    std::unique_ptr<ZentorAssistantService> m_service;
    LinkState m_linkState;
    std::unique_ptr<ConsoleSessionWatch> m_session;
    bool m_holdsDisplay = true;
};
