#pragma once

#include "framework/Event.h"

#include <QImage>

/// A camera frame to search for codes.
class CameraViewEvent : public Event
{
public:
    using Type = EventType<CameraViewEvent>;

    static constexpr Type PROCESS_BITMAP{"cameraViewProcessBitmap"};

    explicit CameraViewEvent(Type type, QImage bmd = {}) : Event(type), bmd(std::move(bmd)) {}

    QImage bmd;
};
