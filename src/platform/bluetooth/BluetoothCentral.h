#pragma once

#include "framework/Callbacks.h"

#include <QStringList>

#include <optional>

/// A peripheral that a scan has heard.
struct Peripheral
{
    QString id;
    std::optional<QString> name;
};

/// The device as a Bluetooth LE central, with one link at a time.
///
/// No notification comes from within a call, and none comes after release(). UUIDs are in lower case, without braces.
class BluetoothCentral
{
public:
    enum class Authorisation { Unknown, NotDetermined, ShouldExplain, Authorised, Denied, Restricted };
    enum class State { Unknown, On, Off, Unauthorised, Resetting, Unsupported };
    /// The platform's text when an operation has failed.
    using Failure = std::optional<QString>;

    virtual ~BluetoothCentral() = default;

    virtual bool isSupported() = 0;
    virtual Authorisation authorisation() = 0;
    virtual Failure requestAuthorisation() = 0;

    /// Takes the central into use, until release() ends its scan and its link.
    virtual Failure open() = 0;
    virtual void release() = 0;

    virtual State state() = 0;
    /// Has the system switch the adapter on, through its own dialog where it has one.
    virtual void enableWithUI() = 0;

    /// Looks for all peripherals until stopped. False when the scan could not be started.
    virtual bool startScan() = 0;
    virtual void stopScan() = 0;
    virtual bool isScanning() const = 0;

    /// Answers with connected or connectFailed. A link to another peripheral ends without notice.
    virtual void connectTo(const QString &peripheralId) = 0;
    /// Answers with disconnected when there is a link.
    virtual void disconnect() = 0;
    virtual void discoverServices() = 0;
    virtual void discoverCharacteristics(const QString &service) = 0;
    /// False when the request is refused at once. Otherwise subscribed or subscribeFailed follows.
    virtual bool subscribe(const QString &service, const QString &characteristic) = 0;

    Callbacks<Authorisation> authorisationChanged;
    Callbacks<State> stateChanged;
    Callbacks<const Peripheral &> discovered;
    /// With the peripheral's identifier.
    Callbacks<const QString &> connected;
    Callbacks<> connectFailed;
    Callbacks<> disconnected;
    Callbacks<const QStringList &> servicesDiscovered;
    /// With the service and its characteristics.
    Callbacks<const QString &, const QStringList &> characteristicsDiscovered;
    Callbacks<> subscribed;
    /// Only for the characteristic subscribed to.
    Callbacks<const QByteArray &> valueUpdated;
    /// Both with the error's code and text.
    Callbacks<int, const QString &> subscribeFailed;
    Callbacks<int, const QString &> updateFailed;
};
