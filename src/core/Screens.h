#pragma once

/// The ids under which the main screen's navigator holds its child screens.
namespace Screens {

inline constexpr auto LEVEL_CLASS_SCREEN = "levelClassScreen";
inline constexpr auto CHILDREN_SCREEN = "childrenScreen";
inline constexpr auto CHILD_SUMMARY_SCREEN = "childSummaryScreen";
inline constexpr auto VISUAL_CHECK_SCREEN = "visualCheckScreen";
inline constexpr auto REMARKS_SCREEN = "remarksScreen";

} // namespace Screens
