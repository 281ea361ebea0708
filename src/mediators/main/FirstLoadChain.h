#pragma once

#include "mediators/main/MainScreenPart.h"

#include <span>

/// What follows the first list answer after a login: blank rows for today when the server is out of reach, and then
/// the daily photo download.
class FirstLoadChain : public MainScreenPart
{
public:
    using MainScreenPart::MainScreenPart;

    bool hasRun() const { return m_day.has_value(); }
    bool ranOnAnotherDay() const;
    /// Has the next list answer count as the first again.
    void reset() { m_day.reset(); }
    /// Only the first call does anything.
    void onListAnswer(const Text &message);

private:
    using Source = void (AttendanceModel::*)();

    /// Tries one source of today's rows after another until one gives rows.
    void ensureRows(std::span<const Source> sources, const std::function<void()> &next);
    void processDownloadStudentPhotos();

    /// The day on which it ran.
    Text m_day;
};
