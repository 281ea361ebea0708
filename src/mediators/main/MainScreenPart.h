#pragma once

#include "events/AttendanceEvent.h"
#include "framework/EventDispatcher.h"
#include "views/screens/main/BusyIndicator.h"

class AttendanceModel;
class ClassModel;

/// What the members of the main screen's mediator work with.
class MainScreenPart
{
public:
    MainScreenPart(EventDispatcher &bus, MainScreen &view, AttendanceModel &attendance, ClassModel &classes)
        : m_bus(bus), m_view(view), m_attendance(attendance), m_classes(classes), m_busy(view)
    {}

protected:
    EventDispatcher &m_bus;
    MainScreen &m_view;
    AttendanceModel &m_attendance;
    ClassModel &m_classes;
    /// This part's share of the main screen's busy indicator.
    BusyIndicator m_busy;
    Subscriptions m_subscriptions;
    /// The answer that the running step waits for.
    Subscription m_answer;
};
