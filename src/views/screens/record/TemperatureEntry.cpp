/*
 * Feeds the draft's temperature from a reading or from the two wheels; showing a reading closes
 * the wheels. A live reading is then judged by its band, which plays a sound or schedules the next
 * step. take and toggleWheels first cancel a step that still waits.
 */
#include "views/screens/record/TemperatureEntry.h"

#include "core/LooseValue.h"
#include "models/vo/AttendanceModeType.h"
#include "views/screens/ChildSummaryScreen.h"
#include "views/screens/MainScreen.h"
#include "views/screens/record/FeverBands.h"

using namespace AttendanceModeType;

void TemperatureEntry::take(const QString &reading, bool isLive)
{
    // Comes before the form check, so even a reading that is then ignored cancels the waiting
    // redirect.
    m_screen.cancelRedirect();
    if (!m_screen.isFormShown())
        return;
    const double degrees = Loose::number(reading);
    m_screen.setDraftTemperature(degrees);
    // A measured child is present, so a chosen absence gives way; a chosen departure stays.
    if (m_screen.draftMode() == ABSENT)
        m_screen.setDraftMode(PRESENT);
    m_screen.setEnableOkButton(true);
    show(reading);
    // Comes last, because startAutomaticStep reads the draft mode settled above.
    if (isLive)
        actOn(degrees);
}

void TemperatureEntry::clear()
{
    // Must run before show, which closes the wheels. OK stays on only when they were open for a
    // departure.
    m_screen.setEnableOkButton(m_areWheelsOpen && m_screen.draftMode() == GONE_HOME);
    m_screen.setDraftTemperature(0);
    show("");
}

void TemperatureEntry::toggleWheels()
{
    // The teacher is correcting the reading, so its step must not save whatever the wheels stand at.
    m_screen.cancelRedirect();
    if (m_areWheelsOpen) {
        clear();
        return;
    }
    m_screen.setEnableOkButton(true);
    // Set first, since dial does nothing while the wheels are closed. They start at 36.5, which
    // goes into the draft at once.
    m_areWheelsOpen = true;
    dial(36, 5);
}

void TemperatureEntry::dial(int degrees, int tenths)
{
    if (!m_areWheelsOpen)
        return;
    m_degrees = degrees;
    change(m_tenths, tenths);
    // 37 and 3 give 373 / 10.0, so the one division yields the double nearest to 37.3.
    m_screen.setDraftTemperature((10 * degrees + tenths) / 10.0);
}

QColor TemperatureEntry::readingColor() const
{
    constexpr QRgb promptColor = 0xCCCCCC;
    return QColor::fromRgb(m_reading.isEmpty() ? promptColor : FeverBands::colorOf(Loose::number(m_reading)));
}

void TemperatureEntry::show(const QString &reading)
{
    m_areWheelsOpen = false;
    change(m_reading, reading);
}

void TemperatureEntry::actOn(double degrees)
{
    switch (FeverBands::verdictOn(degrees)) {
    case FeverBands::Verdict::TooHigh:
        m_screen.parentView().playGreetingSound("TemperatureHigh");
        break;
    case FeverBands::Verdict::TooLow:
        m_screen.parentView().playGreetingSound("TakeAgain");
        break;
    case FeverBands::Verdict::Normal:
        startAutomaticStep();
        break;
    case FeverBands::Verdict::None:
        break;
    }
}

void TemperatureEntry::startAutomaticStep()
{
    // Just two moves go on by themselves, unmarked to present and present to gone home; only the
    // first may stop at the visual check.
    const bool isArrival = m_screen.savedMode() == NOT_MARK && m_screen.draftMode() == PRESENT;
    const bool isDeparture = m_screen.savedMode() == PRESENT && m_screen.draftMode() == GONE_HOME;
    if (isArrival && m_screen.parentView().scannerSettings().needsVisualCheck())
        m_screen.raiseLater(AttendanceEvent::VIEW_VISUAL_CHECK);
    else if (isArrival || isDeparture)
        m_screen.raiseLater(AttendanceEvent::UPDATE_ATTENDANCE_MODE);
}
