/*
 * Holds the teacher and two flags, and works out the name, the mode and the badge from them at
 * each read. The mode is one flag, so toggleMode() and modeBadge() cannot disagree. The two
 * pictures are members that live as long as the header, which is why their properties can be
 * constant.
 */
#pragma once

#include "core/MyConstants.h"
#include "events/Payloads.h"
#include "views/UiView.h"
#include "views/ui/custom/LivePicture.h"

/// The centre's logo and the teacher, with the marks of the working mode and of unsent changes.
class MainHeader : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(LivePicture *logo READ logo CONSTANT)
    Q_PROPERTY(LivePicture *teacherPicture READ teacherPicture CONSTANT)
    Q_PROPERTY(QString teacherName READ teacherName NOTIFY changed)
    Q_PROPERTY(bool hasChanges MEMBER m_hasChanges NOTIFY changed)
    Q_PROPERTY(bool isDismissal READ isDismissal NOTIFY changed)
    Q_PROPERTY(QString modeBadge READ modeBadge NOTIFY changed)

public:
    // Clears the two pictures only. The teacher, the mode and the mark of unsent changes keep
    // their values.
    void cleanUp() override;

    TeacherPtr teacher() const { return m_teacher; }
    void setTeacher(const TeacherPtr &teacher);
    /// True shows the sync icon in place of the teacher's picture.
    void setUIHasChanges(bool value) { change(m_hasChanges, value); }

    QString toggleMode() const { return m_isDismissal ? MyConstants::DISMISSAL_MODE : MyConstants::ATTENDANCE_MODE; }
    bool isDismissal() const { return m_isDismissal; }
    // Changes the flag only. Whoever flips the mode must tell the rest of the program.
    void flipMode() { change(m_isDismissal, !m_isDismissal); }

    LivePicture *logo() { return &m_logo; }
    LivePicture *teacherPicture() { return &m_teacherPicture; }
    QString teacherName() const;
    QString modeBadge() const { return m_isDismissal ? "houseIconBig" : "tickGreenBig"; }

private:
    TeacherPtr m_teacher;
    LivePicture m_logo;
    LivePicture m_teacherPicture;
    bool m_hasChanges = false;
    bool m_isDismissal = false;
};
