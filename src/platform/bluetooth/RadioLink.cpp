/*
 * Carries one connection to a peripheral from connecting through service and characteristic
 * discovery to a subscription. Each step starts a Qt Bluetooth operation whose signal leads to one
 * of the report methods, and these defer the matching callback of the central. A step whose result
 * is already known reports it again without asking the device. Pending notices belong to the link
 * and the signals are received by a member, so both end with it.
 */
#include "platform/bluetooth/RadioLink.h"

#include "framework/Defer.h"
#include "platform/bluetooth/BluetoothCentral.h"

#include <QMetaEnum>

using Controller = QLowEnergyController;
using Service = QLowEnergyService;

namespace {

QString textOf(const QBluetoothUuid &uuid)
{
    // Gives the full form even for a short UUID: 0x180d becomes
    // "0000180d-0000-1000-8000-00805f9b34fb".
    return uuid.toString(QUuid::WithoutBraces);
}

} // namespace

RadioLink::RadioLink(BluetoothCentral &central, QString peripheralId, const QBluetoothDeviceInfo &device)
    : m_central(central), m_peripheralId(std::move(peripheralId)), m_controller(Controller::createCentral(device))
{
    const Controller *const controller = m_controller.get();
    QObject::connect(controller, &Controller::connected, &m_receiver, [this] { reportConnected(); });
    QObject::connect(controller, &Controller::discoveryFinished, &m_receiver, [this] { reportServices(); });
    QObject::connect(controller, &Controller::disconnected, &m_receiver, [this] { reportEnd(); });
    QObject::connect(controller, &Controller::errorOccurred, &m_receiver, [this] { reportEnd(); });
}

void RadioLink::connect()
{
    // A repeated call on an established link is answered again; while the first attempt is still
    // under way nothing is done, as its own outcome will answer.
    if (m_wasConnected)
        reportConnected();
    else if (m_controller->state() == Controller::UnconnectedState)
        m_controller->connectToDevice();
}

void RadioLink::discoverServices()
{
    if (m_controller->state() == Controller::DiscoveredState)
        reportServices();
    else
        m_controller->discoverServices();
}

void RadioLink::discoverCharacteristics(const QString &service)
{
    // Replaces the service looked at before, so one service at a time is watched. The result is
    // null for a service that the controller has not discovered.
    m_service.reset(m_controller->createServiceObject(QBluetoothUuid(service)));
    if (!m_service)
        return;
    // Watched before the discovery starts, so that its state change is not missed.
    watchService();
    // The details may be known from an earlier object for the same service; no state change would
    // follow then.
    if (m_service->state() == Service::RemoteServiceDiscovered) {
        reportCharacteristics();
        return;
    }
    // BlueZ announces a value that was read like a new one, which would pass an old reading off as fresh.
    m_service->discoverDetails(Service::SkipValueDiscovery);
}

bool RadioLink::subscribe(const QString &service, const QString &characteristic)
{
    // Only the service whose characteristics were asked for last can be subscribed to.
    if (!m_service || m_service->serviceUuid() != QBluetoothUuid(service))
        return false;
    const QLowEnergyCharacteristic source = m_service->characteristic(QBluetoothUuid(characteristic));
    // Notifications are switched on by writing this descriptor, so a characteristic without it is
    // refused.
    const QLowEnergyDescriptor configuration = source.clientCharacteristicConfiguration();
    if (!configuration.isValid())
        return false;

    // Set before the write, so that the first value passes the filter in watchService().
    m_subscribed = source.uuid();
    // Notification is preferred where both are offered; indication is the fallback.
    const bool canNotify = source.properties().testFlag(QLowEnergyCharacteristic::Notify);
    m_service->writeDescriptor(configuration, canNotify ? QLowEnergyCharacteristic::CCCDEnableNotification
                                                        : QLowEnergyCharacteristic::CCCDEnableIndication);
    return true;
}

void RadioLink::watchService()
{
    const Service *const service = m_service.get();
    QObject::connect(service, &Service::stateChanged, &m_receiver, [this](Service::ServiceState state) {
        if (state == Service::RemoteServiceDiscovered)
            reportCharacteristics();
    });
    // The write in subscribe() is the only one made, so a written descriptor means that it
    // succeeded.
    QObject::connect(service, &Service::descriptorWritten, &m_receiver,
                     [this] { m_notices += defer([this] { m_central.subscribed(); }); });
    QObject::connect(service, &Service::characteristicChanged, &m_receiver,
                     [this](const QLowEnergyCharacteristic &source, const QByteArray &value) {
                         if (source.uuid() == m_subscribed)
                             m_notices += defer([this, value] { m_central.valueUpdated(value); });
                     });
    QObject::connect(service, &Service::errorOccurred, &m_receiver,
                     [this](Service::ServiceError error) { reportError(error); });
}

void RadioLink::reportConnected()
{
    // Decides in reportEnd() whether an end is told as disconnected or as connectFailed.
    m_wasConnected = true;
    m_notices += defer([this, id = m_peripheralId] { m_central.connected(id); });
}

void RadioLink::reportServices()
{
    // The list is copied now, because the notice runs later, when the controller may have moved
    // on.
    QStringList services;
    for (const QBluetoothUuid &service : m_controller->services())
        services.append(textOf(service));
    m_notices += defer([this, services] { m_central.servicesDiscovered(services); });
}

void RadioLink::reportCharacteristics()
{
    QStringList characteristics;
    for (const QLowEnergyCharacteristic &characteristic : m_service->characteristics())
        characteristics.append(textOf(characteristic.uuid()));
    m_notices += defer([this, service = textOf(m_service->serviceUuid()), characteristics] {
        m_central.characteristicsDiscovered(service, characteristics);
    });
}

void RadioLink::reportError(Service::ServiceError error)
{
    // A failed descriptor write is the answer to subscribe(); other errors go to updateFailed. The
    // text is the name of the enumerator, such as "DescriptorWriteError".
    m_notices += defer([this, error] {
        const auto &notify =
            error == Service::DescriptorWriteError ? m_central.subscribeFailed : m_central.updateFailed;
        notify(error, QMetaEnum::fromType<Service::ServiceError>().valueToKey(error));
    });
}

// A loss may come as an error, as a disconnect or as both; it is told once.
void RadioLink::reportEnd()
{
    m_notices += defer([this] {
        // Set before the callback, so that a handler already finds the central without a link.
        m_hasEnded = true;
        // When an error and a disconnect both came before this ran, this drops the notice of the
        // second.
        m_notices.clear();
        (m_wasConnected ? m_central.disconnected : m_central.connectFailed)();
    });
}
