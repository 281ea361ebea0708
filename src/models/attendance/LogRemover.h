#pragma once

#include "models/AttendanceState.h"
#include "models/attendance/AttendanceStore.h"

/// Deletes a log from the store and brings its person's day row, list entry and record up to date. The person is the
/// log's own, whoever is selected meanwhile.
class LogRemover
{
public:
    LogRemover(AttendanceState &state, AttendanceStore &store, EventDispatcher &bus)
        : m_state(state), m_store(store), m_bus(bus)
    {}

    void remove(const AttendanceLogPtr &log);

private:
    QDateTime dateOf(const AttendanceLog &log) const;
    void removeFromStore(const AttendanceLogPtr &log, const QDateTime &date, const AttendanceLogList &dayLogs);
    void rewriteDayRow(const AttendancePtr &latest, const QString &day);
    void removeFromRecord(const AttendanceLog &log);
    void finish(const AttendanceLogPtr &log);

    AttendanceState &m_state;
    AttendanceStore &m_store;
    EventDispatcher &m_bus;
};
