#include "models/vo/Centre.h"

#include "core/LooseValue.h"

using namespace Loose;

void Centre::parse(const QJsonObject &entry)
{
    parseWithPrefix(entry, "");
}

void Centre::parseDB(const QJsonObject &row)
{
    parseWithPrefix(row, "center_");
}

void Centre::parseWithPrefix(const QJsonObject &source, const QString &prefix)
{
    id = toText(source[prefix + "id"]);
    name = toText(source[prefix + "name"]);
    logo = toText(source[prefix + "logo"]);
    dcodeId = toText(source["dcode_id"]);
    modules = toText(source["modules"]);
    isEnableAuthInAttendance = toFlag(source["isEnableAuthInAttendance"]);
    isEnableWefieInAttendance = toFlag(source["isEnableWefieInAttendance"]);
}
