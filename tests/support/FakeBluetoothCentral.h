#pragma once

#include "platform/bluetooth/BluetoothCentral.h"
#include "support/FakeThermometer.h"

/// A radio with thermometers around it. The app's first scan comes five seconds after it has started looking:
///
///     device.bluetooth->putInRange(FakeThermometer::blue());
///     device.advance(5s);
///     device.bluetooth->measure(36.5);
///     device.settle();
class FakeBluetoothCentral final : public BluetoothCentral
{
public:
    void putInRange(const FakeThermometer &thermometer);
    /// Loses the link, if it is to this thermometer.
    void takeOutOfRange(const QString &id);
    /// The thermometer subscribed to sends a reading in its model's form, or any bytes. Without one, nothing happens.
    void measure(double degrees);
    void notify(const QByteArray &value);
    /// Anything but On also ends the scan and loses the link.
    void setState(State state);

    /// The thermometer at the other end of the link, or "".
    QString linkedId() const { return m_linked ? m_linked->id : ""; }
    bool isOpen() const { return m_isOpen; }

    bool hasLowEnergy = true;
    bool canScan = true;
    Authorisation authorisationStatus = Authorisation::Authorised;
    Failure authorisationFailure;
    Failure openFailure;
    int authorisationRequests = 0;
    int enableRequests = 0;

    bool isSupported() override { return hasLowEnergy; }
    Authorisation authorisation() override { return authorisationStatus; }
    Failure requestAuthorisation() override;
    Failure open() override;
    void release() override;
    State state() override { return m_state; }
    void enableWithUI() override { ++enableRequests; }
    bool startScan() override;
    void stopScan() override;
    bool isScanning() const override { return m_isScanning; }
    void connectTo(const QString &peripheralId) override;
    void disconnect() override;
    void discoverServices() override;
    void discoverCharacteristics(const QString &service) override;
    bool subscribe(const QString &service, const QString &characteristic) override;

private:
    void advertise(const FakeThermometer &thermometer);
    void dropLink();

    State m_state = State::On;
    bool m_isOpen = false;
    bool m_isScanning = false;
    bool m_isSubscribed = false;
    std::vector<FakeThermometer> m_inRange;
    std::optional<FakeThermometer> m_linked;
    Subscriptions m_notices;
    Subscriptions m_scanNotices;
    Subscriptions m_linkNotices;
};
