/*
 * Reads rows and logs from the store and puts them into the shared selection. Because the
 * selection can change before an answer arrives, readRecord and readLogs check it again at that
 * point, while lookUp replaces it whatever it is by then.
 */
#include "models/attendance/RecordReader.h"

#include "core/DateTimeManager.h"
#include "events/AttendanceEvent.h"

#include <utility>

void RecordReader::readRecord(Person person, const QDateTime &date)
{
    // With child 7 selected at the request and child 9 scanned meanwhile, a row for child 12 is
    // not selected, though the DONE event still goes out. Nobody selected, before and after,
    // counts as unchanged.
    const auto onRow = [this, person, selectedBefore = selectedPerson()](const StoreAnswer &answer) {
        const auto record = answer.object<AttendancePtr>();
        if (record && (selectedPerson() == selectedBefore || selectedPerson() == person))
            select(record);
        m_bus.dispatch(record ? AttendanceEvent::GET_ATTENDANCE_LOCAL_RECORD_DETAILS_DONE
                              : AttendanceEvent::GET_ATTENDANCE_LOCAL_RECORD_DETAILS_FAILED);
    };
    m_store.readRow(person, DateTimeManager::getFormattedDate(date), onRow);
}

void RecordReader::readLogs(Person person, const QDateTime &date)
{
    m_store.readLogs(person, DateTimeManager::getFormattedDate(date), [this, person](const StoreAnswer &answer) {
        // Logs of somebody no longer selected are dropped, yet the event is sent so that listeners
        // are not left waiting.
        if (person.owns(m_state.selectedAttendance))
            m_state.selectedAttendance->checkLog = answer.dataAs<AttendanceLogList>();
        m_bus.dispatch(AttendanceEvent::GET_ATTENDANCE_LOG_LOCAL_RECORD_DETAILS_DONE);
    });
}

void RecordReader::lookUp(const AttendanceStore::Call &call)
{
    m_store.ask(call, [this](const StoreAnswer &answer) {
        const auto record = answer.object<AttendancePtr>();
        if (!record) {
            m_bus.dispatch(AttendanceEvent::GET_LATEST_ATTENDANCE_LOCAL_DATA_FAILED);
            return;
        }
        if (m_state.selectedAttendance)
            m_state.selectedAttendance->clearTexture();
        m_state.updateList(record);
        m_state.selectedAttendance = record;
        m_bus.dispatch(AttendanceEvent::GET_LATEST_ATTENDANCE_LOCAL_DATA, record);
    });
}

std::optional<Person> RecordReader::selectedPerson() const
{
    return m_state.selectedAttendance ? std::optional(Person::of(*m_state.selectedAttendance)) : std::nullopt;
}

void RecordReader::select(const AttendancePtr &record)
{
    const AttendancePtr previous = std::exchange(m_state.selectedAttendance, record);
    // A reread row of the same person takes over the loaded picture; anybody else's is released.
    if (Person::of(*record).owns(previous)) {
        record->photo = previous->photo;
        record->photoTexture = previous->photoTexture;
    } else if (previous) {
        previous->clearTexture();
    }
}
