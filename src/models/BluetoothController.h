#pragma once

#include "models/thermometer/Patience.h"
#include "models/thermometer/RememberedThermometer.h"
#include "models/thermometer/ThermometerKind.h"
#include "platform/Clock.h"
#include "platform/bluetooth/BluetoothCentral.h"

/// Finds a Bluetooth thermometer, subscribes to it, and raises its progress and readings on itself as BluetoothEvents.
///
/// It never retries after FAIL or DISCONNECT; that is its owner's decision. A listener may destroy it, so raising an
/// event is always the last thing that a step does.
class BluetoothController : public EventDispatcher
{
public:
    BluetoothController();
    ~BluetoothController() override { dispose(); }

    void setIsPinky(bool isPinky);
    Text bleDeviceName() const { return m_kind.advertisedName(); }
    QString bleDeviceAlternativeName() const { return m_kind.displayName(); }
    QString bleType() const { return m_kind.type(); }

    void init();
    BluetoothCentral::Failure checkAndRequestAuthorisation();
    /// Acts on the adapter's state, by default the present one: when it is on, a scan cycle begins.
    void requestBluetooth(std::optional<BluetoothCentral::State> state = {});
    void enableWithUI() { m_central.enableWithUI(); }
    void scanWithTimeout();
    void discoverServices();
    void discoverCharacteristics();
    void disconnect();
    /// With isClear the store forgets it too, and DELETE_BLUETOOTH_PERIPHERAL_SUCCESS or _FAILED follows.
    void clearDefaultPeripheralId(bool isClear = false);
    /// Lets go of the central and falls silent, until init().
    void dispose();

    /// The adapter has reported on or off.
    bool isSetup = false;
    bool connected = false;
    /// The disconnect was asked for. The listener of DISCONNECT clears it.
    bool isDisconnectButWontRefresh = false;

private:
    bool checkSupport();
    bool openCentral();
    void listenToCentral();
    void onAdapterOff();

    void beginScanCycle();
    void onScanTick();
    void onDiscovered(const Peripheral &peripheral);

    void onConnected(const QString &peripheralId);
    void onConnectFailed();
    void onServicesDiscovered(const QStringList &services);
    void onCharacteristicsDiscovered(const QString &service, const QStringList &characteristics);
    bool checkLink();
    void subscribe();
    void onValue(const QByteArray &value);
    void onCharacteristicError(int code, const QString &text);
    void onDisconnected();

    void fail(const QString &message);
    void reportError(const QString &message);

    BluetoothCentral &m_central;
    ThermometerKind m_kind;
    RememberedThermometer m_remembered;
    bool m_isCentralOpen = false;
    Text m_peripheral;
    Text m_service;
    /// Set while the peripheral's values are readings of the chosen model.
    Text m_characteristic;
    Patience m_scanPatience;
    Patience m_disconnectPatience;
    Timer m_scanningTimeout;
    Subscription m_authorisationListener;
    Subscriptions m_centralListeners;
};
