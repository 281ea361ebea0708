/*
 * Takes a reading from a thermometer or another caller and lets it through in steps: the source
 * must match the chosen state, somebody must expect it, and it must lie in range.
 */
#include "views/screens/main/TemperatureInput.h"

#include "core/AppConfig.h"
#include "core/LooseValue.h"
#include "views/screens/MainScreen.h"

#include <QRegularExpression>

namespace {

/// The blue thermometer sends digits without a point. Fewer than three carry no temperature.
QString withPoint(const QString &digits)
{
    // Two digits go before the point and at least one after it: "365" becomes "36.5", and "36"
    // does not match.
    static const QRegularExpression reading(R"(\A([0-9]{2})([0-9]+)\s*\z)");
    const QRegularExpressionMatch match = reading.match(digits);
    return match.hasMatch() ? match.captured(1) + '.' + match.captured(2) : "";
}

} // namespace

bool TemperatureInput::isExpected() const
{
    return m_host.isRecordPageShown() || m_host.scanGate().isScanUnderWay;
}

void TemperatureInput::takeThermometerReading(const QString &reading)
{
    // In any other state the reading is dropped without a message.
    if (m_host.appState() == AppConfig::STATE_THERMOMETER)
        validate(withPoint(reading));
    else if (m_host.appState() == AppConfig::STATE_PINKY)
        validate(reading);
}

void TemperatureInput::validate(const QString &reading)
{
    if (isExpected())
        checkRange(reading);
    else
        refuse();
}

void TemperatureInput::checkRange(const QString &reading)
{
    const double degrees = Loose::number(reading);
    // Both limits count as valid. The event carries the text as it was read, not the parsed
    // number.
    if (degrees >= 34 && degrees <= 41) {
        m_host.playScanSound();
        m_host.dispatch(AttendanceEvent::withVars(AttendanceEvent::UPDATE_TEMPERATURE_VALUE, {.temp = reading}));
    } else {
        m_host.playGreetingSound("TakeAgain");
    }
}

void TemperatureInput::refuse()
{
    m_host.refuse(AppConfig::sysMsg("Text92"));
}
