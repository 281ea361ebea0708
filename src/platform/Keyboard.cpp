#include "platform/Keyboard.h"

#include <QKeyEvent>

namespace {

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

} // namespace

bool Keyboard::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const unsigned keyCode = keyCodeOf(*static_cast<QKeyEvent *>(event));
    keyDown(keyCode);
    // The system would close the app on a back key that nobody took.
    return keyCode == KeyCode::BACK;
}
