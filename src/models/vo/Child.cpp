#include "models/vo/Child.h"

#include "core/LooseValue.h"

using namespace Loose;

void Child::parseJSON(const QJsonObject &entry)
{
    id = toInt(entry["id"]);
    name = toText(entry["display_name"]);
    email = toText(entry["email_account"]);
    secondaryEmail = toText(entry["secondaryEmail"]);
    mobile = toText(entry["mobile"]);
    password = toText(entry["password_plaintext"]);
}

void Child::parseLoginJSON(const QJsonObject &entry)
{
    id = toInt(entry["id"]);
    name = toText(entry["name"]);
    password = toText(entry["password"]);
    img = toText(entry["img"]);
    level = toText(entry["level"]);
    classId = toInt(entry["classId"]);
    email = toText(entry["email"]);
    secondaryEmail = toText(entry["secondaryEmail"]);
}

void Child::parseDb(const QJsonObject &row)
{
    parseLoginJSON(row);
    classId = toInt(row["class_id"]);
}
