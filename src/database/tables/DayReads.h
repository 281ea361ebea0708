#pragma once

#include "database/tables/People.h"
#include "events/Payloads.h"
#include "platform/SqlUnit.h"

#include <any>

/// Reading day rows. Each read makes one pass over the day rows and at most one over the logs.
namespace DayReads {

/// Work that makes an answer's data itself; nothing when no row was found.
using Making = std::function<std::any(SqlSession &)>;

// Children, with the mode, temperature and visual check that the day's logs give, made into an AttendanceList
// (the one Attendance found, for childWhere) on the database thread, without rows of names in between.
Making childrenOfClass(const QString &date, int classId, const Text &onlyIds, bool withPendingCount);
Making allChildren(const QString &date, bool withPendingCount);
Making recentChildren(const QString &date, int limit);
Making childWhere(const QString &date, const char *column, const SqlValue &value);

// Rows as they are stored.
SqlUnit allStaff(const QString &date, bool withPendingCount);
SqlUnit staffMember(const QString &date, int staffId);
SqlUnit nextChild(const QString &date, int classId, const Text &exceptIds);
/// One row with the column "count".
SqlUnit unmarkedCount(const QString &date, int classId);

/// The person with the values of the logs stored last. For a child, only the mode is taken from the other session.
SqlUnit latestState(const QString &date, People people, int person);

} // namespace DayReads
