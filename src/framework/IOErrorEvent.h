#pragma once

#include "framework/Event.h"

#include <QString>

/// The plain failure of a load; Event::COMPLETE is its plain success.
class IOErrorEvent : public Event
{
public:
    static constexpr EventType<IOErrorEvent> IO_ERROR{"ioError"};

    explicit IOErrorEvent(EventType<IOErrorEvent> type, QString text = "") : Event(type), text(std::move(text)) {}

    QString text;
};
