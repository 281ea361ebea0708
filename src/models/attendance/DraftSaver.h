#pragma once

#include "models/AttendanceState.h"
#include "models/attendance/AttendanceStore.h"

#include <deque>

/// The two steps of a save: reading the person's logs of today into the draft, and storing what the draft adds.
///
/// Saves are stored one after another. One whose logs were read before an earlier save was stored, or before midnight,
/// reads them again; otherwise two overlapping saves would both record the arrival. A draft that was left open
/// overnight is saved to the day on which it was begun.
class DraftSaver
{
public:
    DraftSaver(AttendanceState &state, EventDispatcher &bus) : m_state(state), m_bus(bus) {}

    void readLogs(const AttendancePtr &draft, Person person);
    void save(const AttendancePtr &draft, const TeacherPtr &teacher);

private:
    /// Tells whether logs that were read are still those of the store.
    struct Version
    {
        bool operator==(const Version &) const = default;

        int savesStored = 0;
        QString day;
    };

    struct Read
    {
        Version version;
        bool hasFailed = false;
    };

    struct Save
    {
        AttendancePtr draft;
        /// The draft as it was handed in; its screen may go on editing while the save waits.
        AttendancePtr values;
        TeacherPtr teacher;
        Read read;
    };

    Version currentVersion(const Attendance &draft) const;
    void read(const AttendancePtr &draft, Person person, const std::function<void(const Read &)> &done);
    void startFirst();
    void store(const Save &save);
    void finishFirst(bool isStored);

    AttendanceState &m_state;
    EventDispatcher &m_bus;
    /// Never outdated: a save that was started is finished, even across a logout.
    AttendanceStore m_store;
    std::map<std::weak_ptr<Attendance>, Read, std::owner_less<>> m_reads;
    std::deque<Save> m_saves;
    int m_savesStored = 0;
    Subscription m_refusal;
};
