/*
 * Deletes one log and then repairs what was derived from it, in a chain of store answers: delete,
 * read the person's latest state, rewrite the day row, trim the open record, refresh the pending
 * flag, announce. The person and the day are settled at the start and carried along, so neither a
 * new selection nor midnight redirects a later step.
 */
#include "models/attendance/LogRemover.h"

#include "core/DateTimeManager.h"
#include "events/AttendanceEvent.h"

#include <algorithm>

void LogRemover::remove(const AttendanceLogPtr &log)
{
    const Person person = Person::of(*log);
    const QDateTime date = dateOf(*log);
    const AttendancePtr &record = m_state.selectedAttendance;
    if (person.owns(record) && record->checkLog) {
        removeFromStore(log, date, *record->checkLog);
        return;
    }
    // The store may move one of the logs that it is handed, so they must not be somebody else's.
    m_store.readLogs(person, DateTimeManager::getFormattedDate(date), [this, log, date](const StoreAnswer &answer) {
        // Without a list from the store, the deletion still goes ahead with an empty one.
        removeFromStore(log, date, answer.dataAs<AttendanceLogList>().value_or(AttendanceLogList()));
    });
}

// Only today's logs can be deleted, but midnight may have passed over the open record.
QDateTime LogRemover::dateOf(const AttendanceLog &log) const
{
    const std::optional<QDateTime> &shown = m_state.currentSelectedDate;
    return shown && DateTimeManager::getFormattedDate(*shown) == log.date ? *shown : DateTimeManager::now();
}

void LogRemover::removeFromStore(const AttendanceLogPtr &log, const QDateTime &date, const AttendanceLogList &dayLogs)
{
    const auto onLatestState = [this, log, date](const StoreAnswer &answer) {
        // If no latest state comes back, the day row stays as it is, but the log still leaves the
        // open record.
        if (const auto latest = answer.object<AttendancePtr>())
            rewriteDayRow(latest, DateTimeManager::getFormattedDate(date));
        removeFromRecord(*log);
        finish(log);
    };
    // An outdated answer still announces the deletion but touches neither the day row nor the
    // shared state.
    const auto onDeleted = [this, log, date, onLatestState](const StoreAnswer &answer) {
        if (!answer.is(SQLDataEvent::DELETE_COMPLETE))
            m_bus.dispatch(AttendanceEvent::withLog(AttendanceEvent::DELETE_LOCAL_LOG_FAILED, log));
        else if (answer.isOutdated)
            m_bus.dispatch(AttendanceEvent::withLog(AttendanceEvent::DELETE_LOG_COMPLETE, log));
        else
            m_store.readLatestState(Person::of(*log), date, onLatestState);
    };
    m_store.ask([&](AttendanceDBManager &db) { db.deleteLocalAttendanceLog(log, dayLogs); }, onDeleted);
}

void LogRemover::rewriteDayRow(const AttendancePtr &latest, const QString &day)
{
    AttendanceDBManager().updateDetails(*latest, day, latest->isStaff());
    const QDateTime shown = m_state.currentSelectedDate.value_or(DateTimeManager::now());
    // The list shows a single day, so a row of another day must not enter it.
    if (DateTimeManager::getFormattedDate(shown) == day)
        m_state.updateList(latest);
}

void LogRemover::removeFromRecord(const AttendanceLog &log)
{
    const AttendancePtr &record = m_state.selectedAttendance;
    if (!Person::of(log).owns(record) || !record->checkLog)
        return;
    // Compared by content, since the record may hold another object for the same log. Only the
    // first match goes, so a duplicate with equal action and datetime stays.
    const auto line = std::ranges::find_if(*record->checkLog, [&](const AttendanceLogPtr &other) {
        return other->action == log.action && other->datetime == log.datetime;
    });
    if (line != record->checkLog->end())
        record->checkLog->erase(line);
}

void LogRemover::finish(const AttendanceLogPtr &log)
{
    m_store.readHasPendingLogs([this, log](bool hasPending) {
        m_state.hasBgProcess = hasPending;
        m_bus.dispatch(AttendanceEvent::withLog(AttendanceEvent::DELETE_LOG_COMPLETE, log));
    });
}
