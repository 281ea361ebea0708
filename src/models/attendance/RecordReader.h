#pragma once

#include "models/AttendanceState.h"
#include "models/attendance/AttendanceStore.h"

/// The reads that fill selectedAttendance. A scan may select somebody else while any of them is under way.
class RecordReader
{
public:
    RecordReader(AttendanceState &state, AttendanceStore &store, EventDispatcher &bus)
        : m_state(state), m_store(store), m_bus(bus)
    {}

    void readRecord(Person person, const QDateTime &date);
    void readLogs(Person person, const QDateTime &date);
    /// Selects the row that the call reads.
    void lookUp(const AttendanceStore::Call &call);

private:
    std::optional<Person> selectedPerson() const;
    void select(const AttendancePtr &record);

    AttendanceState &m_state;
    AttendanceStore &m_store;
    EventDispatcher &m_bus;
};
