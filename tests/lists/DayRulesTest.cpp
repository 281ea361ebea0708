/*
 * The tests check two rules of the lists without starting the app: how ShownDay steps from day to
 * day, and which icons StatusIcons picks for a row. The time zones are given explicitly, so the
 * zone of the machine plays no part.
 */
#include "models/vo/Attendance.h"
#include "support/FoundationTest.h"
#include "views/ui/custom/ShownDay.h"
#include "views/ui/custom/StatusIcons.h"

#include <QTimeZone>

namespace {

using DayRules = FoundationTest;

TEST_F(DayRules, PagingMovesOneCalendarDayAcrossAClockChange)
{
    const QTimeZone london("Europe/London");
    const QDateTime afterShortDay({2024, 4, 1}, {0, 30}, london);
    EXPECT_EQ(ShownDay(afterShortDay).movedBy(-1), QDateTime({2024, 3, 31}, {0, 30}, london));
    // This day has 25 hours, so 24 hours on would be 23:30 on the same day.
    const QDateTime onLongDay({2024, 10, 27}, {0, 30}, london);
    EXPECT_EQ(ShownDay(onLongDay).movedBy(1), QDateTime({2024, 10, 28}, {0, 30}, london));

    // Here 8 September has no half past midnight.
    const QDateTime afterGap({2024, 9, 9}, {0, 30}, QTimeZone("America/Santiago"));
    // Only the date is compared, since the time of day cannot be kept.
    EXPECT_EQ(ShownDay(afterGap).movedBy(-1).date(), QDate(2024, 9, 8));
}

TEST_F(DayRules, TheIconsTellTheDay)
{
    // Fever starts above 37.5, and a text that is no number counts as none. A child at home stays
    // "Home" even with 39, and an unknown mode such as 7 reads as not done. A check still to be
    // made is shown only for a present child and only today.
    const struct
    {
        int mode;
        Text temperature;
        bool isChecked;
        bool isToday;
        const char *smiley;
        const char *check;
    } days[] = {
        {1, "37.5", false, true, "Smiley_Present_up", "Visual_Check_up"},
        {1, "37.6", true, true, "Smiley_Sick_up", "Visual_CheckDone_up"},
        {1, "hot", false, false, "Smiley_Present_down", ""},
        {2, "39", true, false, "Smiley_Home_down", "Visual_CheckDone_down"},
        {0, {}, false, true, "Smiley_Absent_up", ""},
        {7, {}, false, true, "Smiley_NotDone_up", ""},
    };
    for (const auto &day : days) {
        Attendance row;
        row.mode = day.mode;
        row.tempCheck = day.temperature;
        row.visualCheck = day.isChecked;
        EXPECT_EQ(StatusIcons::modeSmiley(row, day.isToday), day.smiley);
        EXPECT_EQ(StatusIcons::visualCheckIcon(row, day.isToday), day.check) << day.smiley;
    }
}

} // namespace
