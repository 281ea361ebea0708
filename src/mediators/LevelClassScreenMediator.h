#pragma once

#include "events/Payloads.h"
#include "framework/Mediator.h"

class AttendanceModel;
class ClassModel;
class LevelClassScreen;

/// Fills the home screen with the stored classes, and opens the one that is tapped.
class LevelClassScreenMediator : public Mediator
{
public:
    LevelClassScreenMediator(Context &context, LevelClassScreen &view);

    void onRegister() override;

private:
    void handOverScannerSettings();
    void reload();
    void showClasses();
    void openClass(const TeacherClassPtr &teacherClass);

    LevelClassScreen &m_view;
    AttendanceModel &m_attendance;
    ClassModel &m_classes;
    /// The reload that the opening started is outstanding.
    bool m_isOpening = true;
};
