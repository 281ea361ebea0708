#pragma once

#include "views/screens/ChildScreen.h"
#include "views/ui/custom/LivePicture.h"

#include <QDateTime>

/// What the record, the visual check and the remarks share: one person's saved record, the draft of what is not saved
/// yet, and the name and pictures that say whose they are.
class RecordPage : public ChildScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString personName READ personName NOTIFY changed)
    Q_PROPERTY(LivePicture *personPicture READ personPicture CONSTANT)
    Q_PROPERTY(LivePicture *classPicture READ classPicture CONSTANT)

public:
    using ChildScreen::ChildScreen;

    AttendancePtr shownRecord() const override { return m_attendance; }
    void cleanUp() override;

    AttendancePtr attendance() const { return m_attendance; }
    virtual void setAttendance(const AttendancePtr &attendance);
    /// Attendance::NO_MODE until there is a record.
    int savedMode() const;
    TeacherClassPtr currentClass() const { return m_currentClass; }
    void setCurrentClass(const TeacherClassPtr &teacherClass);
    void loadChildImage();

    AttendancePtr draftAttendance() const { return m_draft; }
    virtual void setDraftAttendance(const AttendancePtr &draft) { m_draft = draft; }
    /// The draft, which is first made for the person shown when there is none.
    Attendance &editDraft();
    /// Writes into the draft what the page holds beside it. Runs before every way out that may save.
    virtual void processDraftAttendance() {}
    virtual bool hasChanges() const = 0;
    /// Puts the photo of the accompanying person, as Base64 JPEG text, into the draft if there is one.
    void setWefieData(const QString &photo);

    // Both raise REDIRECT_TO_UI, unless a departure is being entered.
    Q_INVOKABLE void tapPerson();
    Q_INVOKABLE void tapClassPicture();

    QString personName() const;
    LivePicture *personPicture() { return &m_personPicture; }
    LivePicture *classPicture() { return &m_classPicture; }

private:
    void redirectTo(const QString &state);

    AttendancePtr m_attendance;
    QDateTime m_shownAt;
    AttendancePtr m_draft;
    TeacherClassPtr m_currentClass;
    LivePicture m_personPicture;
    LivePicture m_classPicture;
};
