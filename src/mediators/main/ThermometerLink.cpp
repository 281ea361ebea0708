/*
 * Connects the main screen with a Bluetooth thermometer: the screen's events choose a kind, switch
 * off or rescan, and the client's events come back as messages, temperatures and connection state.
 * These roads meet in initBluetoothAdapter(), which creates the client on first use and later asks
 * the existing one again. The chosen kind is kept in m_kind and must be set before that call.
 * While the wedge is chosen, client events other than DISCONNECT are dropped.
 */
#include "mediators/main/ThermometerLink.h"

#include "core/AppConfig.h"
#include "core/Manager.h"
#include "events/BluetoothEvent.h"
#include "platform/Permissions.h"
#include "platform/Platform.h"
#include "views/screens/MainScreen.h"

namespace {

constexpr auto retryDelay = 3000ms;

bool isWedgeChosen()
{
    return AppConfig::selectedAttendanceAppState() == AppConfig::STATE_VANTORIX;
}

} // namespace

void ThermometerLink::start()
{
    m_subscriptions += m_view.on(BluetoothEvent::ON, [this] { chooseBlue(); });
    m_subscriptions += m_view.on(BluetoothEvent::SWITCH_TO_PINKY, [this] { choosePink(); });
    m_subscriptions += m_view.on(BluetoothEvent::OFF, [this] { turnOff(); });
    m_subscriptions += m_view.on(BluetoothEvent::RESCAN, [this] { rescan(); });
    listenToPrompt();
}

void ThermometerLink::removeBluetoothDependencies()
{
    // The handlers use the prompt and the client, so they are removed before those two are
    // destroyed.
    m_subscriptions.clear();
    m_permission.cancel();
    // A retry left running would create a new client through initBluetoothAdapter().
    m_scanAfterFail.cancel();
    m_prompt.reset();
    m_client.reset();
}

void ThermometerLink::updateBluetoothMessage()
{
    if (isWedgeChosen() || !m_client)
        return;
    // The furthest stage is tested first, so a flag left over from scanning or connecting cannot
    // hide an existing connection.
    if (m_client->connected)
        m_view.updateAlertMessage(m_kind.message("Text101"));
    else if (m_isConnecting)
        m_view.updateAlertMessage(m_kind.message("Text102"));
    else if (m_isScanning)
        m_view.updateAlertMessage(AppConfig::uiMsg("Label179"));
}

void ThermometerLink::listenToPrompt()
{
    // Evaluated when the prompt reports, not when the listeners are set, because the client may be
    // created or dropped in between.
    const auto canAskSystem = [this] { return m_client && !platform().device.isDebugger; };
    m_prompt.emplace();
    m_subscriptions += m_prompt->accepted.add([this, canAskSystem] {
        if (canAskSystem())
            m_client->enableWithUI();
    });
    m_subscriptions += m_prompt->returned.add([this, canAskSystem] {
        if (canAskSystem())
            m_client->requestBluetooth();
    });
}

void ThermometerLink::chooseBlue()
{
    m_kind.isPinky = false;
    if (m_client)
        m_client->clearDefaultPeripheralId();
    triggerBluetoothInit();
}

void ThermometerLink::choosePink()
{
    m_kind.isPinky = true;
    // An existing client may still be connected to the other kind, so it is disconnected before
    // the adapter is asked again. Without a client, the road starts with the permission instead.
    if (m_client) {
        m_client->clearDefaultPeripheralId();
        bluetoothTurnOff();
    } else {
        triggerBluetoothInit();
    }
}

void ThermometerLink::turnOff()
{
    clearAlertBar();
    if (m_client && m_client->connected)
        m_client->disconnect();
}

void ThermometerLink::rescan()
{
    if (!m_client)
        return;
    const auto restart = [this] { bluetoothTurnOff(); };
    // The scan restarts whether or not the deletion succeeds. The listeners are set before the
    // call, so an answer sent during it is not missed.
    m_deletion = m_client->once({AttendanceEvent::DELETE_BLUETOOTH_PERIPHERAL_SUCCESS, restart},
                                {AttendanceEvent::DELETE_BLUETOOTH_PERIPHERAL_FAILED, restart});
    m_client->clearDefaultPeripheralId(true);
}

void ThermometerLink::triggerBluetoothInit()
{
    clearAlertBar();
    if (!Manager::isAndroid() || platform().device.isDebugger) {
        initBluetoothAdapter();
        return;
    }
    // Android shows a scan's results only to an app that may know where it is.
    m_permission = platform().permissions->ensure(Permission::Location, [this](bool isGranted) {
        if (isGranted)
            initBluetoothAdapter();
        else
            m_view.alertMsg(AppConfig::sysMsg("Text104"));
    });
}

void ThermometerLink::bluetoothTurnOff()
{
    turnOff();
    if (!platform().bluetooth->isSupported())
        return;
    // With the wedge chosen, no new request follows: iOS drops the client, while elsewhere it
    // stays and is reused by the next initBluetoothAdapter().
    if (isWedgeChosen())
        dropClientOnIOS();
    else
        initBluetoothAdapter();
}

void ThermometerLink::initBluetoothAdapter()
{
    if (!platform().bluetooth->isSupported()) {
        m_view.alertMsg("Bluetooth Not Supported");
    } else if (m_client) {
        // The kind may have changed since the client was made, so it is passed on before each new
        // request.
        m_client->setIsPinky(m_kind.isPinky);
        m_client->requestBluetooth();
    } else {
        m_client = std::make_unique<BluetoothController>();
        // Listening begins before init(), so that events sent during it are heard.
        listenToClient();
        m_client->setIsPinky(m_kind.isPinky);
        m_client->init();
    }
}

void ThermometerLink::listenToClient()
{
    // A scan cycle runs on to its end after the wedge was chosen, unheard.
    const auto listen = [this](BluetoothEvent::Type type, auto handler) {
        // The wedge is tested for each event and not once on subscribing, so a changed choice
        // takes effect without new subscriptions.
        m_subscriptions += m_client->on(type, [listener = Listener(type, handler)](const BluetoothEvent &event) {
            if (!isWedgeChosen())
                listener.handler(event);
        });
    };
    using Report = const BluetoothEvent &;
    listen(BluetoothEvent::PROCESSING_CONNECTION, [this] { m_view.alertMsg(AppConfig::uiMsg("Label182")); });
    listen(BluetoothEvent::START_SCAN, [this] { onStartScan(); });
    listen(BluetoothEvent::CONNECTING, [this] { onConnecting(); });
    listen(BluetoothEvent::CONNECTED, [this] { onConnected(); });
    listen(BluetoothEvent::SCANNED_TEMP,
           [this](Report event) { m_view.onProcessScanTemperature(event.temp.value_or("")); });
    listen(BluetoothEvent::FAIL, [this](Report event) { onFail(event.message.value_or("")); });
    listen(BluetoothEvent::ERROR, [this](Report event) { showBriefly(event.message.value_or("")); });
    listen(BluetoothEvent::SHOW_BLUETOOTH_PROMPT, [this] { m_prompt->show(); });
    // Goes round the wedge test above, since the screen must learn of the disconnection in either
    // case and onDisconnect() treats the wedge itself.
    m_subscriptions += m_client->on(BluetoothEvent::DISCONNECT, [this] { onDisconnect(); });
}

void ThermometerLink::dropClientOnIOS()
{
    if (Manager::isIOS())
        m_client.reset();
}

void ThermometerLink::onStartScan()
{
    m_isScanning = true;
    m_view.alertMsg(AppConfig::uiMsg("Label179"));
}

void ThermometerLink::onConnecting()
{
    m_isScanning = false;
    m_isConnecting = true;
    m_view.alertMsg(m_kind.message("Text102"));
}

void ThermometerLink::onConnected()
{
    m_isConnecting = false;
    showBriefly(m_kind.message("Text101"));
    m_view.thermometerIsConnected(true, m_kind.isPinky);
}

void ThermometerLink::onDisconnect()
{
    m_view.thermometerIsConnected(false, m_kind.isPinky);
    // The exchange makes the flag count for one disconnection only. Asked for and wedge chosen:
    // the client is dropped on iOS. Not asked for and no wedge: the loss is reported and a new
    // request follows at once. The two other combinations need nothing beyond the updated state.
    const bool wasAsked = std::exchange(m_client->isDisconnectButWontRefresh, false);
    if (wasAsked && isWedgeChosen()) {
        dropClientOnIOS();
    } else if (!wasAsked && !isWedgeChosen()) {
        showBriefly(m_kind.message("Text103"));
        initBluetoothAdapter();
    }
}

void ThermometerLink::onFail(const QString &message)
{
    m_view.thermometerIsConnected(false, m_kind.isPinky);
    showBriefly(message);
    // Waits 3000 ms before the next try, unlike a lost connection. The timer is kept so that
    // removeBluetoothDependencies() can cancel it.
    m_scanAfterFail = platform().clock->after(retryDelay, [this] { initBluetoothAdapter(); });
}

void ThermometerLink::showBriefly(const QString &message)
{
    m_view.alertMsg(message, {.isAutomaticRemove = true});
}

void ThermometerLink::clearAlertBar()
{
    // The timeout of a brief message is ended along with it, so that it cannot act on the message
    // shown next.
    m_view.clearMessageTimeout();
    m_view.removeMessage();
}
