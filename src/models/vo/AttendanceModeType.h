#pragma once

namespace AttendanceModeType {

inline constexpr int NOT_MARK = -1;
inline constexpr int ABSENT = 0;
inline constexpr int PRESENT = 1;
inline constexpr int GONE_HOME = 2;

} // namespace AttendanceModeType
