#pragma once

#include "models/vo/Profile.h"

#include <QJsonObject>

/// A child of a class.
class Child : public Profile
{
public:
    void parseJSON(const QJsonObject &entry);
    void parseLoginJSON(const QJsonObject &entry);
    void parseDb(const QJsonObject &row);

    int classId = 0;
    Text level;
};
