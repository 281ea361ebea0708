#pragma once

#include "platform/SqlSession.h"

/// Tables of this connection alone that lead the reads to a day's rows, to the logs that wait for the server and to
/// the logs of some server ids, where the files have no index and every other way is a pass over a whole table. They
/// live in the connection's temporary database, are never written to a file, and go when the connection closes.
///
/// Temporary triggers on the day rows and the logs keep them in step from the moment they are made, inside the same
/// transactions, so that a roll-back undoes both. A batch of new rows is taken in at once after it went in, while the
/// triggers on new rows stand aside. They only ever name too many rows, never too few: a read through
/// them still tests every condition of its own. The rows that were there before are taken in steps, and until the
/// last step, each read takes the long way.
namespace Lookups {

/// Makes the tables and their triggers, unless they are there already.
void begin(SqlSession &db);
/// Takes in at most this many more row ids. True when nothing is left to take in, also when nothing was begun.
bool fillStep(SqlSession &db, int rowIds);
/// Removes the tables and their triggers, so that the reads take the long way and the writes pay nothing for them.
void drop(SqlSession &db);
/// Begins when needed and allowed, and fills a step. When either fails, as on a full disk, it drops what there is, so
/// that the reads take the long way from then on. True when nothing is left to do, also when the lookups were dropped.
bool advance(SqlSession &db, int rowIds, bool mayBegin = true);
/// Drops the lookups, so that a write that ran out of room can run without their upkeep. True when there were any.
bool giveWay(SqlSession &db);

/// Adds the rows to "main.<table>", one of the tables found by date, as SqlSession::insertAll() does. Meanwhile the
/// triggers stand aside, and afterwards the lookups take in all the new rows at once.
void insertAll(SqlSession &db, const char *table, const std::vector<SqlValues> &rows);
/// The same, with the columns of each row but those left out.
void insertAll(SqlSession &db, const char *table, const std::vector<const SqlValues *> &rows,
               std::span<const std::string_view> leftOut = {});

bool isComplete(SqlSession &db);

// The sets of row ids that the lookups lead to. Each names too many rows rather than too few.

/// The rows of "main.<table>" whose date is the parameter of that name. The table is one of attendance_log,
/// attendance and attendance_teacher.
/// A further test of those rows, whose columns it names without a table, spares the statement a look at the others.
QString onDate(const char *table, const char *dateParameter = ":date", const QString &alsoTest = {});
/// The spans of rows of each date of "main.<table>", as "s" with the columns date, first and last: the rows of a date
/// lie among the ids from first to last of its spans, and a row may lie in more than one.
QString spansOf(const char *table);
/// The logs whose status is 0.
QString unconfirmed();
/// The logs whose server id, between the two parameters, passes the test, which names it "x.attlog_id".
QString withServerIds(const QString &test, const QString &lowest, const QString &highest);

/// The condition "AND id IN" the union of the sets, or nothing while the lookups are incomplete. The statement must
/// hold every condition of its own without it.
QString narrowTo(SqlSession &db, const QStringList &idSets);

/// Whether a row of "main.attendance", of any date, holds a child id that "temp.listed" lacks, or when that is empty,
/// whether there is any row. Without the lookups, always true.
bool hasChildrenNotListed(SqlSession &db);

} // namespace Lookups
