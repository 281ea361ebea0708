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
// session matters only to the logs stored last. The few logs of each person are put in order here, which spares
// sorting them all.
QString selectLogs(SqlSession &db, const DayLogs::Query &query)
{
    const QString wanted = query.countsPending ? QString("(date = :date OR %1)").arg(IS_PENDING) : "date = :date";
    const bool isByTime = query.latest == DayLogs::Latest::ByTime;
    return QString(R"(
        SELECT id, %1 AS person, action, remark, %2, datetime, date = :date AS isOfDay, %3 AS isPending
        FROM %4 WHERE %5 %1 BETWEEN :lowest AND :highest AND %6)")
        .arg(query.people.logColumn, isByTime ? "NULL" : "session", IS_PENDING, sourceOf(db, query),
             query.people.isStaff ? "child_id = 0 AND" : "", wanted);
}

enum Column { ID, PERSON, ACTION, REMARK, SESSION, DATE_TIME, IS_OF_DAY, IS_PENDING_LOG };

} // namespace

// As ORDER BY datetime DESC, id DESC would have it, or id DESC alone.
bool DayLogs::isLater(const Log &one, const Log &other, Latest latest)
{
    if (latest == Latest::ByTime && one.kind != other.kind)
        return one.kind > other.kind;
    if (latest == Latest::ByTime && one.kind == SqlCursor::Kind::Number && one.number != other.number)
        return one.number > other.number;
    if (latest == Latest::ByTime && one.kind >= SqlCursor::Kind::Text && one.bytes != other.bytes) {
        const QByteArrayView a(one.bytes);
        const QByteArrayView b(other.bytes);
        const int order = memcmp(a.data(), b.data(), size_t(std::min(a.size(), b.size())));
        return order != 0 ? order > 0 : a.size() > b.size();
    }
    return one.id > other.id;
}

DayLogs::DayLogs(SqlSession &db, const SqlRows &dayRows, const Query &query)
{
    if (dayRows.empty())
        return;
    const auto personOf = [&](const QJsonObject &row) { return row[QLatin1String(query.people.dayColumn)].toInt(); };
    const auto [lowest, highest] = std::ranges::minmax(dayRows, {}, personOf);
    const SqlValues values{{"date", query.date}, {"lowest", personOf(lowest)}, {"highest", personOf(highest)}};

    const bool isByTime = query.latest == Latest::ByTime;
    QSet<qint64> seen;
    db.each(selectLogs(db, query), values, [&](const SqlCursor &log) {
        if (const qint64 id = log.integer(ID); !seen.contains(id))
            seen.insert(id);
        else
            return;
        const int person = int(log.integer(PERSON));
        m_pendingCounts[person] += int(log.integer(IS_PENDING_LOG));
        if (log.integer(IS_OF_DAY) != 1)
            return;
        const QByteArrayView action = log.bytes(ACTION);
        m_logs[person].push_back({.id = log.integer(ID),
                                  .action = std::string(action.data(), size_t(action.size())),
                                  .remark = log.value(REMARK),
                                  .session = log.value(SESSION),
                                  .dateTime = isByTime ? QJsonValue() : log.value(DATE_TIME),
                                  .kind = log.kind(DATE_TIME),
                                  .number = isByTime ? log.number(DATE_TIME) : 0,
                                  .bytes = isByTime ? log.bytes(DATE_TIME).toByteArray() : QByteArray()});
    });
    for (std::vector<Log> &logs : m_logs)
        std::ranges::sort(logs, [&](const Log &one, const Log &other) { return isLater(one, other, query.latest); });
}

const std::vector<DayLogs::Log> &DayLogs::logsOf(int person) const
{
    static const std::vector<Log> none;
    const auto found = m_logs.constFind(person);
    return found == m_logs.cend() ? none : *found;
}

QJsonValue DayLogs::latestValue(int person, const char *action, std::optional<int> session) const
{
    for (const Log &log : logsOf(person)) {
        if (log.action == action && (!session || log.session == *session))
            return log.remark;
    }
    return {};
}

QJsonValue DayLogs::latestMode(int person) const
{
    for (const Log &log : logsOf(person)) {
        if (log.action == AttendanceLog::MODE && AttendanceModeType::ofLogValue(Loose::toText(log.remark)))
            return log.remark;
    }
    return {};
}

QJsonValue DayLogs::lastChange(int person) const
{
    QJsonValue last;
    for (const Log &log : logsOf(person)) {
        if (last.isNull() || log.dateTime.toString() > last.toString())
            last = log.dateTime;
    }
    return last;
}
