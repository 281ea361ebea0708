#pragma once

#include "models/vo/Attendance.h"
#include "models/vo/AttendanceLog.h"

/// Names a child or a staff member. The id alone does not, since the two kinds of id may overlap.
struct Person
{
    static Person child(int id) { return {id, false}; }
    static Person staff(int id) { return {id, true}; }
    static Person of(const Attendance &record) { return {record.personId(), record.isStaff()}; }
    /// Whom the log is about, not who recorded it.
    static Person of(const AttendanceLog &log) { return log.childId == 0 ? staff(log.staffId) : child(log.childId); }

    bool owns(const AttendancePtr &record) const { return record && of(*record) == *this; }
    bool operator==(const Person &) const = default;

    int id = 0;
    bool isStaff = false;
};
