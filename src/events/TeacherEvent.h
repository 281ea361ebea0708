/*
 * Announces that teacher or staff data is ready; it carries no data, so listeners fetch it
 * elsewhere.
 */
#pragma once

#include "framework/Event.h"

/// The answers of the teacher model.
class TeacherEvent : public Event
{
public:
    using Type = EventType<TeacherEvent>;

    static constexpr Type GET_TEACHER_COMPLETE{"getTeacherComplete"};
    static constexpr Type GET_STAFF_COMPLETE{"getStaffComplete"};

    explicit TeacherEvent(Type type) : Event(type) {}
};
