#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// A thermometer as the radio sees it. blue() and pink() are the two models of the packaged configuration.
struct FakeThermometer
{
    enum class Fault { None, RefusesConnection, RefusesSubscription };

    static FakeThermometer blue(const QString &id = "B1:00:00:00:00:01")
    {
        return {id, "My Thermometer", "cdeacb80-5235-4c07-8846-93a37ee6b86d", "cdeacb81-5235-4c07-8846-93a37ee6b86d"};
    }

    static FakeThermometer pink(const QString &id = "F1:00:00:00:00:01")
    {
        return {id, "FSRKB-EWQ", "00001910-0000-1000-8000-00805f9b34fb", "0000fff2-0000-1000-8000-00805f9b34fb"};
    }

    /// What this model sends when it has measured the temperature.
    QByteArray notification(double degrees) const
    {
        if (service != pink().service)
            return QByteArray::number(qRound(degrees * 10));
        return QByteArray::fromHex("aa01020304" + QByteArray::number(0x1000 + qRound(degrees * 100), 16) + "55");
    }

    QString id;
    std::optional<QString> name;
    QString service;
    QString characteristic;
    Fault fault = Fault::None;
};
