#include "database/tables/LogReads.h"

#include "database/tables/LogColumns.h"

namespace {

SqlUnit logsWhere(const QString &clauses, SqlValues values = {})
{
    return {"SELECT * FROM main.attendance_log WHERE " + clauses, std::move(values)};
}

} // namespace

SqlUnit LogReads::ofPerson(const QString &date, People people, int person)
{
    return logsWhere(people.logsOfPerson() + " AND date = :date ORDER BY datetime DESC, id DESC",
                     {{"person", person}, {"date", date}});
}

SqlUnit LogReads::pending()
{
    return logsWhere(QString(IS_PENDING) + " ORDER BY id");
}

SqlUnit LogReads::byId(int id, bool isServerId)
{
    return logsWhere(isServerId ? "attlog_id = :id LIMIT 1" : "id = :id", {{"id", id}});
}

// Pending logs are the young ones, so the search starts at the end.
SqlUnit LogReads::anyPending()
{
    return {
        QString("SELECT (SELECT id FROM main.attendance_log WHERE %1 ORDER BY id DESC LIMIT 1) IS NOT NULL AS value")
            .arg(IS_PENDING),
        {}};
}

SqlUnit LogReads::latestDateTime(const QString &date)
{
    return {"SELECT MAX(datetime) AS value FROM main.attendance_log WHERE date = :date", {{"date", date}}};
}

SqlUnit LogReads::largestId()
{
    return {"SELECT MAX(id) AS value FROM main.attendance_log", {}};
}
