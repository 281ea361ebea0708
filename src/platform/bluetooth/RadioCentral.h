#pragma once

#include "platform/bluetooth/BluetoothCentral.h"

class QBluetoothLocalDevice;
class RadioLink;
class RadioScan;

/// The device's own radio, through Qt Bluetooth. Nothing is opened before the first call.
class RadioCentral final : public BluetoothCentral
{
public:
    RadioCentral();
    ~RadioCentral() override;

    bool isSupported() override;
    // Qt has the system ask for consent when the radio is first used, and does not tell the answer.
    Authorisation authorisation() override { return Authorisation::Unknown; }
    Failure requestAuthorisation() override { return std::nullopt; }

    Failure open() override;
    void release() override;

    State state() override;
    void enableWithUI() override;

    bool startScan() override;
    void stopScan() override;
    bool isScanning() const override;

    void connectTo(const QString &peripheralId) override;
    void disconnect() override;
    void discoverServices() override;
    void discoverCharacteristics(const QString &service) override;
    bool subscribe(const QString &service, const QString &characteristic) override;

private:
    bool findAdapter();
    void reportState();
    bool hasLink() const;

    State m_reportedState = State::Unknown;
    Subscriptions m_notices;
    std::unique_ptr<QBluetoothLocalDevice> m_adapter;
    /// Exists while the central is open.
    std::unique_ptr<RadioScan> m_scan;
    std::unique_ptr<RadioLink> m_link;
};
