#include "platform/Keyboard.h"

#include "framework/Defer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QWindow>

#include <utility>

// What a wedge typed, as the app received it. Keys typed into a text, a password among them, are not in it.
Q_LOGGING_CATEGORY(wedgeKeysLog, "sorvell.keys", QtInfoMsg)

namespace {

constexpr auto longestWedgePause = 40ms;
// How late a timer may come in an app that runs, and how long the system may take to hand over the keys that were
// pressed while the app stood still.
constexpr auto timerSlack = 2ms;
constexpr auto keyHandOver = 20ms;
// A quick typist rolls over two or three keys; the shortest thing that a wedge sends is a temperature.
constexpr int shortestWedgeRun = 4;

enum class Editor { None, Line, FreeText };

Editor editorIn(const QWindow &window)
{
    QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImHints);
    if (window.focusObject())
        QCoreApplication::sendEvent(window.focusObject(), &query);
    if (!query.value(Qt::ImEnabled).toBool())
        return Editor::None;
    return query.value(Qt::ImHints).toInt() & Qt::ImhMultiLine ? Editor::FreeText : Editor::Line;
}

unsigned keyCodeOf(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Back:
    case Qt::Key_Escape:
        return KeyCode::BACK;
    case Qt::Key_Menu:
        return KeyCode::MENU;
    case Qt::Key_Search:
        return KeyCode::SEARCH;
    case Qt::Key_Period:
        return KeyCode::PERIOD;
    default:
        return event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9 ? unsigned(event.key()) : KeyCode::OTHER;
    }
}

bool isWedgeKey(unsigned keyCode)
{
    return keyCode == KeyCode::PERIOD || (keyCode >= KeyCode::DIGIT_0 && keyCode <= KeyCode::DIGIT_9);
}

} // namespace

bool isWedgePace(quint64 previousKeyAt, quint64 keyAt)
{
    // Some systems count in 32 bits, which run over after 49 days.
    return quint32(quint32(keyAt) - quint32(previousKeyAt)) <= quint32(longestWedgePause.count());
}

void Keyboard::watch(QWindow &window)
{
    m_window = &window;
    window.installEventFilter(this);
}

bool Keyboard::eventFilter(QObject *, QEvent *event)
{
    // A touch may confirm the text or move its cursor, so what was typed must be in it by then.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
        endRun();
    if (event->type() != QEvent::KeyPress)
        return false;

    const auto &press = *static_cast<QKeyEvent *>(event);
    const unsigned keyCode = keyCodeOf(press);
    if (keyCode == KeyCode::BACK) {
        endRun();
        keyDown(keyCode);
        // The system would close the app on a back key that nobody took.
        return true;
    }

    // The text that held keys back has lost the focus, so what is typed next goes elsewhere: the run ends first.
    if (!m_heldBack.isEmpty() && (!m_heldBackIn || m_window->focusObject() != m_heldBackIn))
        endRunBefore(press, keyCode);

    const Editor editor = editorIn(*m_window);
    if (editor == Editor::None) {
        if (isWedgeKey(keyCode))
            qCDebug(wedgeKeysLog, "Key %c", keyCode == KeyCode::PERIOD ? '.' : char(keyCode));
        keyDown(keyCode);
    }
    return editor == Editor::FreeText && takeFromFreeText(press, keyCode);
}

bool Keyboard::takeFromFreeText(const QKeyEvent &event, unsigned keyCode)
{
    if (!isWedgeKey(keyCode) || event.isAutoRepeat()) {
        const bool endsWedgeRun = m_isWedgeRun && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter);
        endRun();
        return endsWedgeRun;
    }

    if (m_lastKeyAt && !isWedgePace(*m_lastKeyAt, event.timestamp()))
        endRun();
    m_lastKeyAt = event.timestamp();
    if (m_heldBack.isEmpty())
        m_heldBackIn = m_window->focusObject();
    // Without a next key, the run ends once the app has had no key for as long. A busy app may find that time gone
    // by with the next key already waiting, so that key is handled, and judged by its own time, first.
    const std::chrono::milliseconds due = m_clock.elapsed() + longestWedgePause;
    m_pause = m_clock.after(longestWedgePause, [this, due] { endRunAfterPause(due); });
    m_heldBack += keyCode == KeyCode::PERIOD ? QChar('.') : QChar(keyCode);
    m_isWedgeRun |= m_heldBack.size() >= shortestWedgeRun;
    if (m_isWedgeRun)
        pressHeldBack();
    return true;
}

// A timer that comes late tells of an app that stood still. The system may not have handed it the keys pressed
// meanwhile yet, so they are given a moment more.
void Keyboard::endRunAfterPause(std::chrono::milliseconds due)
{
    const auto endSoon = [this] { m_pause = defer([this] { endRun(); }); };
    if (m_clock.elapsed() > due + timerSlack)
        m_pause = m_clock.after(keyHandOver, endSoon);
    else
        endSoon();
}

void Keyboard::endRunBefore(const QKeyEvent &event, unsigned keyCode)
{
    // At a wedge's pace, the keys held back are the start of what the wedge goes on typing.
    if (isWedgeKey(keyCode) && !event.isAutoRepeat() && m_lastKeyAt && isWedgePace(*m_lastKeyAt, event.timestamp())) {
        m_isWedgeRun = true;
        pressHeldBack();
        return;
    }
    endRun();
}

void Keyboard::pressHeldBack()
{
    for (const QChar character : std::exchange(m_heldBack, {}))
        keyDown(character == '.' ? KeyCode::PERIOD : character.unicode());
}

void Keyboard::endRun()
{
    m_pause.cancel();
    m_lastKeyAt.reset();
    m_isWedgeRun = false;
    if (m_heldBack.isEmpty())
        return;
    QInputMethodEvent typed;
    typed.setCommitString(std::exchange(m_heldBack, {}));
    // Into the text that they were typed into, wherever the focus has gone since; a text that is gone takes nothing.
    if (m_heldBackIn)
        QCoreApplication::sendEvent(m_heldBackIn, &typed);
}
