#include "models/vo/TeacherClass.h"

#include "core/AppConfig.h"
#include "core/Atlases.h"
#include "core/LooseValue.h"
#include "core/ScreenManager.h"
#include "models/vo/Child.h"

using namespace Loose;

namespace {

TeacherClassPtr makePseudoClass(int id, const QString &name, const QImage &picture)
{
    auto entry = std::make_shared<TeacherClass>();
    entry->id = id;
    entry->name = name;
    entry->level = "";
    entry->photoTexture = picture;
    return entry;
}

} // namespace

TeacherClassPtr TeacherClass::makeStaff()
{
    return makePseudoClass(STAFF_ID, "Staff", UIAtlas::assetBase().getTexture("AllStudents"));
}

TeacherClassPtr TeacherClass::makeRecentList()
{
    return makePseudoClass(RECENT_LIST_ID, "Recent List", AttendanceAtlas::assetBase().getTexture("recent"));
}

void TeacherClass::parse(const QJsonObject &entry)
{
    parseCache(entry);
    img = toText(entry["iconPath"]);
}

void TeacherClass::parseCache(const QJsonObject &row)
{
    id = toInt(row["id"]);
    name = toText(row["name"]);
    img = toText(row["img"]);
    level = toText(row["level"]);
    levelId = toInt(row["levelId"]);
    typeId = toInt(row["typeId"]);
    levelSequence = toInt(row["levelSequence"]);
}

ChildList TeacherClass::filterList()
{
    std::ranges::stable_sort(children, {}, &Child::name);

    auto everybody = std::make_shared<Child>();
    everybody->name = AppConfig::uiMsg("Label29");
    everybody->photo = UIAtlas::assetBase().getTexture("AllStudents", ScreenManager::scale() * 3);
    ChildList list = children;
    list.insert(list.begin(), everybody);
    return list;
}

void TeacherClass::load(const Target &target)
{
    if (id == STAFF_ID)
        loadFromBase64(img, target);
    else
        loadFromCache(target);
}
