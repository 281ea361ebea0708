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
    if (latest == Latest::ByTime) {
        const Time &a = one.time;
        const Time &b = other.time;
        if (a.kind != b.kind)
            return a.kind > b.kind;
        if (a.kind == SqlCursor::Kind::Number && a.number != b.number)
            return a.number > b.number;
        if (a.kind >= SqlCursor::Kind::Text && a.bytes() != b.bytes()) {
            const int order = memcmp(a.bytes().data(), b.bytes().data(),
                                     size_t(std::min(a.bytes().size(), b.bytes().size())));
            return order != 0 ? order > 0 : a.bytes().size() > b.bytes().size();
        }
    }
    return one.id > other.id;
}

DayLogs::DayLogs(SqlSession &db, const SqlRows &dayRows, const Query &query)
{
    if (dayRows.empty())
        return;
    const auto personOf = [&](const QJsonObject &row) { return row[QLatin1String(query.people.dayColumn)].toInt(); };
    const auto [lowest, highest] = std::ranges::minmax(dayRows, {}, personOf);
    read(db, personOf(lowest), personOf(highest), query);
}

DayLogs::DayLogs(SqlSession &db, std::pair<int, int> persons, const Query &query)
{
    read(db, persons.first, persons.second, query);
}

void DayLogs::read(SqlSession &db, int lowest, int highest, const Query &query)
{
    const SqlValues values{{"date", query.date}, {"lowest", lowest}, {"highest", highest}};

    const bool isByTime = query.latest == Latest::ByTime;
    // A pending log of the day is named by both the day and the pending logs; other logs named twice are found
    // next to each other once in order.
    QSet<qint64> pendingSeen;
    m_people.reserve(std::clamp(highest - lowest + 1, 1, 1 << 12));
    db.each(selectLogs(db, query), values, [&](const SqlCursor &log) {
        const qint64 id = log.integer(ID);
        const bool isPending = log.integer(IS_PENDING_LOG) == 1;
        if (isPending && pendingSeen.contains(id))
            return;
        if (isPending)
            pendingSeen.insert(id);
        Person &person = m_people[int(log.integer(PERSON))];
        person.pendingCount += isPending;
        if (log.integer(IS_OF_DAY) != 1)
            return;
        const QByteArrayView action = log.bytes(ACTION);
        // A person has a few logs a day.
        if (person.logs.empty())
            person.logs.reserve(8);
        Log &added = person.logs.emplace_back();
        added.id = id;
        added.action.assign(action.data(), size_t(action.size()));
        added.remark = log.value(REMARK);
        if (!isByTime) {
            added.session = log.value(SESSION);
            added.dateTime = log.value(DATE_TIME);
            return;
        }
        Time &time = added.time;
        time.kind = log.kind(DATE_TIME);
        if (time.kind == SqlCursor::Kind::Number) {
            time.number = log.number(DATE_TIME);
        } else if (const QByteArrayView text = log.bytes(DATE_TIME); text.size() <= qsizetype(time.text.size())) {
            std::copy(text.begin(), text.end(), time.text.begin());
            time.length = text.size();
        } else {
            time.longText = text.toByteArray();
        }
    });
    for (Person &person : m_people) {
        std::ranges::sort(person.logs, [&](const Log &a, const Log &b) { return isLater(a, b, query.latest); });
        const auto repeated = std::ranges::unique(person.logs, {}, &Log::id);
        person.logs.erase(repeated.begin(), repeated.end());
    }
}

const std::vector<DayLogs::Log> &DayLogs::logsOf(int person) const
{
    static const std::vector<Log> none;
    const auto found = m_people.constFind(person);
    return found == m_people.cend() ? none : found->logs;
}

int DayLogs::pendingCount(int person) const
{
    const auto found = m_people.constFind(person);
    return found == m_people.cend() ? 0 : found->pendingCount;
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
