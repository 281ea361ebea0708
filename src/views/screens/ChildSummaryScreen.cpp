/*
 * Shows one person's saved record and keeps an unsaved draft beside it. Setting a record drops the
 * draft and closes what was open for the record before. Edits pass through updateDraftAttendance()
 * to onDraftChanged(), which refreshes the status area and the bindings. The buttons raise events
 * rather than save anything here, and timers lead back to the list when the page is left alone.
 */
#include "views/screens/ChildSummaryScreen.h"

#include "core/AppConfig.h"
#include "core/LooseValue.h"
#include "core/Screens.h"
#include "events/AppEvent.h"
#include "models/vo/Attendance.h"
#include "views/screens/MainScreen.h"

using namespace AttendanceModeType;

void ChildSummaryScreen::updateLanguage()
{
    RecordPage::updateLanguage();
    m_logLines.updateLanguage();
}

void ChildSummaryScreen::cleanUp()
{
    // The timers' callbacks use this screen and its parent, so they are stopped before the rest is
    // taken down.
    m_timers.stopIdle();
    m_timers.stopPending();
    m_picker.cleanUp();
    m_logLines.closeQuestion();
    m_logLines.show({});
    RecordPage::cleanUp();
}

void ChildSummaryScreen::setAttendance(const AttendancePtr &attendance)
{
    RecordPage::setAttendance(attendance);
    dropDraft();
    m_picker.cleanUp();
    // Left open, the question would seem to be about the record now shown.
    m_logLines.closeQuestion();
    showLogs(attendance->checkLog.value_or(AttendanceLogList()));
    showHideManageArea();
    m_status.startDraft();
    emit recordShown();
    // A queue of children passes without a touch.
    startIdleTimer();
}

void ChildSummaryScreen::setDraftAttendance(const AttendancePtr &draft)
{
    RecordPage::setDraftAttendance(draft);
    onDraftChanged();
    if (draftMode() == ABSENT || draftMode() == GONE_HOME)
        setEnableOkButton(true);
    if (draftMode() == GONE_HOME)
        showHideAuthorizationLists(true);
    // Puts the draft's reading back into the entry without a sound, and restarts the idle timer on
    // the way. A draft without a reading leaves the entry as it is.
    if (hasDraftTemperature())
        updateTemperatureValue(draft->tempCheck.value_or(""));
}

void ChildSummaryScreen::dropDraft()
{
    RecordPage::setDraftAttendance(nullptr);
    // page() ignores the day arrows while this flag is set, so it has to fall together with the
    // draft.
    parentView().currentStatusGoneHome = false;
}

int ChildSummaryScreen::draftMode() const
{
    return draftAttendance() ? draftAttendance()->mode : Attendance::NO_MODE;
}

bool ChildSummaryScreen::hasDraftTemperature() const
{
    return draftAttendance() && Loose::number(draftAttendance()->tempCheck) > 0;
}

void ChildSummaryScreen::updateDraftAttendance(const QString &type, double value)
{
    // Any type but MODE is taken as a temperature: 36.6 is stored as decimal text, while 0 or -1
    // stores an empty string, which clears the reading.
    if (type == AttendanceLog::MODE)
        editDraft().mode = static_cast<int>(value);
    else
        editDraft().tempCheck = value > 0 ? Loose::decimalText(value) : "";
    onDraftChanged();
}

void ChildSummaryScreen::onDraftChanged()
{
    m_status.refresh();
    emit changed();
}

bool ChildSummaryScreen::asksTemperature() const
{
    return draftMode() != ABSENT;
}

void ChildSummaryScreen::showHideManageArea()
{
    change(m_isFormShown, isToday() && (savedMode() == NOT_MARK || savedMode() == PRESENT));
}

void ChildSummaryScreen::updateTemperatureValue(const QString &value, bool triggerSound)
{
    startIdleTimer();
    m_temperature.take(value, triggerSound);
}

void ChildSummaryScreen::checkIfGoneHomeOrAbsent()
{
    if (!isToday() || !m_isFromScanned)
        return;
    // A return or a message left from an earlier scan must not carry over to this person.
    cancelRedirect();
    parentView().removeMessage();
    if (savedMode() == ABSENT || savedMode() == GONE_HOME) {
        parentView().refuse(AppConfig::sysMsg(savedMode() == ABSENT ? "Text96" : "Text95"));
        redirectToMainPage();
    }
}

void ChildSummaryScreen::redirectToMainPage()
{
    // The photo viewer is looked at when the time is up, not when the wait begins, so one opened
    // in the meantime also keeps the page.
    m_timers.startReturn([this] {
        if (parentView().isPhotoViewerOpen)
            cancelRedirect();
        else
            parentView().switchScreen(Screens::LEVEL_CLASS_SCREEN);
    });
    // The isReturning property reads the timers, and this signal is what makes its bindings look
    // again.
    emit changed();
}

void ChildSummaryScreen::raiseLater(AttendanceEvent::Type type)
{
    m_timers.startStep([this, type] { raise(type); });
}

void ChildSummaryScreen::cancelRedirect()
{
    m_timers.stopPending();
    emit changed();
}

void ChildSummaryScreen::startIdleTimer()
{
    m_timers.startIdle([this] { onIdle(); });
}

void ChildSummaryScreen::onIdle()
{
    // Touches on the camera screen never reach the record that waits for its photo.
    if (parentView().isWefiePromptShown() || parentView().photoCapture().isUnderWay()) {
        startIdleTimer();
        return;
    }
    dropDraft();
    parentView().switchScreen(Screens::LEVEL_CLASS_SCREEN);
}

void ChildSummaryScreen::tapCancel()
{
    cancelRedirect();
    dropDraft();
    dispatch(AppEvent::NAVIGATE_USING_BACK_BUTTON);
}

void ChildSummaryScreen::page(AttendanceEvent::Type direction)
{
    if (!parentView().currentStatusGoneHome)
        raise(direction);
}

void ChildSummaryScreen::raise(AttendanceEvent::Type type)
{
    // Whatever waits is cancelled first; otherwise a tap could be followed by a delayed step or by
    // the jump to the list.
    cancelRedirect();
    dispatch(type);
}
