#include "models/vo/ClassType.h"

#include "core/LooseValue.h"

void ClassType::parse(const QJsonObject &entry)
{
    id = Loose::toInt(entry["id"]);
    type = Loose::toText(entry["type"]);
    typeCode = Loose::toText(entry["typeCode"]);
    defaultVal = Loose::toInt(entry["defaultVal"]);
}
