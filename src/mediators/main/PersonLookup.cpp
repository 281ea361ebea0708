/*
 * Looks for a child in the loaded rows first and otherwise has the attendance model search its
 * local data, which answers with an event. A hit in the list calls found before the find method
 * returns.
 */
#include "mediators/main/PersonLookup.h"

#include "models/AttendanceModel.h"
#include "models/ClassModel.h"

void PersonLookup::findById(int childId, const Found &found)
{
    if (const auto child = findInLoadedList([&](const Attendance &row) { return row.childId == childId; })) {
        found(child);
        return;
    }
    awaitStore(found);
    m_attendance.getCurrentLatestAttendanceDataLocallyById(childId);
}

void PersonLookup::findByUsername(const QString &username, const Found &found)
{
    if (const auto child = findInLoadedList([&](const Attendance &row) { return row.username == username; })) {
        found(child);
        return;
    }
    awaitStore(found);
    m_attendance.getCurrentLatestAttendanceDataLocallyByUsername(username);
}

AttendancePtr PersonLookup::findInLoadedList(const std::function<bool(const Attendance &)> &matches) const
{
    // The rows count only while a class with a positive id is selected. With id 0, the search goes
    // on to the store even if rows are loaded.
    if (!m_classes.selectedClass || m_classes.selectedClass->id <= 0 || !m_attendance.attendances)
        return nullptr;
    // The staff's rows may still be loaded from the last list that was shown.
    const AttendanceList &rows = *m_attendance.attendances;
    const auto hit = std::ranges::find_if(rows, [&](const auto &row) { return !row->isStaff() && matches(*row); });
    return hit == rows.end() ? nullptr : *hit;
}

void PersonLookup::awaitStore(const Found &found)
{
    // The store's answer arrives in selectedAttendance, so the present selection is captured
    // before the query starts. The exchange hands over the row that was found and puts the former
    // person back before found runs.
    const auto onRow = [this, found, selected = m_attendance.selectedAttendance] {
        m_attendance.attendances.reset();
        found(std::exchange(m_attendance.selectedAttendance, selected));
    };
    m_answer = m_bus.once({AttendanceEvent::GET_LATEST_ATTENDANCE_LOCAL_DATA, onRow},
                          {AttendanceEvent::GET_LATEST_ATTENDANCE_LOCAL_DATA_FAILED, [found] { found(nullptr); }});
}
