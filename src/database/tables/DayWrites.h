#pragma once

#include "database/tables/People.h"
#include "events/Payloads.h"
#include "platform/SqlUnit.h"

/// Writing day rows. No constraint keeps a person to one row a day, so only these functions add rows.
namespace DayWrites {

/// Which columns of a row a save sets.
enum class Columns { All, AllButCardAndUsername, ModeAndClasses };

/// Overwrites each person's row of the date, or adds it.
SqlUnit save(const AttendanceList &list, const QString &date, People people, Columns columns = Columns::All);
/// As save(), but leaves the card number and the user name alone.
SqlUnit saveOneChild(const Attendance &child, const QString &date);
/// Overwrites the person's row of the date, if there is one.
SqlUnit overwrite(const Attendance &person, const QString &date, People people);
SqlUnit removeOtherChildren(const AttendanceList &children);
/// Sets the columns on the person's rows of the date.
void updateRowsOf(SqlSession &db, People people, const SqlValues &columns, const SqlValue &person,
                  const SqlValue &date);

/// These two write blank rows for the date and give them.
SqlUnit blankFromOtherDays(const QString &date, People people);
SqlUnit blankFromLogin(const QString &date, People people);

} // namespace DayWrites
