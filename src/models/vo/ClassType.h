#pragma once

#include "events/Payloads.h"

#include <QJsonObject>

/// A kind of class, by which the settings filter the classes.
struct ClassType
{
    /// From an entry of the login answer or a stored row; selected stays as it is.
    void parse(const QJsonObject &entry);

    int id = 0;
    Text type;
    /// The key of the type's name in the message file.
    Text typeCode;
    int defaultVal = 0;
    bool selected = false;
};
