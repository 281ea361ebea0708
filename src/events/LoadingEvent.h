#pragma once

#include "events/Payloads.h"
#include "framework/Event.h"

/// The steps from the loading screen to the login and main screens.
class LoadingEvent : public Event
{
public:
    using Type = EventType<LoadingEvent>;

    static constexpr Type PROCEED_LOGIN_VIEW{"proceedLoginView"};
    static constexpr Type PROCEED_MAIN_VIEW{"proceedMainView"};
    static constexpr Type DOWNLOAD_RESOURCES{"downloadResources"};
    static constexpr Type DOWNLOAD_RESOURCES_DONE{"downloadResourcesDone"};

    explicit LoadingEvent(Type type, Text message = {}) : Event(type), message(std::move(message)) {}

    Text message;
};
