/*
 * Fills an attendance record from three sources with different keys and defaults: a server entry,
 * a database row and a locally built summary. They share the reading of the person's fields
 * through a lookup function and then add their own. Drafts and the loading and release of the
 * photo are handled here too.
 */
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
        // Both places are filled by one arg call, so a title that contains "%2" stays intact;
        // chained calls would put the value into it.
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

// Holds the object by reference, so the result must not outlive it. A missing key yields an
// undefined value, which parseDBFields relies on.
Attendance::RowField fieldsOf(const QJsonObject &object)
{
    return [&object](QLatin1StringView name) { return object[name]; };
}

} // namespace

void Attendance::parsePerson(const RowField &entry, bool isStaff)
{
    img = toText(entry(QLatin1StringView("img")));
    if (isStaff) {
        teacherId = toInt(entry(QLatin1StringView("teacherId")));
        teacherName = toText(entry(QLatin1StringView("teacherName")));
        return;
    }
    childId = toInt(entry(QLatin1StringView("childId")));
    childName = toText(entry(QLatin1StringView("childName")));
    classIds = toText(entry(QLatin1StringView("classIds")));
    cardNumber = toText(entry(QLatin1StringView("cardNumber")));
    username = toText(entry(QLatin1StringView("username")));
}

void Attendance::parseJSON(const QJsonObject &entry, bool isStaff)
{
    id = toInt(entry["id"]);
    parsePerson(fieldsOf(entry), isStaff);
    if (!isStaff)
        stuSession = toInt(entry["stuSession"]);
    mode = modeOfEntry(entry["attendance"]);
    visualCheck = toFlag(entry["VisualCheck"]);
    tempCheck = toText(entry["Temperature"]);
    lastUpdated = toText(entry["lastUpdated"]);
    remarks = toText(entry["Remark"]);
    // Without items, the earlier list and text are left untouched.
    if (const Text items = toText(entry["VisualCheckItems"]); hasText(items)) {
        visualCheckListsString = items;
        visualCheckLists = parseVisualCheckText(*items);
    }
}

void Attendance::parseDB(const QJsonObject &row, bool isStaff)
{
    parseDBFields(fieldsOf(row), isStaff);
}

void Attendance::parseDBFields(const RowField &row, bool isStaff)
{
    const auto field = [&row](const char *name) { return row(QLatin1StringView(name)); };
    id = toInt(field("id"));
    // Must come before the columns below: it reads the ids under their other keys, and a row
    // without those would reset them to 0.
    parsePerson(row, isStaff);
    if (isStaff) {
        teacherId = toInt(field("teacher_id"));
        teacherName = toText(field("name"));
    } else {
        childId = toInt(field("child_id"));
        stuSession = toInt(field("student_session"));
    }
    mode = toInt(field("mode"));
    tempCheck = toText(field("tempcheck"));
    lastUpdated = toText(field("last_updated"));
    visualCheck = toFlag(field("visualcheck"));
    remarks = toText(field("remark"));
    // The word "null" stored as text counts as no remark.
    if (remarks == "null")
        remarks = "";
    if (const Text items = toText(field("visualCheckItems")); hasText(items))
        visualCheckLists = parseVisualCheckText(*items);
    // Rows read without this column keep the present count instead of dropping to 0.
    if (const QJsonValue count = field("pendingLogCount"); !count.isUndefined())
        pendingLogCount = toInt(count);
}

void Attendance::parseLocalAttendance(const QJsonObject &summary, bool isStaff)
{
    parsePerson(fieldsOf(summary), isStaff);
    if (!isStaff)
        stuSession = 1;
    mode = AttendanceModeType::ofLogValue(toText(summary["attendance"])).value_or(AttendanceModeType::NOT_MARK);
    tempCheck = toText(summary["Temperature"]).value_or("0");
    lastUpdated = toText(summary["lastUpdatedTime"]);
    remarks = toText(summary["Remark"]);
    pendingLogCount = toInt(summary["pendingLogCount"]);

    const Text items = toText(summary["VisualCheckItems"]);
    // The mere presence of the items marks the check as done, even when their text is empty.
    visualCheck = items.has_value();
    if (hasText(items)) {
        // Items that cannot be parsed become an empty list, and their text is then "[]".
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

// Takes over just the person's id, as teacher or child; the day's logs, mode and remarks are not
// carried into the draft.
AttendancePtr Attendance::makeDraft(const std::optional<QDateTime> &begun) const
{
    auto draft = std::make_shared<Attendance>();
    (isStaff() ? draft->teacherId : draft->childId) = personId();
    draft->begunAt = begun;
    return draft;
}

// Asked for even without an address, since PhotoWalk moves on only when an event answers.
void Attendance::loadPhoto()
{
    loadFromCache({.picture = photo, .maxSide = PHOTO_SIDE, .needsPicture = true});
}

void Attendance::loadPhotoTexture()
{
    // Without an address nothing is requested.
    if (img)
        loadFromCache({.picture = photo, .makesTexture = true, .maxSide = PHOTO_SIDE});
}

// Drops the picture along with the texture, so showing this person again means loading both anew.
void Attendance::clearTexture()
{
    photo = {};
    photoTexture = {};
}
