#pragma once

#include "framework/Subscription.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QHash>

class BluetoothCentral;

/// The central's search for peripherals, through Qt Bluetooth.
class RadioScan
{
public:
    explicit RadioScan(BluetoothCentral &central);

    bool start();
    void stop();
    bool isRunning() const { return m_agent.isActive(); }

    /// Invalid unless the latest scan has heard this peripheral.
    QBluetoothDeviceInfo find(const QString &peripheralId) const { return m_heard.value(peripheralId); }

private:
    void report(const QBluetoothDeviceInfo &device);
    void reportError(QBluetoothDeviceDiscoveryAgent::Error error);

    BluetoothCentral &m_central;
    QHash<QString, QBluetoothDeviceInfo> m_heard;
    Subscriptions m_notices;
    QBluetoothDeviceDiscoveryAgent m_agent;
    // Last, so that no signal arrives while the other members go.
    QObject m_receiver;
};
