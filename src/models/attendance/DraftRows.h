#pragma once

#include "database/DayRowField.h"
#include "models/vo/Attendance.h"

#include <QDateTime>

/// Who records a save, on which device and when. All rows of one save share it.
struct Recording
{
    int teacherId = 0;
    Text teacherName;
    QString deviceId;
    QDateTime moment;
};

/// What one save stores.
struct DraftRows
{
    AttendanceLogList logs;
    DayRowFields dayRow;
};

/// The logs that the draft adds to those of today (its checkLog), and what they change in the person's day row.
DraftRows draftToRows(const Attendance &draft, const Recording &recording);

/// A copy of all that draftToRows reads of the draft.
AttendancePtr copyDraft(const Attendance &draft);
