/*
 * Writes the remark into the draft attendance while it is typed, so that OK only has to raise the
 * update event. Cancel clears the draft's remark and returns to the summary.
 */
#include "views/screens/RemarksScreen.h"

#include "core/Manager.h"
#include "models/vo/Attendance.h"
#include "views/screens/MainScreen.h"

void RemarksScreen::setDraftAttendance(const AttendancePtr &draft)
{
    RecordPage::setDraftAttendance(draft);
    // Taken when the draft is set, before typing changes it; without a draft there is nothing to
    // go back to.
    m_remarkAtOpening = draft ? draft->remarks : std::nullopt;
}

void RemarksScreen::setText(QString text, int cursor, const QString &unfinishedWord)
{
    // An on-screen keyboard commits its last word as the page goes, which would bring a cancelled remark back.
    if (!Stage::current().contains(*this))
        return;
    // The cursor is capped at the text's length, as QString::insert pads with spaces beyond the
    // end: cursor 9 in a text of 4 inserts at 4.
    text.insert(std::min<qsizetype>(cursor, text.size()), unfinishedWord);
    change(m_hasChanges, !Manager::isTextEmpty(text, attendance()->remarks));
    if (m_hasChanges)
        editDraft().remarks = text;
    else if (draftAttendance())
        draftAttendance()->remarks = m_remarkAtOpening;
}

void RemarksScreen::loseFocus()
{
    // A page that is already leaving must not pull the focus to the wedge field.
    if (Stage::current().contains(*this))
        parentView().setTxtVantorixInputFocus();
}

void RemarksScreen::tapOk()
{
    dispatch(AttendanceEvent::UPDATE_ATTENDANCE_MODE);
}

void RemarksScreen::tapCancel()
{
    editDraft().remarks.reset();
    parentView().setSelectedState(MainScreen::CHILD_SUMMARY);
}
