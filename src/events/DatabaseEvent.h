#pragma once

#include "events/Payloads.h"
#include "framework/Event.h"

/// The outcome of opening a database file.
class DatabaseEvent : public Event
{
public:
    using Type = EventType<DatabaseEvent>;

    static constexpr Type COMPLETE{"complete"};
    static constexpr Type FAILED{"databaseFailed"};

    explicit DatabaseEvent(Type type, Text message = {}) : Event(type), message(std::move(message)) {}

    /// Why the file could not be opened.
    Text message;
};
