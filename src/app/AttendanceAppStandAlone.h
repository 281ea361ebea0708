#pragma once

#include "app/AttendanceAppBase.h"

/// The start-up object: the app with its own fonts.
class AttendanceAppStandAlone final : public AttendanceAppBase
{
public:
    /// The names by which every text asks for its font.
    static constexpr auto YAHEI = "Microsoft YaHei";
    static constexpr auto YAHEI_BOLD = "Microsoft YaHei Bold";

    using AttendanceAppBase::AttendanceAppBase;

    void start() override;
};
