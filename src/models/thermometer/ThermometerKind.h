#pragma once

#include "events/Payloads.h"

/// What sets the blue thermometer apart from the pink one.
struct ThermometerKind
{
    /// The word under which the store remembers it.
    QString type() const { return isPinky ? "pink" : "blue"; }
    Text advertisedName() const;
    /// In the language of the moment.
    QString displayName() const;
    /// The message of that key, with the display name in it.
    QString message(const QString &key) const;

    // In the central's form; "" when not configured, which matches nothing.
    QString serviceId() const;
    QString characteristicId() const;

    bool isAdvertisedAs(const Text &name) const;
    QString decode(const QByteArray &value) const;

    bool isPinky = false;
};
