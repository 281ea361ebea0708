#pragma once

#include "models/vo/Centre.h"
#include "models/vo/Profile.h"

/// The logged-in teacher, or a member of the staff list.
class Teacher : public Profile
{
public:
    /// From the login answer.
    void parseWthCentre(const QJsonObject &user, const QJsonObject &distribution, const QJsonObject &centreObject);
    void parseWithCentreAndDistribution(const QJsonObject &distribution, const QJsonObject &centreObject);
    /// From the stored teacher's row.
    void parseCache(const QJsonObject &row);
    /// From an entry of the store's staff read.
    void parse(const QJsonObject &entry);

    int roleId = 0;
    Text distributionId;
    CentrePtr centre;

private:
    void parseShared(const QJsonObject &source);
};
