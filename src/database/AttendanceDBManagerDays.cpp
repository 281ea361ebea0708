// The day rows of AttendanceDBManager.
#include "core/DateTimeManager.h"
#include "database/AttendanceDBManager.h"
#include "database/Parsers.h"
#include "database/tables/Clearing.h"
#include "database/tables/DayReads.h"
#include "database/tables/DayWrites.h"
#include "models/vo/Attendance.h"

namespace {

constexpr auto DETAILS = SQLDataEvent::GET_DETAILS_COMPLETE;

// The staff flag is bound here, so the one row parser Attendance::parseDB serves both children and
// staff.
auto listOf(People people)
{
    return Parsers::list(&Attendance::parseDB, people.isStaff);
}

auto oneOf(People people)
{
    return Parsers::first(&Attendance::parseDB, people.isStaff);
}

} // namespace

// Only std::nullopt is skipped. An empty list still goes to DayWrites::save.
void AttendanceDBManager::saveDetails(const std::optional<AttendanceList> &children, const QString &date)
{
    if (children)
        write(DayWrites::save(*children, date, CHILDREN));
}

void AttendanceDBManager::saveTeacherAttendanceDetails(const std::optional<AttendanceList> &staff, const QString &date)
{
    if (staff)
        write(DayWrites::save(*staff, date, STAFF));
}

// It completes a deletion, and like that it must not be undone by somebody else's roll-back.
void AttendanceDBManager::updateDetails(const Attendance &attendance, const QString &date, bool isStaff)
{
    await(conn().writeAlone(DayWrites::overwrite(attendance, date, People::of(isStaff))));
}

// The date is left unnamed because it plays no part: the removal is not confined to a day. As in
// saveDetails, an empty list is still passed on and is not taken for a missing one.
void AttendanceDBManager::removeAttendanceNotInLists(const std::optional<AttendanceList> &children, const QString &)
{
    if (children)
        write(DayWrites::removeOtherChildren(*children));
}

void AttendanceDBManager::setDefaultChildDataFromPreviousAttendance(const QString &date)
{
    writeBlankRows(DayWrites::blankFromOtherDays(date, CHILDREN), false);
}

void AttendanceDBManager::setDefaultChildDataFromRecord(const QString &date)
{
    writeBlankRows(DayWrites::blankFromLogin(date, CHILDREN), false);
}

void AttendanceDBManager::setDefaultTeacherDataFromPreviousAttendance(const QString &date)
{
    writeBlankRows(DayWrites::blankFromOtherDays(date, STAFF), true);
}

void AttendanceDBManager::setDefaultTeacherDataFromRecord(const QString &date)
{
    writeBlankRows(DayWrites::blankFromLogin(date, STAFF), true);
}

// The write's own result brings back the rows, so the answer needs no second read. A unit that
// returns no rows raises GET_DETAILS_COMPLETE without data, and a failed one raises the same type
// with hasFailed set, because no failure type is given.
void AttendanceDBManager::writeBlankRows(SqlUnit unit, bool isStaff)
{
    await(conn().writeAlone(std::move(unit), answer(DETAILS, listOf(People::of(isStaff)))));
}

void AttendanceDBManager::saveDetail(const Attendance &child, const QString &date)
{
    write(DayWrites::saveOneChild(child, date));
}

// A missing list counts as an empty inbox here: std::nullopt and an empty list both clear the day,
// whereas saveDetails leaves the rows alone on std::nullopt.
void AttendanceDBManager::updateInbox(const std::optional<AttendanceList> &children, const QString &date)
{
    if (children && !children->empty())
        saveInbox(*children, date);
    else
        clearInbox(date);
}

// The column choice is all that sets this apart from saveDetails, which leaves it at its default.
void AttendanceDBManager::saveInbox(const AttendanceList &children, const QString &date)
{
    write(DayWrites::save(children, date, CHILDREN, DayWrites::Columns::ModeAndClasses));
}

// Whole rows go, card numbers and class ids included, for every child with a row on that date.
void AttendanceDBManager::clearInbox(const QString &date)
{
    write({"DELETE FROM main.attendance WHERE date = :date", {{"date", date}}});
}

void AttendanceDBManager::markAsUpdated(const Attendance &child)
{
    // The clock is read once, so that the time stamp and the day key agree. With two readings
    // around midnight, a change stamped 23:59:59 could be looked up under the next day's key. A
    // child without a row today gets none, since an UPDATE adds nothing.
    const QDateTime now = DateTimeManager::now();
    write({"UPDATE main.attendance SET mode = :mode, last_updated = :now WHERE child_id = :child AND date = :date",
           {{"mode", child.mode},
            {"now", DateTimeManager::getFormattedDateTimeDashed(now)},
            {"child", child.childId},
            {"date", DateTimeManager::getFormattedDate(now)}}});
}

// Only the given day's row changes; the child's rows of other dates keep the number they had.
void AttendanceDBManager::updateChildCardNumber(int childId, const QString &cardNumber, const QString &date)
{
    write({"UPDATE main.attendance SET cardNumber = :card WHERE child_id = :child AND date = :date",
           {{"card", cardNumber}, {"child", childId}, {"date", date}}});
}

void AttendanceDBManager::flushAttendanceDataToRefresh()
{
    write(Clearing::serverCopies(std::nullopt));
}

void AttendanceDBManager::flushAttendanceDataFromPreviousDates(const QString &date)
{
    write(Clearing::serverCopies(date));
}

// DayReads hands over work that builds the list on the database thread, hence readMade and no
// parser. The staff list is a plain query instead, whose rows are parsed when the answer comes.
void AttendanceDBManager::getDetails(const QString &date, const Text &childIds, int classId, bool withPendingCount)
{
    readMade(DayReads::childrenOfClass(date, classId, childIds, withPendingCount), DETAILS);
}

void AttendanceDBManager::getDetailsByLimit(int limit, const QString &date)
{
    // This is the one day read with a failure type of its own. The others raise their usual type
    // on a failure, and a listener must look at hasFailed.
    readMade(DayReads::recentChildren(date, limit), DETAILS, SQLDataEvent::GET_DATA_COMPLETE_FAILED);
}

void AttendanceDBManager::getAllAttendanceRecords(const QString &date, bool withPendingCount)
{
    readMade(DayReads::allChildren(date, withPendingCount), DETAILS);
}

void AttendanceDBManager::getStaffAttendance(const QString &date, bool withPendingCount)
{
    read(DayReads::allStaff(date, withPendingCount), DETAILS, listOf(STAFF));
}

void AttendanceDBManager::getChildDetails(const QString &date, int childId)
{
    // The column is a name written out in this code, here and in the two lookups below, and never
    // a caller's text. Only the value comes from outside.
    readMade(DayReads::childWhere(date, "child_id", childId), DETAILS);
}

void AttendanceDBManager::getChildDetailsByUsername(const QString &date, const QString &username)
{
    readMade(DayReads::childWhere(date, "username", username), DETAILS);
}

void AttendanceDBManager::getChildByCardNumber(const QString &date, const QString &cardNumber)
{
    readMade(DayReads::childWhere(date, "cardNumber", cardNumber), DETAILS);
}

void AttendanceDBManager::getTeacherDetails(const QString &date, int staffId)
{
    read(DayReads::staffMember(date, staffId), DETAILS, oneOf(STAFF));
}

// The time of day is dropped: 08:15 and 17:40 on one date ask for the same day key. The row goes
// through parseLocalAttendance, not the parseDB that the other day reads use.
void AttendanceDBManager::getCurrentLatestAttendanceDataLocally(int childId, const QDateTime &date)
{
    read(DayReads::latestState(DateTimeManager::getFormattedDate(date), CHILDREN, childId),
         SQLDataEvent::GET_DATA_COMPLETE, Parsers::first(&Attendance::parseLocalAttendance, false));
}

void AttendanceDBManager::getCurrentTeacherLatestAttendanceDataLocally(int staffId, const QDateTime &date)
{
    read(DayReads::latestState(DateTimeManager::getFormattedDate(date), STAFF, staffId),
         SQLDataEvent::GET_DATA_COMPLETE, Parsers::first(&Attendance::parseLocalAttendance, true));
}

void AttendanceDBManager::getNextChild(const Text &childIds, int classId, const QString &date)
{
    // When no child is left, the event still comes, but without data.
    read(DayReads::nextChild(date, classId, childIds), SQLDataEvent::GET_NEXT_CHILD, oneOf(CHILDREN));
}

void AttendanceDBManager::getTotalUnCheck(int classId)
{
    // The parser may take rows.front() unchecked, because answer() calls a parser only when at
    // least one row came back.
    read(DayReads::unmarkedCount(DateTimeManager::today(), classId), SQLDataEvent::GET_TOTAL_UNCHECK_COMPLETE,
         [](const SqlRows &rows) { return rows.front()["count"].toInt(); });
}

void AttendanceDBManager::getChildClassId(int childId)
{
    // The row may be from any date, as the condition names only the child. "|3||7|" becomes
    // ",3,,7," and then the list "3", "7", with the empty parts skipped. A child whose row names
    // no class gives an empty list, while a child without a row gives no data.
    read({"SELECT classIds FROM main.attendance WHERE child_id = :child LIMIT 1", {{"child", childId}}},
         SQLDataEvent::DATA_COMPLETE, [](const SqlRows &rows) {
             // The bars also part the ids: only dropping them would turn "|3||7|" into the class 37.
             return rows.front()["classIds"].toString().replace('|', ',').split(',', Qt::SkipEmptyParts);
         });
}
