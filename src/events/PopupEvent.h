#pragma once

#include "framework/Event.h"

/// The outcome of a message box or of the photo viewer.
class PopupEvent : public Event
{
public:
    using Type = EventType<PopupEvent>;

    static constexpr Type OK{"popupOk"};
    static constexpr Type CANCEL{"popupCancel"};
    static constexpr Type LOADING{"popupLoading"};
    static constexpr Type LOADING_DONE{"popupLoadingDone"};

    explicit PopupEvent(Type type, bool bubbles = false) : Event(type, bubbles) {}
};
