/*
 * Signals a logout request or its completion; the type is the whole message.
 */
#pragma once

#include "framework/Event.h"

/// The teacher logs out.
class LogoutEvent : public Event
{
public:
    using Type = EventType<LogoutEvent>;

    static constexpr Type LOGOUT{"logout"};
    static constexpr Type COMPLETE{"logoutComplete"};

    explicit LogoutEvent(Type type) : Event(type) {}
};
