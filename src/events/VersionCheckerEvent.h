#pragma once

#include "framework/Event.h"

/// The check for a newer version of the app.
class VersionCheckerEvent : public Event
{
public:
    using Type = EventType<VersionCheckerEvent>;

    static constexpr Type PROCESS_VERSION_CHECK{"processVersionCheck"};
    static constexpr Type CHECK_SUCCESS{"checkSuccess"};
    static constexpr Type CHECK_ERROR{"checkError"};

    explicit VersionCheckerEvent(Type type) : Event(type) {}
};
