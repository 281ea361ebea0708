#include "database/tables/DayLogs.h"

#include "core/LooseValue.h"
#include "database/tables/LogColumns.h"
#include "database/tables/Lookups.h"
#include "models/vo/AttendanceLog.h"
#include "models/vo/AttendanceModeType.h"

#include <QSet>

namespace {

constexpr auto LOG_KEYS = "x.id, x.child_id, x.staff_id, x.action, x.remark, x.session, x.datetime, x.date, "
                          "x.attlog_id, x.status";

/// Where the logs are read from: the whole table, or what the lookups lead to. The lookups may name a row twice.
QString sourceOf(SqlSession &db, const DayLogs::Query &query)
{
    if (!Lookups::isComplete(db))
        return "main.attendance_log";
    QStringList parts;
    if (query.date) {
        parts.append(QString("SELECT %1 FROM temp.attendance_log_dates s CROSS JOIN main.attendance_log x "
                             "ON x.id BETWEEN s.first AND s.last WHERE s.date = :date")
                         .arg(LOG_KEYS));
    }
    if (query.countsPending) {
        parts.append(QString("SELECT %1 FROM temp.unconfirmed_logs u CROSS JOIN main.attendance_log x ON x.id = u.id")
                         .arg(LOG_KEYS));
    }
    return '(' + parts.join(" UNION ALL ") + ')';
}

// The id comes early in a stored row, so testing it first spares a read for a few people most of the decoding. The
// session and the date-time matter only to the logs stored last.
QString selectLogs(SqlSession &db, const DayLogs::Query &query)
{
    const QString wanted = query.countsPending ? QString("(date = :date OR %1)").arg(IS_PENDING) : "date = :date";
    const bool isByTime = query.latest == DayLogs::Latest::ByTime;
    return QString(R"(
        SELECT id, %1 AS person, action, remark, %2 date = :date AS isOfDay, %3 AS isPending
        FROM %4 WHERE %5 %1 BETWEEN :lowest AND :highest AND %6 ORDER BY %7 id DESC)")
        .arg(query.people.logColumn, isByTime ? "" : "session, datetime,", IS_PENDING, sourceOf(db, query),
             query.people.isStaff ? "child_id = 0 AND" : "", wanted, isByTime ? "datetime DESC," : "");
}

} // namespace

DayLogs::DayLogs(SqlSession &db, const SqlRows &dayRows, const Query &query)
{
    if (dayRows.empty())
        return;
    const auto personOf = [&](const QJsonObject &row) { return row[QLatin1String(query.people.dayColumn)].toInt(); };
    const auto [lowest, highest] = std::ranges::minmax(dayRows, {}, personOf);
    const SqlValues values{{"date", query.date}, {"lowest", personOf(lowest)}, {"highest", personOf(highest)}};

    QSet<qint64> seen;
    for (const QJsonObject &log : db.run(selectLogs(db, query), values)) {
        if (const qint64 id = log["id"].toInteger(); !seen.contains(id))
            seen.insert(id);
        else
            continue;
        const int person = log["person"].toInt();
        if (log["isOfDay"].toInt() == 1)
            m_logs[person].append(log);
        m_pendingCounts[person] += log["isPending"].toInt();
    }
}

QJsonValue DayLogs::latestValue(int person, const char *action, std::optional<int> session) const
{
    const QJsonValue wanted(QLatin1StringView{action});
    for (const QJsonObject &log : m_logs.value(person)) {
        if (log["action"] == wanted && (!session || log["session"] == *session))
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
