/*
 * Announces class choices and loaded class lists, with the class, child, options and system
 * message as optional payload. The class and child are shared objects, not copies, and are null
 * unless the sender supplies them.
 */
#pragma once

#include "events/SearchVars.h"
#include "framework/Event.h"

/// The choice and the loading of classes.
class ClassEvent : public Event
{
public:
    using Type = EventType<ClassEvent>;

    static constexpr Type CLASS_SELECTED{"classSelected"};
    static constexpr Type CLASS_LEVEL_SELECTED{"classLevelSelected"};
    static constexpr Type CLASS_LIST_LOADED{"classListLoaded"};
    static constexpr Type CLASS_TYPES_LIST_LOADED{"classTypesListLoaded"};
    static constexpr Type UPDATE_CLASS_AND_LEVEL_LISTS{"classUpdateClassAndLevelLists"};
    static constexpr Type GET_TOTAL_UNREAD_COMPLETE{"getClassTotalUnreadComplete"};

    // Bubbling is off unless the last argument asks for it, which means spelling out the four
    // payload arguments before it.
    explicit ClassEvent(Type type, TeacherClassPtr teacherClass = {}, ChildPtr child = {}, SearchVars searchVars = {},
                        Text sysMessage = {}, bool bubbles = false)
        : Event(type, bubbles), teacherClass(std::move(teacherClass)), child(std::move(child)),
          searchVars(std::move(searchVars)), sysMessage(std::move(sysMessage))
    {}

    ClassEvent clone() const { return ClassEvent(Type{type()}, teacherClass, child, searchVars, sysMessage); }

    TeacherClassPtr teacherClass;
    ChildPtr child;
    SearchVars searchVars;
    // Missing by default, which is distinct from an empty text.
    Text sysMessage;
};
