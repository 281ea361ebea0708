#include "database/tables/LogMerge.h"

#include "core/LooseValue.h"
#include "core/Manager.h"
#include "database/tables/Listed.h"
#include "database/tables/LogColumns.h"
#include "database/tables/Lookups.h"
#include "models/vo/AttendanceLog.h"

SqlUnit LogMerge::merge(const AttendanceLogList &logs, People people)
{
    std::vector<SqlValues> rows = logColumns(logs);
    for (SqlValues &row : rows) {
        row["status"] = 1;
        if (people.isStaff)
            row["child_id"] = 0;
    }
    return [rows = std::move(rows), people](SqlSession &db) {
        if (rows.empty())
            return;
        LogMerge merge(db, people);
        merge.findConcernedRows(rows);
        for (const SqlValues &log : rows) {
            merge.confirmPendingCopy(log);
            merge.refreshPhotos(log);
            merge.insertIfNew(log);
        }
        merge.storeNewLogs();
    };
}

SqlUnit LogMerge::removeOthers(const AttendanceLogList &logs, const QString &date, People people)
{
    std::vector<SqlValue> kept{0};
    for (const AttendanceLogPtr &log : logs)
        kept.emplace_back(log->logid);
    return [kept = std::move(kept), date, people](SqlSession &db) {
        setListed(db, kept);
        const QString test = QString("%1 AND attlog_id NOT IN temp.listed").arg(people.logs);
        db.run(QString("DELETE FROM main.attendance_log WHERE %1 AND date = :date %2")
                   .arg(test, Lookups::narrowTo(db, {Lookups::onDate("attendance_log", ":date", test)})),
               {{"date", date}});
    };
}

void LogMerge::findConcernedRows(const std::vector<SqlValues> &logs)
{
    setListed(m_db, logs, "attlog_id");
    // The server's ids grow with time, so the cheap test against the lowest spares most rows the look-up.
    const QString lowest = "(SELECT MIN(value) FROM temp.listed)";
    const QString highest = "(SELECT MAX(value) FROM temp.listed)";
    const QString lookedUp = Lookups::narrowTo(
        m_db, {Lookups::unconfirmed(), Lookups::withServerIds("x.attlog_id IN temp.listed", lowest, highest)});
    // Only a pending row is matched by its action and reference code, so the others are read without them.
    const SqlRows rows = m_db.run(QString(R"(
        SELECT id, attlog_id, status, child_id, staff_id, teacher_id, IIF(status = 0, action, NULL) AS action,
               IIF(status = 0, referenceCode, NULL) AS referenceCode FROM main.attendance_log
        WHERE (status = 0 OR (attlog_id >= %1 AND attlog_id IN temp.listed)) %2)")
                                      .arg(lowest, lookedUp));
    for (const QJsonObject &stored : rows) {
        Row &row = remember({stored["id"].toInteger(), stored["attlog_id"].toInt(), stored["status"].toInt(),
                             stored["child_id"].toInt(), stored["staff_id"].toInt(), stored["teacher_id"].toInt(),
                             Loose::toText(stored["action"])});
        // An empty code matches nothing.
        if (const Text code = Loose::toText(stored["referenceCode"]); row.status == 0 && !Manager::isTextEmpty(code))
            m_byReferenceCode[*code].push_back(&row);
    }
}

LogMerge::Row &LogMerge::remember(Row row)
{
    Row &kept = m_rows.emplace_back(std::move(row));
    m_byServerId[kept.serverId].push_back(&kept);
    return kept;
}

// A server id names a log together with its child or, for the staff, with the teacher who recorded it. Where the
// server did not name that teacher, the staff member decides.
bool LogMerge::hasSameOwner(const Row &row, const SqlValues &log) const
{
    if (row.childId != log.at("child_id").toInt())
        return false;
    const int teacherId = log.at("teacher_id").toInt();
    if (!m_people.isStaff || row.teacherId == teacherId)
        return true;
    return (row.teacherId == 0 || teacherId == 0) && row.staffId == log.at("staff_id").toInt();
}

// The copy is still pending when the reply to its upload was lost. The authorised person and the photos are not
// compared, since the server gives those back in another form.
void LogMerge::confirmPendingCopy(const SqlValues &log)
{
    const Text code = log.at("referenceCode").toText();
    const auto found = code ? m_byReferenceCode.find(*code) : m_byReferenceCode.end();
    if (found == m_byReferenceCode.end())
        return;
    SqlValues columns = pick(log, {"attlog_id", "status", "date", "time", "datetime"});
    // What the server's copy lacks stays as it was recorded.
    columns.eraseIf([](const auto &column) { return Manager::isTextEmpty(column.second.toText()); });
    if (!m_people.isStaff && log.at("session").toInt() > 0)
        columns["session"] = log.at("session");

    for (Row *row : *found) {
        const bool isSamePerson =
            hasSameOwner(*row, log) && (!m_people.isStaff || row->staffId == log.at("staff_id").toInt());
        if (row->status != 0 || !isSamePerson || row->action != log.at("action").toText())
            continue;
        m_confirmations.emplace_back(row->id, columns);
        row->status = 1;
        row->serverId = log.at("attlog_id").toInt();
        m_byServerId[row->serverId].push_back(row);
    }
}

void LogMerge::refreshPhotos(const SqlValues &log)
{
    const int serverId = log.at("attlog_id").toInt();
    if (serverId <= 0 || Manager::isTextEmpty(log.at("visualCheckImages").toText()))
        return;
    for (const Row *row : m_byServerId[serverId]) {
        if (row->status != 1 || row->serverId != serverId)
            continue;
        if (row->newLog) {
            const SqlValues *&newLog = m_newLogs[*row->newLog];
            SqlValues &refreshed = m_refreshedLogs.emplace_back(*newLog);
            refreshed["visualCheckImages"] = log.at("visualCheckImages");
            newLog = &refreshed;
        } else
            m_db.update(LOG_TABLE, pick(log, {"visualCheckImages"}), {{"id", row->id}}, true);
    }
}

void LogMerge::insertIfNew(const SqlValues &log)
{
    const int serverId = log.at("attlog_id").toInt();
    const auto isCopy = [&](const Row *row) { return row->serverId == serverId && hasSameOwner(*row, log); };
    if (std::ranges::any_of(m_byServerId[serverId], isCopy))
        return;

    Row row{
        0,  serverId,        1, log.at("child_id").toInt(), log.at("staff_id").toInt(), log.at("teacher_id").toInt(),
        {}, m_newLogs.size()};
    m_newLogs.push_back(&log);
    remember(std::move(row));
}

// No step of the merge reads the table after its first pass, so the confirmations and the new logs can wait until the
// end and be stored together, in the order of the list. Most of a list is stored already, so a new log is not copied; a
// staff member's log leaves out what only a child's has, and a child's the staff id.
void LogMerge::storeNewLogs()
{
    // The confirmations, too, each run of them that sets the same columns.
    for (auto run = m_confirmations.begin(); run != m_confirmations.end();) {
        const auto isAlike = [&](const auto &confirmation) {
            return std::ranges::equal(confirmation.second, run->second, {}, &SqlValues::value_type::first,
                                      &SqlValues::value_type::first);
        };
        const auto end = std::find_if_not(run, m_confirmations.end(), isAlike);
        m_db.updateAll(LOG_TABLE, "id", {run, end});
        run = end;
    }
    m_confirmations.clear();

    static constexpr std::string_view NOT_OF_STAFF[]{"session", "authWith", "authWithId", "authWithImage"};
    static constexpr std::string_view NOT_OF_CHILDREN[]{"staff_id"};
    using Names = std::span<const std::string_view>;
    Lookups::insertAll(m_db, "attendance_log", m_newLogs,
                       m_people.isStaff ? Names(NOT_OF_STAFF) : Names(NOT_OF_CHILDREN));
    m_newLogs.clear();
}
