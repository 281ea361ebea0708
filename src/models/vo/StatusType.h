#pragma once

/// The kinds of the record screen's status buttons.
namespace StatusType {

inline constexpr auto PRESENT = "present";
inline constexpr auto ABSENT = "absent";
inline constexpr auto GONE_HOME = "gone_home";

} // namespace StatusType
