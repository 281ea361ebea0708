#pragma once

#include "framework/Callbacks.h"

#include <QObject>

namespace KeyCode {

inline constexpr unsigned OTHER = 0;
inline constexpr unsigned DIGIT_0 = 48;
inline constexpr unsigned DIGIT_9 = 57;
inline constexpr unsigned PERIOD = 190;
inline constexpr unsigned BACK = 0x1000016;
inline constexpr unsigned MENU = 0x1000012;
inline constexpr unsigned SEARCH = 0x100001F;

} // namespace KeyCode

/// Every key press in the window, whichever control has the focus. On a desktop, Escape is the back key.
class Keyboard : public QObject
{
public:
    void watch(QObject &window) { window.installEventFilter(this); }

    Callbacks<unsigned> keyDown;

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
