#pragma once

#include "events/Payloads.h"
#include "platform/SqlValue.h"

/// The condition for a log that the server has not received.
inline constexpr auto IS_PENDING = "(attlog_id IS 0 AND status IS 0)";
inline constexpr auto LOG_TABLE = "main.attendance_log";

/// The log as a row of its table: every column but the local id.
SqlValues logColumns(const AttendanceLog &log);
std::vector<SqlValues> logColumns(const AttendanceLogList &logs);
