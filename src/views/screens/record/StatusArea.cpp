/*
 * Derives the buttons and icons from the saved record and the draft, and turns taps into changes
 * of the draft. The choices write through the screen and then adjust the OK button and the
 * authorization row, while refresh changes only what this area shows.
 */
#include "views/screens/record/StatusArea.h"

#include "core/MyConstants.h"
#include "models/vo/Attendance.h"
#include "views/screens/ChildSummaryScreen.h"
#include "views/screens/MainScreen.h"
#include "views/ui/custom/StatusIcons.h"

using namespace AttendanceModeType;

StatusArea::StatusArea(ChildSummaryScreen &screen) : m_screen(screen)
{
    connect(&m_present, &StatusButton::triggered, this, &StatusArea::choosePresent);
    connect(&m_absent, &StatusButton::triggered, this, &StatusArea::chooseAbsent);
    connect(&m_goneHome, &StatusButton::triggered, this, &StatusArea::chooseGoneHome);
}

void StatusArea::refresh()
{
    const Attendance &record = *m_screen.attendance();
    const int chosen = m_screen.draftMode();
    const bool isUnmarked = record.mode == NOT_MARK;
    // The first argument follows the saved record, the second the draft.
    m_present.setState(isUnmarked, chosen == PRESENT);
    m_absent.setState(isUnmarked, chosen == ABSENT);
    m_goneHome.setState(!isUnmarked, chosen == GONE_HOME);

    // An unmarked record counts as here once present is chosen and a temperature is entered; a
    // saved arrival needs no new reading.
    const bool isHere = record.mode == PRESENT || (isUnmarked && chosen == PRESENT && m_screen.hasDraftTemperature());
    m_modeSmiley = StatusIcons::modeSmiley(record);
    m_visualCheckSymbol = isHere ? StatusIcons::visualCheckButton(record) : QString();
    change(m_offersRemark, isHere || !isUnmarked);
}

void StatusArea::startDraft()
{
    m_screen.setDraftMode(PRESENT);
    m_screen.showHideAuthorizationLists(m_screen.savedMode() == NOT_MARK);
    m_screen.clearTempValue();
}

void StatusArea::toggleAttendanceMode(const Text &toggle)
{
    m_screen.parentView().currentStatusGoneHome = false;
    // Any record other than a saved arrival only has the departure flag reset.
    if (m_screen.savedMode() != PRESENT)
        return;
    const bool isDismissal = toggle == MyConstants::DISMISSAL_MODE;
    // While the form is closed only the draft's mode changes; the row and the OK button are left
    // alone.
    if (!m_screen.isFormShown()) {
        m_screen.setDraftMode(isDismissal ? GONE_HOME : PRESENT);
    } else if (isDismissal) {
        chooseGoneHome();
    } else {
        m_screen.setDraftMode(PRESENT);
        m_screen.showHideAuthorizationLists(false);
        m_screen.setEnableOkButton(m_screen.hasDraftTemperature());
    }
}

void StatusArea::tapModeSmiley()
{
    // Dropped before the mode is checked, so a tap on an absent or departed child's record
    // discards the draft too.
    m_screen.dropDraft();
    if (m_screen.savedMode() != NOT_MARK && m_screen.savedMode() != PRESENT)
        return;
    m_screen.cancelRedirect();
    startDraft();
    m_screen.showHideManageArea();
}

void StatusArea::choosePresent()
{
    m_screen.setDraftMode(PRESENT);
    // Taking a reading or opening the wheels in TemperatureEntry turns OK on again.
    m_screen.setEnableOkButton(false);
    m_screen.showHideAuthorizationLists(true);
}

void StatusArea::chooseAbsent()
{
    // The step that waits was meant for an arrival.
    m_screen.cancelRedirect();
    // An absence is saved without a temperature, so the reading goes and OK is enabled at once.
    m_screen.clearTempValue();
    m_screen.setDraftMode(ABSENT);
    m_screen.setEnableOkButton(true);
    m_screen.showHideAuthorizationLists(false);
}

void StatusArea::chooseGoneHome()
{
    // While this is set, RecordPage ignores taps on the person and the class picture, so they
    // cannot leave the departure being entered.
    m_screen.parentView().currentStatusGoneHome = true;
    m_screen.setDraftMode(GONE_HOME);
    m_screen.setEnableOkButton(true);
    m_screen.showHideAuthorizationLists(true);
}
