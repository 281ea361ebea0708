/*
 * Tells taps from long presses and turns them into a new temperature source or a Bluetooth
 * request. press() starts the long press timer, release() stops it and counts a tap, and
 * evaluateTaps() decides once the tap window has ended. The host's gone-home status blocks both
 * press() and release().
 */
#include "views/screens/main/ThermometerButton.h"

#include "core/AppConfig.h"
#include "events/BluetoothEvent.h"
#include "platform/Platform.h"
#include "views/screens/MainScreen.h"

#include <utility>

void ThermometerButton::cleanUp()
{
    m_longPress.cancel();
    m_tapWindow.cancel();
}

void ThermometerButton::setAppState(const QString &state)
{
    AppConfig::changeAttendanceAppState(state);
    setCurrentAppState(state);
}

void ThermometerButton::updateAppStateIcon()
{
    // Set before change(), because symbol() reads both flags. The connection starts as false and
    // waits for showConnection() to report otherwise.
    m_showsPinky = m_state == AppConfig::STATE_PINKY;
    change(m_isConnected, false);
    if (m_state == AppConfig::STATE_THERMOMETER)
        m_host.dispatch(BluetoothEvent::ON);
    else
        m_host.dispatch(m_showsPinky ? BluetoothEvent::SWITCH_TO_PINKY : BluetoothEvent::OFF);
}

void ThermometerButton::showConnection(bool isConnected, bool isPinky)
{
    // A late report from the thermometer must not mark the button as connected once the wedge is
    // chosen.
    if (isWedge())
        return;
    m_showsPinky = isPinky;
    change(m_isConnected, isConnected);
}

QString ThermometerButton::symbol() const
{
    if (m_state != AppConfig::STATE_THERMOMETER && m_state != AppConfig::STATE_PINKY)
        return "vantorixnew";
    if (m_showsPinky)
        return m_isConnected ? "pinkyconnected" : "pinky";
    return m_isConnected ? "blueyconnected" : "bluey";
}

void ThermometerButton::press()
{
    if (m_host.currentStatusGoneHome)
        return;
    m_host.clearCameraTimeout();
    m_isLongPress = false;
    m_longPress = platform().clock->after(2s, [this] {
        m_isLongPress = true;
        if (!isWedge())
            m_host.dispatch(BluetoothEvent::RESCAN);
    });
}

void ThermometerButton::release()
{
    m_longPress.cancel();
    // The release that ends a long press is not a tap, and reading the flag also resets it.
    if (m_host.currentStatusGoneHome || std::exchange(m_isLongPress, false))
        return;
    ++m_taps;
    // The window runs from the first tap and later taps do not extend it. Two releases within 250
    // ms make m_taps 2, which disconnects and leaves the source as it is.
    if (!m_tapWindow.isActive())
        m_tapWindow = platform().clock->after(250ms, [this] { evaluateTaps(); });
}

void ThermometerButton::evaluateTaps()
{
    // A further press may still be held down when the window ends, and it must not become a long
    // press.
    m_longPress.cancel();
    if (std::exchange(m_taps, 0) == 1) {
        setAppState(nextState());
        updateAppStateIcon();
    } else if (!isWedge()) {
        m_host.dispatch(BluetoothEvent::OFF);
    }
}

bool ThermometerButton::isWedge() const
{
    return m_state == AppConfig::STATE_VANTORIX;
}

QString ThermometerButton::nextState() const
{
    if (isWedge())
        return AppConfig::STATE_THERMOMETER;
    // The round is wedge, thermometer, Pinky and back to the wedge. In China it skips Pinky.
    const bool offersPinky = m_state == AppConfig::STATE_THERMOMETER && !AppConfig::isChina();
    return offersPinky ? AppConfig::STATE_PINKY : AppConfig::STATE_VANTORIX;
}
