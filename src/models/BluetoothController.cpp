/*
 * Finds a Bluetooth thermometer, connects to it and sends its readings out as events. init() leads
 * through requestBluetooth() to a repeated scan; from there each notification of the central
 * starts the next step, from discovery over connection, services and characteristics to
 * subscribe(), after which onValue() decodes what arrives. m_peripheral, m_service and
 * m_characteristic record how far the link has come, and handlers check them before acting.
 * dispose() takes all of this back, so that init() can start anew.
 */
#include "models/BluetoothController.h"

#include "core/Manager.h"
#include "events/AttendanceEvent.h"
#include "events/BluetoothEvent.h"
#include "platform/Platform.h"

#include <QLoggingCategory>

using Authorisation = BluetoothCentral::Authorisation;
using State = BluetoothCentral::State;

namespace {
// With QtInfoMsg as the lowest level, the debug lines of this category stay silent until a logging
// rule enables them.
Q_LOGGING_CATEGORY(thermometerLog, "sorvell.thermometer", QtInfoMsg)

constexpr auto scanInterval = 5000ms;
} // namespace

BluetoothController::BluetoothController() : m_central(*platform().bluetooth) {}

void BluetoothController::setIsPinky(bool isPinky)
{
    // Setting the same model again must not forget the peripheral that is in use.
    if (isPinky == m_kind.isPinky)
        return;
    m_kind.isPinky = isPinky;
    // The other model's peripheral must not be looked for, nor its last values be decoded as this model's.
    m_remembered.forget();
    m_characteristic.reset();
}

void BluetoothController::init()
{
    if (!checkSupport())
        return;
    m_authorisationListener = m_central.authorisationChanged.add(
        [](Authorisation status) { qCDebug(thermometerLog) << "Authorisation changed to" << int(status); });

    // A repeated init() does not restart a scan or link, because the setup is requested only while
    // isSetup is false.
    if (const auto failure = checkAndRequestAuthorisation())
        reportError("BluetoothLE Error: " + *failure);
    else if (!isSetup)
        requestBluetooth();
}

// An empty result means that no request failed, not that access was granted: a status that is
// already decided, such as a refusal, also gives one.
BluetoothCentral::Failure BluetoothController::checkAndRequestAuthorisation()
{
    const Authorisation status = m_central.authorisation();
    if (status == Authorisation::NotDetermined || status == Authorisation::ShouldExplain)
        return m_central.requestAuthorisation();
    return std::nullopt;
}

// Runs in two ways: called without a state it asks the central, and as the listener of
// stateChanged it receives the new one.
void BluetoothController::requestBluetooth(std::optional<State> state)
{
    if (!openCentral())
        return;
    switch (state ? *state : m_central.state()) {
    case State::On:
        // Set before the scan, because beginScanCycle() would otherwise send control back here.
        isSetup = true;
        scanWithTimeout();
        break;
    case State::Off:
        onAdapterOff();
        break;
    case State::Unauthorised:
        m_central.requestAuthorisation();
        break;
    // Nothing can be done in these states; the next stateChanged runs this method again.
    case State::Resetting:
    case State::Unsupported:
    case State::Unknown:
        break;
    }
}

void BluetoothController::scanWithTimeout()
{
    // Scanning waits for the remembered id, since onDiscovered() uses it to choose the peripheral.
    m_remembered.recall(bleType(), [this] { beginScanCycle(); });
}

void BluetoothController::discoverServices()
{
    if (m_peripheral)
        m_central.discoverServices();
}

void BluetoothController::discoverCharacteristics()
{
    if (checkLink() && m_service)
        m_central.discoverCharacteristics(*m_service);
}

void BluetoothController::disconnect()
{
    if (m_peripheral) {
        // Set before the central is told, so that onDisconnected() takes the loss as intended and
        // spends no patience on it.
        isDisconnectButWontRefresh = true;
        m_central.disconnect();
    } else if (m_isCentralOpen && m_central.isScanning()) {
        m_central.stopScan();
    }
}

void BluetoothController::clearDefaultPeripheralId(bool isClear)
{
    // Forgets the id in memory in either case. The stored one is erased only on request, and only
    // then does an event follow.
    m_remembered.forget();
    if (!isClear)
        return;
    m_remembered.erase(bleType(), [this](bool isErased) {
        dispatch(isErased ? AttendanceEvent::DELETE_BLUETOOTH_PERIPHERAL_SUCCESS
                          : AttendanceEvent::DELETE_BLUETOOTH_PERIPHERAL_FAILED);
    });
}

void BluetoothController::dispose()
{
    // The timer and the listeners end before the central is released, so that nothing it reports
    // on the way can start a new step.
    m_scanningTimeout.cancel();
    m_remembered.stopWaiting();
    m_authorisationListener.cancel();
    m_centralListeners.clear();
    // The flag is cleared in the same step, so a second dispose() does not release the central
    // again.
    if (std::exchange(m_isCentralOpen, false))
        m_central.release();

    m_scanPatience = m_disconnectPatience = {};
    m_characteristic = m_service = m_peripheral = std::nullopt;
    connected = isDisconnectButWontRefresh = isSetup = false;
}

bool BluetoothController::checkSupport()
{
    if (m_central.isSupported())
        return true;
    reportError("BluetoothLE Error: Not Supported");
    return false;
}

bool BluetoothController::openCentral()
{
    if (m_isCentralOpen)
        return true;
    if (const auto failure = m_central.open()) {
        reportError(*failure);
        return false;
    }
    m_isCentralOpen = true;
    // Reached once for each opening, after it has succeeded. Listening again on an open central
    // would handle every notification twice.
    listenToCentral();
    return true;
}

void BluetoothController::listenToCentral()
{
    const auto listen = [this](auto &notification, auto handler) {
        m_centralListeners += notification.add(std::bind_front(handler, this));
    };
    listen(m_central.stateChanged, &BluetoothController::requestBluetooth);
    listen(m_central.discovered, &BluetoothController::onDiscovered);
    listen(m_central.connected, &BluetoothController::onConnected);
    listen(m_central.connectFailed, &BluetoothController::onConnectFailed);
    listen(m_central.disconnected, &BluetoothController::onDisconnected);
    listen(m_central.servicesDiscovered, &BluetoothController::onServicesDiscovered);
    listen(m_central.characteristicsDiscovered, &BluetoothController::onCharacteristicsDiscovered);
    listen(m_central.valueUpdated, &BluetoothController::onValue);
    listen(m_central.subscribeFailed, &BluetoothController::onCharacteristicError);
    listen(m_central.updateFailed, &BluetoothController::onCharacteristicError);
    m_centralListeners += m_central.subscribed.add([] { qCDebug(thermometerLog) << "Subscribed"; });
}

void BluetoothController::onAdapterOff()
{
    connected = false;
    // Here isSetup says that the adapter's state has been dealt with, not that the adapter is on.
    isSetup = true;
    if (Manager::isIOS())
        dispatch(BluetoothEvent::SHOW_BLUETOOTH_PROMPT);
    else
        enableWithUI();
}

void BluetoothController::beginScanCycle()
{
    if (!checkSupport())
        return;
    // When the adapter is on, requestBluetooth() sets isSetup and returns here through
    // scanWithTimeout().
    if (!isSetup) {
        requestBluetooth();
        return;
    }
    if (connected)
        disconnect();
    m_scanningTimeout = platform().clock->every(scanInterval, [this] { onScanTick(); });
    dispatch(BluetoothEvent::PROCESSING_CONNECTION);
}

// Restarts the scan at every tick of five seconds. While patience lasts, a started scan is
// announced, and one that could not start begins the cycle again with its checks.
void BluetoothController::onScanTick()
{
    if (m_central.isScanning())
        m_central.stopScan();
    const bool hasStarted = m_central.startScan();

    if (!m_scanPatience.endure()) {
        // This last scan runs on, and what it finds is still connected.
        m_scanningTimeout.cancel();
        fail(m_kind.message("Text106"));
    } else if (hasStarted) {
        dispatch(BluetoothEvent::START_SCAN);
    } else {
        beginScanCycle();
    }
}

void BluetoothController::onDiscovered(const Peripheral &peripheral)
{
    // A remembered id decides alone, whatever name is advertised; without one, the first
    // peripheral with a fitting name is taken.
    const bool matches =
        m_remembered.id() ? peripheral.id == m_remembered.id() : m_kind.isAdvertisedAs(peripheral.name);
    if (!matches)
        return;
    // The timer has to stop as well as the scan, or its next tick would scan again during the
    // connection attempt.
    m_scanningTimeout.cancel();
    m_central.stopScan();
    m_central.connectTo(peripheral.id);
    dispatch(BluetoothEvent::CONNECTING);
}

void BluetoothController::onConnected(const QString &peripheralId)
{
    m_peripheral = peripheralId;
    discoverServices();
}

void BluetoothController::onConnectFailed()
{
    connected = false;
    m_peripheral.reset();
    fail("Failure to Connect");
}

void BluetoothController::onServicesDiscovered(const QStringList &services)
{
    // Overwritten in both cases, so that a service found on an earlier link is not used for this
    // one.
    m_service = services.contains(m_kind.serviceId()) ? Text(m_kind.serviceId()) : std::nullopt;
    if (m_service)
        discoverCharacteristics();
    else
        fail("Failed to Discover Services");
}

void BluetoothController::onCharacteristicsDiscovered(const QString &service, const QStringList &characteristics)
{
    // checkLink() stands last because it dispatches FAIL. Characteristics of an unrelated service
    // must not cause that.
    if (service == m_kind.serviceId() && characteristics.contains(m_kind.characteristicId()) && checkLink())
        subscribe();
}

bool BluetoothController::checkLink()
{
    if (isSetup && m_peripheral)
        return true;
    fail(isSetup ? "Peripheral is NULL" : "Bluetooth Setup Error");
    return false;
}

void BluetoothController::subscribe()
{
    // Set before subscribing, since onValue() drops readings while there is no characteristic.
    m_characteristic = m_kind.characteristicId();
    connected = m_central.subscribe(m_kind.serviceId(), *m_characteristic);
    if (!connected) {
        fail("Unsubscribed and Disconnected");
        return;
    }
    // Learned only after the subscription has succeeded, so a peripheral that could not be used is
    // not remembered.
    m_remembered.learn(*m_peripheral, bleType());
    dispatch(BluetoothEvent::CONNECTED);
}

void BluetoothController::onValue(const QByteArray &value)
{
    if (m_peripheral && m_characteristic)
        dispatch(BluetoothEvent::SCANNED_TEMP, m_kind.decode(value));
}

void BluetoothController::onCharacteristicError(int code, const QString &text)
{
    if (m_peripheral)
        fail("peripheral characteristic error: [" + QString::number(code) + "] " + text);
}

// An intended disconnection clears the peripheral and sends DISCONNECT. An unexpected one keeps
// the peripheral and sends the same event while patience lasts; after that it sends FAIL instead.
void BluetoothController::onDisconnected()
{
    connected = false;
    m_characteristic.reset();
    if (isDisconnectButWontRefresh) {
        m_peripheral.reset();
    } else if (!m_disconnectPatience.endure()) {
        m_peripheral.reset();
        fail("Disconnected and Proceed to Fail");
        return;
    }
    dispatch(BluetoothEvent::DISCONNECT);
}

// FAIL reports a scan or link that did not succeed, whereas reportError() is used for missing
// support, a failed authorisation request and a central that does not open.
void BluetoothController::fail(const QString &message)
{
    dispatch(BluetoothEvent::FAIL, std::nullopt, message);
}

void BluetoothController::reportError(const QString &message)
{
    dispatch(BluetoothEvent::ERROR, std::nullopt, message);
}
