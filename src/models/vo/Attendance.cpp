#include "models/vo/Attendance.h"

#include "core/LooseValue.h"

using namespace Loose;

namespace {

bool hasText(const Text &text)
{
    return text && !text->isEmpty();
}

// Written by hand because QJsonObject would sort the members.
QString serverFormText(const VisualCheckList &items)
{
    QStringList objects;
    for (const VisualCheck &item : items) {
        objects.append(QString(R"({"title":%1,"value":%2,"checked":1})")
                           .arg(jsonText(toJson(item.title)), jsonText(toJson(item.value))));
    }
    return '[' + objects.join(',') + ']';
}

// A server row carries the value of the person's latest mode log as it was sent, and one that is no whole number
// records no mode. A missing value reads as 0, as every missing integer does.
int modeOfEntry(const QJsonValue &value)
{
    const Text text = toText(value);
    return text ? AttendanceModeType::ofLogValue(text).value_or(AttendanceModeType::NOT_MARK) : 0;
}

} // namespace

void Attendance::parsePerson(const QJsonObject &entry, bool isStaff)
{
    img = toText(entry["img"]);
    if (isStaff) {
        teacherId = toInt(entry["teacherId"]);
        teacherName = toText(entry["teacherName"]);
        return;
    }
    childId = toInt(entry["childId"]);
    childName = toText(entry["childName"]);
    classIds = toText(entry["classIds"]);
    cardNumber = toText(entry["cardNumber"]);
    username = toText(entry["username"]);
}

void Attendance::parseJSON(const QJsonObject &entry, bool isStaff)
{
    id = toInt(entry["id"]);
    parsePerson(entry, isStaff);
    if (!isStaff)
        stuSession = toInt(entry["stuSession"]);
    mode = modeOfEntry(entry["attendance"]);
    visualCheck = toFlag(entry["VisualCheck"]);
    tempCheck = toText(entry["Temperature"]);
    lastUpdated = toText(entry["lastUpdated"]);
    remarks = toText(entry["Remark"]);
    if (const Text items = toText(entry["VisualCheckItems"]); hasText(items)) {
        visualCheckListsString = items;
        visualCheckLists = parseVisualCheckText(*items);
    }
}

void Attendance::parseDB(const QJsonObject &row, bool isStaff)
{
    id = toInt(row["id"]);
    parsePerson(row, isStaff);
    if (isStaff) {
        teacherId = toInt(row["teacher_id"]);
        teacherName = toText(row["name"]);
    } else {
        childId = toInt(row["child_id"]);
        stuSession = toInt(row["student_session"]);
    }
    mode = toInt(row["mode"]);
    tempCheck = toText(row["tempcheck"]);
    lastUpdated = toText(row["last_updated"]);
    visualCheck = toFlag(row["visualcheck"]);
    remarks = toText(row["remark"]);
    if (remarks == "null")
        remarks = "";
    if (const Text items = toText(row["visualCheckItems"]); hasText(items))
        visualCheckLists = parseVisualCheckText(*items);
    if (row.contains("pendingLogCount"))
        pendingLogCount = toInt(row["pendingLogCount"]);
}

void Attendance::parseLocalAttendance(const QJsonObject &summary, bool isStaff)
{
    parsePerson(summary, isStaff);
    if (!isStaff)
        stuSession = 1;
    mode = AttendanceModeType::ofLogValue(toText(summary["attendance"])).value_or(AttendanceModeType::NOT_MARK);
    tempCheck = toText(summary["Temperature"]).value_or("0");
    lastUpdated = toText(summary["lastUpdatedTime"]);
    remarks = toText(summary["Remark"]);
    pendingLogCount = toInt(summary["pendingLogCount"]);

    const Text items = toText(summary["VisualCheckItems"]);
    visualCheck = items.has_value();
    if (hasText(items)) {
        visualCheckLists = parseVisualCheckText(*items).value_or(VisualCheckList());
        visualCheckListsString = serverFormText(*visualCheckLists);
    }
}

void Attendance::setDefault()
{
    mode = AttendanceModeType::NOT_MARK;
    visualCheck = false;
    tempCheck = "0";
    remarks = "";
    visualCheckListsString = "";
}

AttendancePtr Attendance::makeDraft(const std::optional<QDateTime> &begun) const
{
    auto draft = std::make_shared<Attendance>();
    (isStaff() ? draft->teacherId : draft->childId) = personId();
    draft->begunAt = begun;
    return draft;
}

void Attendance::loadPhoto()
{
    loadFromCache({.picture = photo, .maxSide = PHOTO_SIDE, .needsPicture = true});
}

void Attendance::loadPhotoTexture()
{
    if (img)
        loadFromCache({.picture = photo, .makesTexture = true, .maxSide = PHOTO_SIDE});
}

void Attendance::clearTexture()
{
    photo = {};
    photoTexture = {};
}
