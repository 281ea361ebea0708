/*
 * Drives the local adapter, one scan and at most one link behind the central's interface. open()
 * creates the scan, whose presence marks the central as open, and connectTo() takes the device to
 * link to from it. The link tells its own events; this class adds those of the adapter and of a
 * requested disconnect. Its notices are deferred and kept in one collection, which release()
 * clears so that none comes afterwards.
 */
#include "platform/bluetooth/RadioCentral.h"

#include "framework/Defer.h"
#include "platform/bluetooth/RadioLink.h"
#include "platform/bluetooth/RadioScan.h"

#include <QBluetoothLocalDevice>
#include <QOperatingSystemVersion>

#ifdef QT_DBUS_LIB
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#endif

namespace {

// Every iOS device has an adapter, but apps may not look at it.
constexpr bool isAdapterHidden = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::IOS;

// A call to a BlueZ that is installed but not running blocks for 25 seconds while the bus tries to start it.
bool isSystemServiceRunning()
{
#ifdef QT_DBUS_LIB
    // The interface is null when there is no connection to the system bus.
    const QDBusConnectionInterface *const bus = QDBusConnection::systemBus().interface();
    return bus && bus->isServiceRegistered("org.bluez").value();
#else
    return true;
#endif
}

} // namespace

// Defined here, where the classes held by the unique_ptr members are complete.
RadioCentral::RadioCentral() = default;
RadioCentral::~RadioCentral() = default;

bool RadioCentral::isSupported()
{
    return isAdapterHidden || findAdapter();
}

BluetoothCentral::Failure RadioCentral::open()
{
    if (!isSupported())
        return "No Bluetooth adapter";
    if (!m_scan)
        m_scan = std::make_unique<RadioScan>(*this);
    // The state at opening is the baseline: only a later change is told.
    m_reportedState = state();
    return std::nullopt;
}

void RadioCentral::release()
{
    stopScan();
    m_link.reset();
    m_scan.reset();
    m_notices.clear();
}

BluetoothCentral::State RadioCentral::state()
{
    if (isAdapterHidden)
        return State::On;
    if (!findAdapter())
        return State::Unsupported;
    // Any mode but powered off counts as on, whether the device is discoverable or merely
    // connectable.
    return m_adapter->hostMode() == QBluetoothLocalDevice::HostPoweredOff ? State::Off : State::On;
}

void RadioCentral::enableWithUI()
{
    if (findAdapter())
        m_adapter->powerOn();
}

bool RadioCentral::startScan()
{
    return m_scan && isSupported() && m_scan->start();
}

void RadioCentral::stopScan()
{
    if (m_scan)
        m_scan->stop();
}

bool RadioCentral::isScanning() const
{
    return m_scan && m_scan->isRunning();
}

void RadioCentral::connectTo(const QString &peripheralId)
{
    if (!m_scan)
        return;
    // A live link to the same peripheral is used again; one that has ended cannot be and is
    // replaced.
    if (!hasLink() || m_link->peripheralId() != peripheralId) {
        // Without this the old link would live on until the new one had been made.
        m_link.reset();
        m_link = std::make_unique<RadioLink>(*this, peripheralId, m_scan->find(peripheralId));
    }
    m_link->connect();
}

void RadioCentral::disconnect()
{
    // The link is destroyed below, before it could tell of its end, so the notice is made here.
    if (hasLink())
        m_notices += defer([this] { disconnected(); });
    m_link.reset();
}

void RadioCentral::discoverServices()
{
    if (hasLink())
        m_link->discoverServices();
}

void RadioCentral::discoverCharacteristics(const QString &service)
{
    if (hasLink())
        m_link->discoverCharacteristics(service);
}

bool RadioCentral::subscribe(const QString &service, const QString &characteristic)
{
    return hasLink() && m_link->subscribe(service, characteristic);
}

// Looks again while there is none, since an adapter may be plugged in later.
bool RadioCentral::findAdapter()
{
    if (!isSystemServiceRunning())
        return false;
    if (!m_adapter || !m_adapter->isValid()) {
        m_adapter = std::make_unique<QBluetoothLocalDevice>();
        // Deferred, since the mode may change within a call such as powerOn().
        QObject::connect(m_adapter.get(), &QBluetoothLocalDevice::hostModeStateChanged, m_adapter.get(),
                         [this] { m_notices += defer([this] { reportState(); }); });
    }
    return m_adapter->isValid();
}

// Becoming discoverable is a change of mode too, but must not look like being switched on.
void RadioCentral::reportState()
{
    if (!m_scan)
        return;
    const State present = state();
    // Going from connectable to discoverable gives On twice and tells nothing; going from On to
    // Off is told once.
    if (std::exchange(m_reportedState, present) != present)
        stateChanged(present);
}

bool RadioCentral::hasLink() const
{
    // A link that has ended stays in place until it is replaced or reset, so its presence alone
    // proves nothing.
    return m_link && !m_link->hasEnded();
}
