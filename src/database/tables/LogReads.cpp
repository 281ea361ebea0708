/*
 * Builds the SELECTs on the logs as units that do nothing until they are run on a session. Where a
 * set of the lookups fits, the statement is narrowed to its ids at run time, because only then is
 * it known whether the lookups are complete. Each statement keeps its own conditions, so without
 * the lookups it finds the same rows by a longer way.
 */
#include "database/tables/LogReads.h"

#include "database/tables/LogColumns.h"
#include "database/tables/Lookups.h"

namespace {

/// The lookups may lead the statement to its rows, as the clauses that come after them do not touch.
SqlUnit logsWhere(const QString &condition, const QStringList &lookedUp, const QString &rest = {},
                  const SqlValues &values = {})
{
    return [=](SqlSession &db) {
        return db.run("SELECT * FROM main.attendance_log WHERE " + condition + Lookups::narrowTo(db, lookedUp) + ' '
                          + rest,
                      values);
    };
}

} // namespace

SqlUnit LogReads::ofPerson(const QString &date, People people, int person)
{
    return logsWhere(people.logsOfPerson() + " AND date = :date", {Lookups::onDate("attendance_log")},
                     "ORDER BY datetime DESC, id DESC", {{"person", person}, {"date", date}});
}

SqlUnit LogReads::pending()
{
    return logsWhere(IS_PENDING, {Lookups::unconfirmed()}, "ORDER BY id");
}

SqlUnit LogReads::byId(int id, bool isServerId)
{
    if (!isServerId)
        return logsWhere("id = :id", {}, {}, {{"id", id}});
    // The id is both bounds, so for 5000 only blocks with lowest <= 5000 <= highest are searched.
    return logsWhere("attlog_id = :id", {Lookups::withServerIds("x.attlog_id = :id", ":id", ":id")}, "LIMIT 1",
                     {{"id", id}});
}

// Pending logs are the young ones, so the search starts at the end.
SqlUnit LogReads::anyPending()
{
    return [](SqlSession &db) {
        // The inner SELECT is NULL when nothing is pending, so one row comes back either way, with
        // 0 or 1.
        return db.run(QString("SELECT (SELECT id FROM main.attendance_log WHERE %1 %2 ORDER BY id DESC LIMIT 1) "
                              "IS NOT NULL AS value")
                          .arg(IS_PENDING, Lookups::narrowTo(db, {Lookups::unconfirmed()})));
    };
}

SqlUnit LogReads::latestDateTime(const QString &date)
{
    return [date](SqlSession &db) {
        // A date without logs still gives one row, with NULL.
        return db.run("SELECT MAX(datetime) AS value FROM main.attendance_log WHERE date = :date"
                          + Lookups::narrowTo(db, {Lookups::onDate("attendance_log")}),
                      {{"date", date}});
    };
}

SqlUnit LogReads::largestId()
{
    return {"SELECT MAX(id) AS value FROM main.attendance_log", {}};
}
