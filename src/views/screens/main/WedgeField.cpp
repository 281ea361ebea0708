/*
 * Reads what is typed into the footer's text field on iOS and tells temperatures from child ids by
 * the length of the text. Either one empties the field and goes on to the main screen. A
 * two-second timer brings the focus back while the field is shown, except on the remarks page,
 * where the remarks get it.
 */
#include "views/screens/main/WedgeField.h"

#include "core/AppConfig.h"
#include "core/LooseValue.h"
#include "core/Manager.h"
#include "platform/Platform.h"
#include "views/screens/MainScreen.h"

#include <cmath>

WedgeField::WedgeField(MainScreen &host) : m_host(host)
{
    connect(host.thermometerButton(), &UiView::changed, this, &UiView::changed);
}

void WedgeField::creationComplete()
{
    if (isShown())
        startRefocusTimer();
}

void WedgeField::cleanUp()
{
    m_proceedTempTake.cancel();
    m_refocus.cancel();
}

bool WedgeField::isShown() const
{
    return Manager::isIOS() && m_host.appState() == AppConfig::STATE_VANTORIX;
}

QString WedgeField::prompt() const
{
    return AppConfig::uiMsg(m_host.selectedState() == MainScreen::CHILD_SUMMARY ? "Label170" : "Label165");
}

void WedgeField::takeFocus()
{
    if (isShown())
        emit focusWanted();
}

void WedgeField::onScreenTouched()
{
    if (isShown() && !m_hasFocus)
        startRefocusTimer();
}

void WedgeField::startRefocusTimer()
{
    // isShown() is not asked until the timer fires, so a screen that has changed in the meantime
    // ends the refocusing there.
    if (Manager::isIOS())
        m_refocus = platform().frameClock.after(2s, [this] { refocus(); });
}

void WedgeField::edit(const QString &text)
{
    if (!isShown() || text.isEmpty())
        return;
    // A further character withdraws the temperature still waiting. In the id 365123, "365" starts
    // the wait and "3651" cancels it; if nothing follows for 500 ms, "365" becomes "36.5".
    m_proceedTempTake.cancel();
    // Three digits are a temperature without its point, unless the rest of an id follows.
    if (text.size() == 3)
        m_proceedTempTake =
            platform().clock->after(500ms, [this, text] { takeTemperature(QString(text).insert(2, '.')); });
    else if (text.size() == 4 && text[2] == '.')
        takeTemperature(text);
    else if (text.size() >= 6)
        takeChildId(text);
}

void WedgeField::setHasFocus(bool hasFocus)
{
    m_hasFocus = hasFocus;
    if (!hasFocus && isOnRemarksPage())
        m_host.dispatch(AttendanceEvent::SET_REMARKS_FOCUS);
}

void WedgeField::takeTemperature(const QString &text)
{
    emit emptied();
    if (!std::isnan(Loose::number(text)))
        m_host.temperatureInput().validate(text);
}

void WedgeField::takeChildId(const QString &text)
{
    emit emptied();
    // Zero stands for a text that gives no id, so it is dropped after the field has been emptied.
    if (const int childId = Loose::integer(text); childId != 0)
        m_host.processScannedId(childId);
}

void WedgeField::refocus()
{
    if (!isShown())
        return;
    // While the field has the focus the timer only renews itself. Once the focus is lost, one
    // attempt is made to place it, and the next touch or call starts the timer again.
    if (m_hasFocus)
        startRefocusTimer();
    else if (isOnRemarksPage())
        m_host.dispatch(AttendanceEvent::SET_REMARKS_FOCUS);
    else
        takeFocus();
}

bool WedgeField::isOnRemarksPage() const
{
    return m_host.selectedState() == MainScreen::REMARKS_PAGE;
}
