#pragma once

#include "database/tables/People.h"
#include "events/Payloads.h"
#include "platform/SqlUnit.h"

#include <QHash>

#include <deque>
#include <unordered_map>

/// Merges a list of the server's logs into the table. One pass finds the rows that the list can concern; the rules then
/// run log by log against those, and write by row id.
class LogMerge
{
public:
    static SqlUnit merge(const AttendanceLogList &logs, People people);
    /// Removes these people's confirmed logs of the date that the list does not hold.
    static SqlUnit removeOthers(const AttendanceLogList &logs, const QString &date, People people);

private:
    /// What the rules need to know of a stored row.
    struct Row
    {
        qint64 id;
        int serverId;
        int status;
        int childId;
        int staffId;
        int teacherId;
        Text action;
        /// Where the log waits among the new ones, until it is stored.
        std::optional<size_t> newLog;
    };

    LogMerge(SqlSession &db, People people) : m_db(db), m_people(people) {}

    void findConcernedRows(const std::vector<SqlValues> &logs);
    Row &remember(Row row);
    bool hasSameOwner(const Row &row, const SqlValues &log) const;
    void confirmPendingCopy(const SqlValues &log);
    void refreshPhotos(const SqlValues &log);
    void insertIfNew(const SqlValues &log);
    void storeNewLogs();

    SqlSession &m_db;
    People m_people;
    std::deque<Row> m_rows;
    /// A row that is confirmed also stays under its former id, so a match has to be checked.
    std::unordered_map<int, std::vector<Row *>> m_byServerId;
    QHash<QString, std::vector<Row *>> m_byReferenceCode;
    /// Of the list, as it is, unless its photos were refreshed by a later entry.
    std::vector<const SqlValues *> m_newLogs;
    std::deque<SqlValues> m_refreshedLogs;
    /// The pending copies that the list confirms: their row ids and new values.
    std::vector<std::pair<SqlValue, SqlValues>> m_confirmations;
};
