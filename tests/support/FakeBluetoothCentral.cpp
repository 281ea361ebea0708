/*
 * Plays the radio's side of a connection: open, scan, connect, discover, subscribe, and then
 * readings. Its signals go out through defer(), not from inside the call that causes them. The
 * pending ones are kept in three groups, so that ending a scan or a link drops just the signals
 * that belong to it, while state changes and lost links stay pending until release().
 */
#include "support/FakeBluetoothCentral.h"

#include "framework/Defer.h"

void FakeBluetoothCentral::putInRange(const FakeThermometer &thermometer)
{
    m_inRange.push_back(thermometer);
    advertise(thermometer);
}

void FakeBluetoothCentral::takeOutOfRange(const QString &id)
{
    std::erase_if(m_inRange, [&](const FakeThermometer &thermometer) { return thermometer.id == id; });
    if (linkedId() == id)
        disconnect();
}

void FakeBluetoothCentral::measure(double degrees)
{
    if (m_linked)
        notify(m_linked->notification(degrees));
}

void FakeBluetoothCentral::notify(const QByteArray &value)
{
    // A value sent before subscribe() has succeeded is dropped, not kept for later.
    if (m_isSubscribed)
        m_linkNotices += defer([this, value] { valueUpdated(value); });
}

void FakeBluetoothCentral::setState(State state)
{
    m_state = state;
    if (m_isOpen)
        m_notices += defer([this, state] { stateChanged(state); });
    if (state != State::On) {
        stopScan();
        disconnect();
    }
}

BluetoothCentral::Failure FakeBluetoothCentral::requestAuthorisation()
{
    ++authorisationRequests;
    return authorisationFailure;
}

BluetoothCentral::Failure FakeBluetoothCentral::open()
{
    m_isOpen = !openFailure;
    return openFailure;
}

void FakeBluetoothCentral::release()
{
    m_isOpen = false;
    stopScan();
    // Unlike disconnect(), this reports no lost link.
    dropLink();
    m_notices.clear();
}

bool FakeBluetoothCentral::startScan()
{
    // Each start announces all thermometers in range anew; when the scan could not start,
    // advertise() ignores them.
    m_isScanning = m_isOpen && canScan && m_state == State::On;
    for (const FakeThermometer &thermometer : m_inRange)
        advertise(thermometer);
    return m_isScanning;
}

void FakeBluetoothCentral::stopScan()
{
    m_isScanning = false;
    m_scanNotices.clear();
}

void FakeBluetoothCentral::connectTo(const QString &peripheralId)
{
    // An earlier link ends here without a disconnected() signal.
    dropLink();
    const auto found = std::ranges::find(m_inRange, peripheralId, &FakeThermometer::id);
    if (found == m_inRange.end() || found->fault == FakeThermometer::Fault::RefusesConnection) {
        m_linkNotices += defer([this] { connectFailed(); });
        return;
    }
    // The link holds a copy, so it survives changes to m_inRange.
    m_linked = *found;
    m_linkNotices += defer([this, peripheralId] { connected(peripheralId); });
}

void FakeBluetoothCentral::disconnect()
{
    // This must not go into m_linkNotices, which dropLink() clears right afterwards.
    if (m_linked)
        m_notices += defer([this] { disconnected(); });
    dropLink();
}

void FakeBluetoothCentral::discoverServices()
{
    const QString battery = "0000180f-0000-1000-8000-00805f9b34fb";
    if (m_linked)
        m_linkNotices += defer([this, all = QStringList{battery, m_linked->service}] { servicesDiscovered(all); });
}

void FakeBluetoothCentral::discoverCharacteristics(const QString &service)
{
    // The deferred call may read m_linked, because dropLink() resets it and clears the pending
    // link signals together.
    if (m_linked && m_linked->service == service)
        m_linkNotices += defer([this, service] { characteristicsDiscovered(service, {m_linked->characteristic}); });
}

bool FakeBluetoothCentral::subscribe(const QString &service, const QString &characteristic)
{
    // A refused attempt also ends an earlier subscription, since the flag is overwritten; the
    // caller learns of it by the return value alone.
    m_isSubscribed = m_linked && m_linked->service == service && m_linked->characteristic == characteristic
                     && m_linked->fault != FakeThermometer::Fault::RefusesSubscription;
    if (m_isSubscribed)
        m_linkNotices += defer([this] { subscribed(); });
    return m_isSubscribed;
}

void FakeBluetoothCentral::advertise(const FakeThermometer &thermometer)
{
    if (m_isScanning)
        m_scanNotices += defer([this, thermometer] { discovered({thermometer.id, thermometer.name}); });
}

void FakeBluetoothCentral::dropLink()
{
    m_linked.reset();
    m_isSubscribed = false;
    m_linkNotices.clear();
}
