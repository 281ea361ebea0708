#include "views/ui/custom/StatusIcons.h"

#include "core/LooseValue.h"
#include "models/vo/Attendance.h"

namespace {

QString onDay(const QString &symbol, bool isToday)
{
    return symbol + (isToday ? "_up" : "_down");
}

const char *smileyOf(const Attendance &record)
{
    constexpr double feverAbove = 37.5;
    switch (record.mode) {
    case AttendanceModeType::PRESENT:
        return Loose::number(record.tempCheck) > feverAbove ? "Smiley_Sick" : "Smiley_Present";
    case AttendanceModeType::GONE_HOME:
        return "Smiley_Home";
    case AttendanceModeType::ABSENT:
        return "Smiley_Absent";
    default:
        return "Smiley_NotDone";
    }
}

} // namespace

QString StatusIcons::modeSmiley(const Attendance &record, bool isToday)
{
    return onDay(smileyOf(record), isToday);
}

QString StatusIcons::visualCheckButton(const Attendance &record, bool isToday)
{
    if (!record.visualCheck)
        return "Visual_Check_up";
    return onDay(record.visualCheckProblem() ? "Visual_CheckAlert" : "Visual_CheckDone", isToday);
}

QString StatusIcons::visualCheckIcon(const Attendance &record, bool isToday)
{
    const bool isDue = isToday && record.mode == AttendanceModeType::PRESENT;
    return record.visualCheck || isDue ? visualCheckButton(record, isToday) : "";
}
