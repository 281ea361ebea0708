#pragma once

#include "events/Payloads.h"
#include "framework/Event.h"

/// The outcome of loading a graphics sheet.
class AssetEvent : public Event
{
public:
    using Type = EventType<AssetEvent>;

    static constexpr Type COMPLETE{"complete"};
    static constexpr Type ERROR{"error"};

    explicit AssetEvent(Type type, Text name = {}) : Event(type), name(std::move(name)) {}

    /// What went wrong.
    Text name;
};
