#pragma once

#include "events/Payloads.h"
#include "framework/Event.h"

/// Navigation, the language, and the picture loads of the value objects.
class AppEvent : public Event
{
public:
    using Type = EventType<AppEvent>;

    static constexpr Type COMPLETE{"appEventComplete"};
    static constexpr Type IO_ERROR{"appEventIOError"};
    static constexpr Type CHANGE_LANGUAGE{"appChangeLanguage"};
    static constexpr Type REDIRECT_TO_UI{"appRedirectToUI"};
    static constexpr Type REDIRECT_TO_MAINPAGE{"appRedirectToMainPage"};
    static constexpr Type NAVIGATE_USING_BACK_BUTTON{"appNavigateUsingBackButton"};
    static constexpr Type SHOW_WEFIE_CAMERA{"appShowWefieCamera"};
    static constexpr Type SWITCH_UI{"appSwitchUI"};
    static constexpr Type SHOW_KEYBOARD{"appShowKeyboard"};
    static constexpr Type HIDE_KEYBOARD{"appHideKeyboard"};

    explicit AppEvent(Type type, Text screen = {}) : Event(type), screen(std::move(screen)) {}

    AppEvent clone() const { return AppEvent(Type{type()}, screen); }

    /// A screen id, a page state or a language.
    Text screen;
};
