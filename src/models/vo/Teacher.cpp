#include "models/vo/Teacher.h"

#include "core/LooseValue.h"

using namespace Loose;

void Teacher::parseShared(const QJsonObject &source)
{
    id = toInt(source["id"]);
    name = toText(source["name"]);
    roleId = toInt(source["role_id"]);
    mobile = toText(source["mobile"]);
    countryCode = toText(source["country_code"]);
}

void Teacher::parseWthCentre(const QJsonObject &user, const QJsonObject &distribution, const QJsonObject &centreObject)
{
    parseShared(user);
    img = toText(user["image"]);
    email = toText(user["email_account"]);
    parseWithCentreAndDistribution(distribution, centreObject);
}

void Teacher::parseWithCentreAndDistribution(const QJsonObject &distribution, const QJsonObject &centreObject)
{
    distributionId = toText(distribution["id"]);
    centre = std::make_shared<Centre>();
    centre->parse(centreObject);
}

void Teacher::parseCache(const QJsonObject &row)
{
    parseShared(row);
    img = toText(row["img"]);
    email = toText(row["email"]);
    distributionId = toText(row["distribution_id"]);
    centre = std::make_shared<Centre>();
    centre->parseDB(row);
}

void Teacher::parse(const QJsonObject &entry)
{
    id = toInt(entry["teacherId"]);
    name = toText(entry["teacherName"]);
    img = toText(entry["image"]);
}
