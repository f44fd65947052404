#include "AssistantRun.h"

#include <QApplication>
#include <QDebug>
#include <QPixmap>
#include <QThread>

#include "AssistantHostFinder.h"
#include "ConsoleSessionWatch.h"
#include "DropIntake.h"
#include "FavouriteHints.h"
#include "FavouriteIcons.h"
#include "FavouriteItem.h"
#include "FavouritesCheck.h"
#include "FavouritesStore.h"
#include "FavouritesUpload.h"
#include "FontScaleRatio.h"
#include "Logging.h"
#include "PUBComClass.h"
#include "RemoteOpener.h"
#include "SerialLink.h"
#include "SerialMacIntake.h"
#include "SettingMac.h"
#include "Settings.h"
#include "ZentorAssistantService.h"

namespace {
// Hand-overs go to both logs: technicians read the diagnostic one.
void logSession(const char* tag, const QString& line)
{
    qInfo().noquote() << line;
    logPrintf(tag, 6, "%s", line.toUtf8().constData());
}
} // namespace

AssistantRun::AssistantRun()
    : AssistantRun([] {
        Setup setup;
        setup.scale = FontScaleRatio::instance()->value();
        return setup;
    }())
{
}

AssistantRun::AssistantRun(Setup setup, QObject* parent)
    : QObject(parent)
    , m_setup(std::move(setup))
{
    m_store = std::make_unique<FavouritesStore>(nullptr, m_setup.recordsPath, m_setup.scale);
    m_store->setProblemHandler([this](FavouritesStore::Problem problem, const QString& detail) {
        if (problem == FavouritesStore::Problem::Unreadable)
            FavouriteHints::showOnce(FavouriteHints::Once::RecordsUnreadable, m_window,
                                     FavouriteHints::recordsUnreadableText(detail));
        else
            FavouriteHints::showOnce(FavouriteHints::Once::RecordsNotSaved, m_window,
                                     FavouriteHints::recordsNotSavedText(detail));
    });
    m_display = m_setup.withService ? serviceDisplay() : m_setup.display;
    m_upload = std::make_unique<FavouritesUpload>(*m_store, m_display, nullptr);
    m_opener = std::make_unique<RemoteOpener>(*m_store, nullptr);
    m_drop = std::make_unique<DropIntake>(*m_store, *m_upload);
    // Before the serial link and the service, which report their first state at once.
    connectLinkState();
    followSession();
    if (m_holdsDisplay)
        setUpSerialLink();
    connectHub();
    createService();
    m_linkState = currentLinkState();
    logLinkState();

    m_store->ReadRecords([this](const FavouriteInfo& favourite) {
        return FavouriteIcons::recordPicture(favourite, [this](const QString& name) { return m_display.packagedIcon(name); });
    });
    // Nothing is connected yet: this only logs what would be sent.
    m_upload->sendallapptoAndroidM40();
}

AssistantRun::~AssistantRun()
{
    m_session.reset();
    // What the parts report while they stop is of no use to anyone any more.
    QObject::disconnect(&g_pubCom, nullptr, this, nullptr);
    m_serial.reset();
    if (m_store->size() > 0) {
        m_store->WriteRecords();
        clearFavourites();
    }
    // The helpers hold the store by reference, so they go before it.
    m_drop.reset();
    m_check.reset();
    m_opener.reset();
    m_upload.reset();
    if (m_service && g_hostFinderNew == &m_service->hostFinder())
        g_hostFinderNew = nullptr;
    m_service.reset();
}

void AssistantRun::setWindow(QWidget* window)
{
    m_window = window;
    m_upload->setWindow(window);
    m_opener->setWindow(window);
}

void AssistantRun::createService()
{
    if (!m_setup.withService)
        return;
    ZentorAssistantService::Options options;
    options.holdDisplay = m_holdsDisplay;
    m_service = std::make_unique<ZentorAssistantService>(options);
    qDebug() << "(V60E4) g_hostFinderNew=" << static_cast<void*>(g_hostFinderNew);
    g_hostFinderNew = &m_service->hostFinder();
    qDebug() << "(V60E4) g_hostFinderNew=" << static_cast<void*>(g_hostFinderNew);
    if (m_holdsDisplay)
        m_service->hostFinder().startBroadcast();
    // The Start-menu scan runs in the background, so the favourites read at start may have
    // asked for packaged apps it had not found yet.
    m_service->itemManager().setItemsAddedCallback(
        [this] { QMetaObject::invokeMethod(this, &AssistantRun::refreshPackagedIcons, Qt::QueuedConnection); });
}

void AssistantRun::refreshPackagedIcons()
{
    for (int i = 0; i < m_store->size(); ++i) {
        const FavouriteInfo& favourite = m_store->at(i);
        if (favourite._fileTarget != QLatin1String("uwp"))
            continue;
        const QByteArray png = m_display.packagedIcon(favourite._fileName);
        QPixmap picture;
        if (picture.loadFromData(png))
            m_store->setIcon(i, {QIcon(picture), FavouriteIcons::displayReadyPng(png)});
    }
}

DisplayItems AssistantRun::serviceDisplay()
{
    // The favourites are built before the service, so these reach it when they are called.
    DisplayItems display;
    display.onStartMenuItemsAdd = [this](const StartMenuItemList& items) {
        return m_service ? m_service->onStartMenuItemsAdd(items) : -1;
    };
    display.onStartMenuItemsRemoved = [this](const StartMenuItemList& items) {
        return m_service ? m_service->onStartMenuItemsRemoved(items) : -1;
    };
    display.findUWPMenuItems = [this](const QString& name) {
        return m_service ? m_service->findUWPMenuItems(name) : StartMenuItemPtr();
    };
    display.Getuwpicon = [this](const QString& name) {
        return m_service ? m_service->Getuwpicon(name) : QByteArray();
    };
    return display;
}

void AssistantRun::clearFavourites()
{
    for (int i = m_store->size() - 1; i >= 0; --i)
        m_store->removeAt(i);
}

void AssistantRun::followSession()
{
    if (!m_setup.withService && !m_setup.withSerialLink)
        return;
    m_session = std::make_unique<ConsoleSessionWatch>();
    m_holdsDisplay = m_session->isActive();
    if (m_holdsDisplay)
        logSession("AssistantRun::followSession", QStringLiteral("session at the console (%1)").arg(m_session->source()));
    else
        logSession("AssistantRun::followSession",
                   QStringLiteral("session not at the console (%1): the display side is left to the copy there")
                       .arg(m_session->source()));
    connect(m_session.get(), &ConsoleSessionWatch::activeChanged, this, [this](bool active) {
        if (active)
            takeDisplay();
        else
            releaseDisplay();
    });
}

void AssistantRun::releaseDisplay()
{
    if (!m_holdsDisplay)
        return;
    m_holdsDisplay = false;
    logSession("AssistantRun::releaseDisplay", QStringLiteral("session left the console: handing the display over"));
    // Nothing is withdrawn from the display by the existence check while it belongs to another copy.
    m_check->slot_Timerstop();
    IOService::Withdrawal withdrawal;
    if (m_service) {
        StartMenuItemList items;
        for (int i = 0; i < m_store->size(); ++i)
            items.push_back(removalItem(m_store->at(i)));
        withdrawal = m_service->releaseDisplay(items);
    }
    m_serial.reset();
    logSession("AssistantRun::releaseDisplay",
               QStringLiteral("display side released: %1 favourite(s) withdrawn%2; link, UDP port and serial port free")
                   .arg(withdrawal.removals)
                   .arg(withdrawal.orderly || withdrawal.removals == 0 ? "" : " (the display did not confirm)"));
}

void AssistantRun::takeDisplay()
{
    if (m_holdsDisplay)
        return;
    m_holdsDisplay = true;
    logSession("AssistantRun::takeDisplay", QStringLiteral("session came to the console: taking the display side"));
    if (m_service)
        m_service->takeDisplay();
    setUpSerialLink(kSerialFaultsHeldBackAfterTake);
}

void AssistantRun::setUpSerialLink(int faultsHeldBack)
{
    if (!m_setup.withSerialLink || m_serial)
        return;
    // The board's answers go to discovery once the assistant service exists.
    const QString port = m_setup.serialPort.isEmpty() ? Settings::instance().serialPort() : m_setup.serialPort;
    m_serial = std::make_unique<SerialLink>(port, hostFinderFeed(), nullptr, std::chrono::seconds(10), faultsHeldBack);
    connect(m_serial.get(), &SerialLink::signal_serialFault, this, [this](const QString&, const QString& reason) {
        // Without any MAC of the display the program cannot find it, so the user has to know.
        // Once the display has answered (in this run or an earlier one), most PCs but its own
        // have no use for the port: the fault is logged and shown in the state line only.
        if (m_linkState.mac.known || !m_linkState.mac.text.isEmpty())
            return;
        FavouriteHints::showOnce(FavouriteHints::Once::SerialPort, m_window, FavouriteHints::serialPortText(reason));
    });
}

void AssistantRun::connectLinkState()
{
    qRegisterMetaType<LinkState>();
    // Queued even from the GUI thread, so every part applies in the order it was raised.
    connect(&g_pubCom, &PUBComClass::signal_serialLineChanged, this, &AssistantRun::slot_serialLineChanged,
            Qt::QueuedConnection);
    connect(&g_pubCom, &PUBComClass::signal_displayMacKnown, this, &AssistantRun::slot_displayMacKnown,
            Qt::QueuedConnection);
    connect(&g_pubCom, &PUBComClass::signal_discoveryChanged, this, &AssistantRun::slot_discoveryChanged,
            Qt::QueuedConnection);
    connect(&g_pubCom, &PUBComClass::signal_linkConnected, this, &AssistantRun::slot_linkConnected,
            Qt::QueuedConnection);
    connect(&g_pubCom, &PUBComClass::signal_linkDropped, this, &AssistantRun::slot_linkDropped, Qt::QueuedConnection);
    connect(&g_pubCom, &PUBComClass::signal_favouritesPublished, this, &AssistantRun::slot_favouritesPublished,
            Qt::QueuedConnection);
}

LinkState AssistantRun::currentLinkState() const
{
    LinkState state;
    if (m_serial)
        state.serial = {m_serial->device(), m_serial->isOpen(), m_serial->lastFault()};
    state.mac.text = SettingMac::instance().mac();
    if (m_service) {
        const AssistantHostFinder& finder = m_service->hostFinder();
        state.mac.known = finder.foundHost();
        if (state.mac.known)
            state.mac.text = finder.macText();
        state.discovery.since = finder.discoverySince();
        state.discovery.looking = !state.discovery.since.isNull();
    }
    return state;
}

void AssistantRun::changeLinkState(const std::function<void(LinkState&)>& change)
{
    LinkState next = m_linkState;
    change(next);
    if (next == m_linkState)
        return;
    m_linkState = std::move(next);
    logLinkState();
    emit linkStateChanged(m_linkState);
}

void AssistantRun::logLinkState() const
{
    qInfo().noquote() << "link state:" << LinkState::wordText(m_linkState.word()) << m_linkState.details();
}

void AssistantRun::slot_serialLineChanged(QString port, bool open, QString reason)
{
    changeLinkState([&](LinkState& state) { state.serial = {port, open, open ? QString() : reason}; });
}

void AssistantRun::slot_displayMacKnown(QString mac)
{
    changeLinkState([&](LinkState& state) { state.mac = {true, mac}; });
}

void AssistantRun::slot_discoveryChanged(bool looking, QDateTime since)
{
    changeLinkState([&](LinkState& state) { state.discovery = {looking, looking ? since : QDateTime()}; });
}

void AssistantRun::slot_linkConnected(QString address, int port, QDateTime since)
{
    changeLinkState([&](LinkState& state) {
        state.link.connected = true;
        state.link.address = address;
        state.link.port = port;
        state.link.since = since;
    });
}

void AssistantRun::slot_linkDropped(QString reason, QDateTime at)
{
    changeLinkState([&](LinkState& state) {
        // A display that keeps failing the same way is one outage, dated from its start.
        if (!state.link.connected && state.link.dropReason == reason)
            return;
        state.link = {false, {}, 0, at, reason};
    });
}

void AssistantRun::slot_favouritesPublished(int count, QDateTime at)
{
    changeLinkState([&](LinkState& state) { state.lastPublish = {count, at}; });
}

void AssistantRun::connectHub()
{
    m_check = std::make_unique<FavouritesCheck>(
        *m_store, [this](const FavouriteInfo& favourite) { return m_upload->removeFavourite(favourite); });
    connect(&g_pubCom, SIGNAL(signal_openWindowsApp(QString)), m_opener.get(), SLOT(slot_openWindowsApp(QString)));
    connect(&g_pubCom, SIGNAL(signal_TcpconnectSendallapp()), m_upload.get(), SLOT(slot_TcpconnectSendallapp()));
    connect(&g_pubCom, SIGNAL(signal_TimerCheckdeleteapp()), m_check.get(), SLOT(slot_TimerCheckdeleteapp()));
    connect(&g_pubCom, SIGNAL(signal_Timerstop()), m_check.get(), SLOT(slot_Timerstop()));
    connect(&g_pubCom, SIGNAL(SignalFileNameTooLong()), m_upload.get(), SLOT(slot_fileNameTooLong()));
}

void AssistantRun::saveFavourites()
{
    if (m_store->size() > 0)
        m_store->WriteRecords();
}

void AssistantRun::quit()
{
    qDebug() << "quit signal";
    m_store->WriteRecords();
    clearFavourites();
    logPrintf("MainDialog::slot_quitAction", 6, "quit signal");
    emit quitting();
    if (m_serial)
        m_serial->stop();
    // Closing the last window ends the loop only while the application quits with it; a run
    // without a window ends it here. With no loop running there is nothing to end.
    if ((!QApplication::quitOnLastWindowClosed() || !m_window) && QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::quit();
}
