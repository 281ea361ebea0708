#include "platform/Keyboard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QWindow>

#include <utility>

// What a wedge typed, as the app received it. Keys typed into a text, a password among them, are not in it.
Q_LOGGING_CATEGORY(wedgeKeysLog, "sorvell.keys", QtInfoMsg)

namespace {

constexpr auto longestWedgePause = 40ms;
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

    m_pause = m_clock.after(longestWedgePause, [this] { endRun(); });
    m_heldBack += keyCode == KeyCode::PERIOD ? QChar('.') : QChar(keyCode);
    m_isWedgeRun |= m_heldBack.size() >= shortestWedgeRun;
    if (m_isWedgeRun) {
        for (const QChar character : std::exchange(m_heldBack, {}))
            keyDown(character == '.' ? KeyCode::PERIOD : character.unicode());
    }
    return true;
}

void Keyboard::endRun()
{
    m_pause.cancel();
    m_isWedgeRun = false;
    if (m_heldBack.isEmpty())
        return;
    QInputMethodEvent typed;
    typed.setCommitString(std::exchange(m_heldBack, {}));
    if (m_window->focusObject())
        QCoreApplication::sendEvent(m_window->focusObject(), &typed);
}
