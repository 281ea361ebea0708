#pragma once

#include "events/Payloads.h"
#include "platform/SqlUnit.h"

/// Deleting a line of a person's day.
namespace LogDeletion {

/// Deleting an arrival clears the person's whole day. Deleting an early temperature moves the day's first log to just
/// before the next temperature. shownLogs is the person's day, newest first.
SqlUnit remove(const AttendanceLog &log, const AttendanceLogList &shownLogs);

/// False when the log stayed, and also when it went but the first log could not be moved.
bool hasSucceeded(const SqlResult &result);

} // namespace LogDeletion
