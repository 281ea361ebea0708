#pragma once

#include "events/Payloads.h"
#include "framework/Subscription.h"

class AttendanceModel;
class Context;
class ScanGate;
class TeacherModel;

/// The one way in which a draft is saved: today's logs are read into it, then what it adds is stored. Scans and
/// temperatures wait meanwhile.
class DraftSave
{
public:
    using Done = std::function<void(bool isSaved)>;

    DraftSave(Context &context, ScanGate &gate);

    /// Answers later. While a save is under way it does nothing.
    void start(const AttendancePtr &draft, Done done);
    bool isUnderWay() const { return m_answer.isActive(); }
    /// For a screen that goes: the save is finished all the same, but nobody is told.
    void dropAnswer() { m_answer.cancel(); }

private:
    AttendanceModel &m_attendance;
    TeacherModel &m_teachers;
    ScanGate &m_gate;
    Subscription m_answer;
};
