#include "database/tables/DayLogs.h"

#include "core/LooseValue.h"
#include "database/tables/LogColumns.h"
#include "models/vo/AttendanceLog.h"
#include "models/vo/AttendanceModeType.h"

namespace {

// The id comes early in a stored row, so testing it first spares a read for a few people most of the decoding.
QString selectLogs(const DayLogs::Query &query)
{
    const QString wanted = query.countsPending ? QString("(date = :date OR %1)").arg(IS_PENDING) : "date = :date";
    return QString(R"(
        SELECT %1 AS person, action, remark, session, datetime, date = :date AS isOfDay, %2 AS isPending
        FROM main.attendance_log WHERE %3 %1 BETWEEN :lowest AND :highest AND %4 ORDER BY %5 id DESC)")
        .arg(query.people.logColumn, IS_PENDING, query.people.isStaff ? "child_id = 0 AND" : "", wanted,
             query.latest == DayLogs::Latest::ByTime ? "datetime DESC," : "");
}

} // namespace

DayLogs::DayLogs(SqlSession &db, const SqlRows &dayRows, const Query &query)
{
    if (dayRows.empty())
        return;
    const auto personOf = [&](const QJsonObject &row) { return row[QLatin1String(query.people.dayColumn)].toInt(); };
    const auto [lowest, highest] = std::ranges::minmax(dayRows, {}, personOf);
    const SqlValues values{{"date", query.date}, {"lowest", personOf(lowest)}, {"highest", personOf(highest)}};

    for (const QJsonObject &log : db.run(selectLogs(query), values)) {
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

QJsonValue DayLogs::latestMode(int person) const
{
    for (const QJsonObject &log : m_logs.value(person)) {
        if (log["action"] == AttendanceLog::MODE && AttendanceModeType::ofLogValue(Loose::toText(log["remark"])))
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
