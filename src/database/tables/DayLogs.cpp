#include "database/tables/DayLogs.h"

#include "core/LooseValue.h"
#include "database/tables/Lookups.h"
#include "models/vo/AttendanceLog.h"
#include "models/vo/AttendanceModeType.h"

#include <QSet>

namespace {

// The id comes early in a stored row, so testing it first spares a read for a few people most of the decoding. The
// session matters only to the logs stored last. The few logs of each person are put in order here, which spares
// sorting them all. Through the lookups, the day's logs and the pending ones are read each by a statement of its own,
// and a log may come more than once.
QStringList selectLogs(SqlSession &db, const DayLogs::Query &query)
{
    const QString pending = "(x.attlog_id IS 0 AND x.status IS 0)";
    const QString wanted = query.countsPending ? QString("(x.date = :date OR %1)").arg(pending) : "x.date = :date";
    const bool isByTime = query.latest == DayLogs::Latest::ByTime;
    const auto select = [&](const QString &source, const QString &test) {
        return QString(R"(
            SELECT x.id, x.%1 AS person, x.action, x.remark, %2, x.datetime, x.date = :date AS isOfDay, %3 AS isPending
            FROM %4 WHERE %5 %6 x.%1 BETWEEN :lowest AND :highest AND %7)")
            .arg(query.people.logColumn, isByTime ? "NULL" : "x.session", pending, source, test,
                 query.people.isStaff ? "x.child_id = 0 AND" : "", wanted);
    };
    if (!Lookups::isComplete(db))
        return {select("main.attendance_log x", "")};
    QStringList statements;
    if (query.date) {
        statements.append(select("temp.attendance_log_dates s CROSS JOIN main.attendance_log x "
                                 "ON x.id BETWEEN s.first AND s.last",
                                 "s.date = :date AND"));
    }
    if (query.countsPending)
        statements.append(select("temp.unconfirmed_logs u CROSS JOIN main.attendance_log x ON x.id = u.id", ""));
    return statements;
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
            const int order =
                memcmp(a.bytes().data(), b.bytes().data(), size_t(std::min(a.bytes().size(), b.bytes().size())));
            return order != 0 ? order > 0 : a.bytes().size() > b.bytes().size();
        }
    }
    return one.id > other.id;
}

DayLogs::DayLogs(SqlSession &db, const SqlRows &dayRows, const Query &query)
{
    if (dayRows.empty())
        return;
    const auto range =
        rangeOf(dayRows, [&](const QJsonObject &row) { return row[QLatin1String(query.people.dayColumn)]; });
    if (range)
        read(db, range->first, range->second, query);
}

// A number that SQLite compares equal to a whole one, as 7.0 is to 7; no text, however it reads.
std::optional<qint64> DayLogs::personOf(const QJsonValue &id)
{
    const qint64 person = id.toInteger(0);
    return id.isDouble() && person == id.toInteger(1) ? std::optional(person) : std::nullopt;
}

DayLogs::DayLogs(SqlSession &db, std::pair<qint64, qint64> persons, const Query &query)
{
    read(db, persons.first, persons.second, query);
}

void DayLogs::read(SqlSession &db, qint64 lowest, qint64 highest, const Query &query)
{
    const SqlValues values{{"date", query.date}, {"lowest", lowest}, {"highest", highest}};

    const bool isByTime = query.latest == Latest::ByTime;
    // A pending log of the day is named by both the day and the pending logs; other logs named twice are found
    // next to each other once in order.
    QSet<qint64> pendingSeen;
    m_people.reserve(qsizetype(std::clamp<qint64>(highest - lowest + 1, 1, 1 << 12)));
    const auto take = [&](const SqlCursor &log) {
        // A log whose person is no whole number is nobody's, as no whole id equals it; within the range it would
        // pass for the person whose id it rounds to.
        const qint64 personId = log.integer(PERSON);
        if (log.number(PERSON) != double(personId))
            return;
        const qint64 id = log.integer(ID);
        const bool isPending = log.integer(IS_PENDING_LOG) == 1;
        if (isPending && pendingSeen.contains(id))
            return;
        if (isPending)
            pendingSeen.insert(id);
        Person &person = m_people[personId];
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
        if (const std::optional<QLatin1StringView> remark = log.ascii(REMARK);
            remark && remark->size() <= qsizetype(added.remark.text.size())) {
            std::ranges::copy(*remark, added.remark.text.begin());
            added.remark.length = remark->size();
        } else {
            added.remark.other = log.value(REMARK);
        }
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
    };
    for (const QString &statement : selectLogs(db, query))
        db.each(statement, values, take);
    for (Person &person : m_people) {
        std::ranges::sort(person.logs, [&](const Log &a, const Log &b) { return isLater(a, b, query.latest); });
        const auto isSame = [](const Log &a, const Log &b) { return a.id == b.id; };
        person.logs.erase(std::unique(person.logs.begin(), person.logs.end(), isSame), person.logs.end());
    }
}

const std::vector<DayLogs::Log> &DayLogs::logsOf(qint64 person) const
{
    static const std::vector<Log> none;
    const auto found = m_people.constFind(person);
    return found == m_people.cend() ? none : found->logs;
}

int DayLogs::pendingCount(qint64 person) const
{
    const auto found = m_people.constFind(person);
    return found == m_people.cend() ? 0 : found->pendingCount;
}

QJsonValue DayLogs::latestValue(qint64 person, const char *action, std::optional<int> session) const
{
    for (const Log &log : logsOf(person)) {
        if (log.action == action && (!session || log.session == *session))
            return log.remark.value();
    }
    return {};
}

QJsonValue DayLogs::latestMode(qint64 person) const
{
    for (const Log &log : logsOf(person)) {
        if (log.action != AttendanceLog::MODE)
            continue;
        if (const QJsonValue remark = log.remark.value(); AttendanceModeType::ofLogValue(Loose::toText(remark)))
            return remark;
    }
    return {};
}

QJsonValue DayLogs::lastChange(qint64 person) const
{
    QJsonValue last;
    for (const Log &log : logsOf(person)) {
        if (last.isNull() || log.dateTime.toString() > last.toString())
            last = log.dateTime;
    }
    return last;
}
