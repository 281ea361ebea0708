#pragma once

#include "framework/Callbacks.h"
#include "platform/Clock.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QKeyEvent;
class QWindow;

namespace KeyCode {

inline constexpr unsigned OTHER = 0;
inline constexpr unsigned DIGIT_0 = 48;
inline constexpr unsigned DIGIT_9 = 57;
inline constexpr unsigned PERIOD = 190;
inline constexpr unsigned BACK = 0x1000016;
inline constexpr unsigned MENU = 0x1000012;
inline constexpr unsigned SEARCH = 0x100001F;

} // namespace KeyCode

/// Whether a key pressed at keyAt follows one pressed at previousKeyAt as closely as a wedge's keys do, in the key
/// events' own time. A busy app handles in one go keys that a person typed with pauses, so only the time at which each
/// was pressed tells them apart; it comes from the system, not from the clock.
bool isWedgePace(quint64 previousKeyAt, quint64 keyAt);

/// The key presses in the window that are not typed into a text. On a desktop, Escape is the back key.
///
/// One keyboard may stand for both the wedge and the on-screen keyboard. So while a free text is being edited, digits
/// are held back for a moment: a run of them at a wedge's speed is key presses, and anything slower is text. The speed
/// is that at which the keys were pressed, whenever the app comes to handle them.
class Keyboard : public QObject
{
public:
    explicit Keyboard(Clock &clock) : m_clock(clock) {}

    void watch(QWindow &window);

    Callbacks<unsigned> keyDown;

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    /// True when the key is not for the text.
    bool takeFromFreeText(const QKeyEvent &event, unsigned keyCode);
    /// Ends the run before the key goes elsewhere than the text that held keys back.
    void endRunBefore(const QKeyEvent &event, unsigned keyCode);
    void endRunAfterPause(std::chrono::milliseconds due);
    void pressHeldBack();
    void endRun();

    Clock &m_clock;
    QWindow *m_window = nullptr;
    QString m_heldBack;
    /// The text that the keys were held back from.
    QPointer<QObject> m_heldBackIn;
    /// When the last key of the run was pressed, in the key events' own time.
    std::optional<quint64> m_lastKeyAt;
    bool m_isWedgeRun = false;
    Timer m_pause;
};
