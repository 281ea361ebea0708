#pragma once

#include "database/DayRowField.h"
#include "events/Payloads.h"
#include "platform/SqlUnit.h"

/// Storing the logs that are recorded on this device, and confirming them once the server has them.
namespace LogWrites {

/// The logs, and the fields of the person's day row of today.
SqlUnit record(const AttendanceLogList &logs, const Attendance &person, const DayRowFields &fields);
/// One pending log, and the field that belongs to its action in the child's row of the log's date.
SqlUnit recordOne(const AttendanceLog &log);

SqlUnit confirmUploaded(const AttendanceLogList &items);
SqlUnit confirmOne(const AttendanceLog &log);

} // namespace LogWrites
