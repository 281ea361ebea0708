/*
 * Keeps the saved record of the person shown beside a draft that is made at the first edit.
 * setAttendance swaps the record, notes the time and loads the picture if needed, but does not
 * touch the draft.
 */
#include "views/screens/record/RecordPage.h"

#include "core/DateTimeManager.h"
#include "events/AppEvent.h"
#include "models/vo/Attendance.h"
#include "models/vo/TeacherClass.h"
#include "views/screens/MainScreen.h"

void RecordPage::cleanUp()
{
    m_personPicture.clear();
    m_classPicture.clear();
}

void RecordPage::setAttendance(const AttendancePtr &attendance)
{
    // The same face loaded again would blink.
    const bool keepsPicture = m_attendance && attendance && attendance->isSamePerson(*m_attendance)
                              && attendance->img == m_attendance->img && !m_personPicture.image().isNull();
    m_shownAt = DateTimeManager::now();
    // Comes after the comparison above, which needs the record that is replaced here.
    change(m_attendance, attendance);
    if (!keepsPicture)
        loadChildImage();
}

int RecordPage::savedMode() const
{
    return m_attendance ? m_attendance->mode : Attendance::NO_MODE;
}

void RecordPage::setCurrentClass(const TeacherClassPtr &teacherClass)
{
    m_currentClass = teacherClass;
    m_classPicture.show(teacherClass);
}

void RecordPage::loadChildImage()
{
    m_personPicture.show(m_attendance);
}

Attendance &RecordPage::editDraft()
{
    // Needs a record when there is no draft yet, since the draft is made from it. It gets the time
    // the record was shown, however late the first edit comes.
    if (!m_draft)
        m_draft = m_attendance->makeDraft(m_shownAt);
    return *m_draft;
}

void RecordPage::setWefieData(const QString &photo)
{
    // The field follows the saved mode, not the draft's: an unmarked record takes the photo for an
    // arrival, any other for a departure.
    if (m_draft)
        (savedMode() == AttendanceModeType::NOT_MARK ? m_draft->presentWithImage : m_draft->goneHomeWithImage) = photo;
}

void RecordPage::tapPerson()
{
    redirectTo(MainScreen::CHILD_SUMMARY);
}

void RecordPage::tapClassPicture()
{
    redirectTo(MainScreen::CLASS_LIST);
}

void RecordPage::redirectTo(const QString &state)
{
    if (!parentView().currentStatusGoneHome)
        dispatch(AppEvent::REDIRECT_TO_UI, state);
}

QString RecordPage::personName() const
{
    return m_attendance ? m_attendance->personName().value_or("") : QString();
}
