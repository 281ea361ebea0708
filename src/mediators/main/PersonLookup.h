#pragma once

#include "mediators/main/MainScreenPart.h"

/// Finds today's row of a scanned child. It selects nobody: the record on the screen keeps its person meanwhile.
class PersonLookup : public MainScreenPart
{
public:
    /// Gets null when there is no such child. It may be called before the search returns.
    using Found = std::function<void(const AttendancePtr &child)>;

    using MainScreenPart::MainScreenPart;

    void findById(int childId, const Found &found);
    void findByUsername(const QString &username, const Found &found);
    void cancel() { m_answer.cancel(); }

private:
    AttendancePtr findInLoadedList(const std::function<bool(const Attendance &)> &matches) const;
    void awaitStore(const Found &found);
};
