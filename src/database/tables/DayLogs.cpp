#include "database/tables/DayLogs.h"

#include "database/tables/LogColumns.h"
#include "database/tables/Lookups.h"

namespace {

// The id comes early in a stored row, so testing it first spares a read for a few people most of the decoding.
QString selectLogs(SqlSession &db, const DayLogs::Query &query)
{
    const QString wanted = query.countsPending ? QString("(date = :date OR %1)").arg(IS_PENDING) : "date = :date";
    QStringList lookedUp;
    if (query.date)
        lookedUp.append(Lookups::onDate("attendance_log"));
    if (query.countsPending)
        lookedUp.append(Lookups::unconfirmed());
    return QString(R"(
        SELECT %1 AS person, action, remark, session, datetime, date = :date AS isOfDay, %2 AS isPending
        FROM main.attendance_log WHERE %3 %1 BETWEEN :lowest AND :highest AND %4 %6 ORDER BY %5 id DESC)")
        .arg(query.people.logColumn, IS_PENDING, query.people.isStaff ? "child_id = 0 AND" : "", wanted,
             query.latest == DayLogs::Latest::ByTime ? "datetime DESC," : "", Lookups::narrowTo(db, lookedUp));
}

} // namespace

DayLogs::DayLogs(SqlSession &db, const SqlRows &dayRows, const Query &query)
{
    if (dayRows.empty())
        return;
    const auto personOf = [&](const QJsonObject &row) { return row[QLatin1String(query.people.dayColumn)].toInt(); };
    const auto [lowest, highest] = std::ranges::minmax(dayRows, {}, personOf);
    const SqlValues values{{"date", query.date}, {"lowest", personOf(lowest)}, {"highest", personOf(highest)}};

    for (const QJsonObject &log : db.run(selectLogs(db, query), values)) {
        const int person = log["person"].toInt();
        if (log["isOfDay"].toInt() == 1)
            m_logs[person].append(log);
        m_pendingCounts[person] += log["isPending"].toInt();
    }
}

QJsonValue DayLogs::latestValue(int person, const char *action, std::optional<int> session) const
{
    for (const QJsonObject &log : m_logs.value(person)) {
        if (log["action"] == action && (!session || log["session"] == *session))
            return log["remark"];
    }
    return {};
}

QJsonValue DayLogs::lastChange(int person) const
{
    QJsonValue last;
    for (const QJsonObject &log : m_logs.value(person)) {
        if (last.isNull() || log["datetime"].toString() > last.toString())
            last = log["datetime"];
    }
    return last;
}
