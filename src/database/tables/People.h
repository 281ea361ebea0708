#pragma once

#include <QString>

/// Where the children, or the staff, stand in the day rows and in the logs. The two kinds of id may overlap.
struct People
{
    static constexpr People of(bool isStaff)
    {
        return isStaff ? People{true, "main.attendance_teacher", "teacher_id", "staff_id", "child_id = 0"}
                       : People{false, "main.attendance", "child_id", "child_id", "child_id > 0"};
    }

    /// The condition for the logs of the one person whose id is the parameter ":person".
    QString logsOfPerson() const { return isStaff ? "child_id = 0 AND staff_id = :person" : "child_id = :person"; }

    /// The day table without its schema.
    const char *dayTableName() const { return isStaff ? "attendance_teacher" : "attendance"; }

    bool isStaff;
    const char *dayTable;
    /// The person's id in a day row.
    const char *dayColumn;
    /// The person's id in a log.
    const char *logColumn;
    /// The condition for the logs of all these people.
    const char *logs;
};

inline constexpr People CHILDREN = People::of(false);
inline constexpr People STAFF = People::of(true);
