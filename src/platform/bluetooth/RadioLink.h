#pragma once

#include "framework/Subscription.h"

#include <QLowEnergyController>

class BluetoothCentral;

/// The central's link to one peripheral, through Qt Bluetooth. Destroying it disconnects without notice.
class RadioLink
{
public:
    RadioLink(BluetoothCentral &central, QString peripheralId, const QBluetoothDeviceInfo &device);

    const QString &peripheralId() const { return m_peripheralId; }
    /// True once the central has told of the link's failure or loss.
    bool hasEnded() const { return m_hasEnded; }

    // A step that is done already just answers again.
    void connect();
    void discoverServices();
    void discoverCharacteristics(const QString &service);
    bool subscribe(const QString &service, const QString &characteristic);

private:
    void watchService();
    void reportConnected();
    void reportServices();
    void reportCharacteristics();
    void reportError(QLowEnergyService::ServiceError error);
    void reportEnd();

    BluetoothCentral &m_central;
    QString m_peripheralId;
    bool m_wasConnected = false;
    bool m_hasEnded = false;
    QBluetoothUuid m_subscribed;
    Subscriptions m_notices;
    std::unique_ptr<QLowEnergyController> m_controller;
    std::unique_ptr<QLowEnergyService> m_service;
    // Last, so that no signal arrives while the other members go.
    QObject m_receiver;
};
