#pragma once

#include "events/Payloads.h"

namespace AttendanceModeType {

inline constexpr int NOT_MARK = -1;
inline constexpr int ABSENT = 0;
inline constexpr int PRESENT = 1;
inline constexpr int GONE_HOME = 2;

/// The mode that the value of a mode log records. Only a whole number is a mode: any other value, such as one that
/// another device or an older server wrote, records none, and the log then counts for nothing in a person's status.
std::optional<int> ofLogValue(const Text &value);

} // namespace AttendanceModeType
