#include "platform/bluetooth/RadioScan.h"

#include "framework/Defer.h"
#include "platform/bluetooth/BluetoothCentral.h"

using Agent = QBluetoothDeviceDiscoveryAgent;

namespace {

// iOS hides the address and makes up a UUID in its place.
QString idOf(const QBluetoothDeviceInfo &device)
{
    return device.address().isNull() ? device.deviceUuid().toString(QUuid::WithoutBraces) : device.address().toString();
}

} // namespace

RadioScan::RadioScan(BluetoothCentral &central) : m_central(central)
{
    m_agent.setLowEnergyDiscoveryTimeout(0);
    const auto onHeard = [this](const QBluetoothDeviceInfo &device) { report(device); };
    QObject::connect(&m_agent, &Agent::deviceDiscovered, &m_receiver, onHeard);
    QObject::connect(&m_agent, &Agent::deviceUpdated, &m_receiver, onHeard);
    QObject::connect(&m_agent, &Agent::errorOccurred, &m_receiver, [this](Agent::Error error) { reportError(error); });
}

bool RadioScan::start()
{
    m_heard.clear();
    m_agent.start(Agent::LowEnergyMethod);
    return m_agent.isActive();
}

void RadioScan::stop()
{
    m_agent.stop();
    m_notices.clear();
}

void RadioScan::report(const QBluetoothDeviceInfo &device)
{
    // BlueZ also lists what it remembers from earlier; only what is heard now has a signal strength.
    if (device.rssi() == 0)
        return;

    const Peripheral peripheral{idOf(device), device.name().isEmpty() ? std::nullopt : std::optional(device.name())};
    m_heard.insert(peripheral.id, device);
    m_notices += defer([this, peripheral] { m_central.discovered(peripheral); });
}

void RadioScan::reportError(Agent::Error error)
{
    // Where the adapter's state cannot be read, a refused scan is the only sign that it is off.
    if (error == Agent::PoweredOffError && m_central.state() != BluetoothCentral::State::Off)
        m_notices += defer([this] { m_central.stateChanged(BluetoothCentral::State::Off); });
}
