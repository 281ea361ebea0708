#pragma once

#include "database/tables/People.h"
#include "platform/SqlSession.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

/// What the logs say about the people of some day rows, read in one pass over the table and without photos.
class DayLogs
{
public:
    enum class Latest { ByTime, Stored };

    struct Query
    {
        People people;
        /// None when only the pending counts are wanted.
        std::optional<QString> date;
        bool countsPending = false;
        Latest latest = Latest::ByTime;
    };

    /// Each row holds its person's id in the day column of the people; a row whose id is not a whole number has no
    /// logs, as no log's person equals it.
    DayLogs(SqlSession &db, const SqlRows &dayRows, const Query &query);
    /// The people whose ids lie between the lowest and the highest of the pair.
    DayLogs(SqlSession &db, std::pair<qint64, qint64> persons, const Query &query);

    /// The value of the person's latest log of that action, within the session if one is given; null without one.
    /// Only the logs stored last are read with their sessions.
    QJsonValue latestValue(qint64 person, const char *action, std::optional<int> session = {}) const;
    /// The value of the person's latest mode log that records a mode; null without one.
    QJsonValue latestMode(qint64 person) const;
    /// The greatest date-time of the person's logs of the day; null without one. Only with the logs stored last.
    QJsonValue lastChange(qint64 person) const;
    /// Of all dates.
    int pendingCount(qint64 person) const;

    /// The person's id, when it is a whole number, as a log's person may equal it.
    static std::optional<qint64> personOf(const QJsonValue &id);
    /// The lowest and the highest of the rows' person ids that are whole numbers, as idOf gives them; none without one.
    template <class Rows, class IdOf>
    static std::optional<std::pair<qint64, qint64>> rangeOf(const Rows &rows, const IdOf &idOf)
    {
        std::optional<std::pair<qint64, qint64>> range;
        for (const auto &row : rows) {
            if (const std::optional<qint64> person = personOf(idOf(row)))
                range = range ? std::pair(std::min(range->first, *person), std::max(range->second, *person))
                              : std::pair(*person, *person);
        }
        return range;
    }

private:
    /// The date-time as SQLite orders it: by its kind first, then by its value. Most are short texts, kept in place.
    struct Time
    {
        SqlCursor::Kind kind = SqlCursor::Kind::Null;
        double number = 0;
        std::array<char, 24> text{};
        qsizetype length = 0;
        QByteArray longText;

        QByteArrayView bytes() const { return longText.isNull() ? QByteArrayView(text.data(), length) : longText; }
    };

    /// A short plain text is kept in place, and made a value only when it is asked for; any other value is made at
    /// once.
    struct Remark
    {
        std::array<char, 24> text{};
        qsizetype length = -1;
        QJsonValue other;

        QJsonValue value() const { return length < 0 ? other : QJsonValue(QLatin1StringView(text.data(), length)); }
    };

    struct Log
    {
        qint64 id = 0;
        std::string action;
        Remark remark;
        QJsonValue session;
        QJsonValue dateTime;
        Time time;
    };

    struct Person
    {
        int pendingCount = 0;
        /// The latest log first.
        std::vector<Log> logs;
    };

    void read(SqlSession &db, qint64 lowest, qint64 highest, const Query &query);
    static bool isLater(const Log &one, const Log &other, Latest latest);
    const std::vector<Log> &logsOf(qint64 person) const;

    QHash<qint64, Person> m_people;
};
