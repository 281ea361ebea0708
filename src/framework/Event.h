#pragma once

#include <string_view>

/// An event type. Its text is its identity; E is the class that carries its payload.
template <class E>
struct EventType
{
    std::string_view value;
};

/// The base of everything that an EventDispatcher raises.
class Event
{
public:
    static constexpr EventType<Event> COMPLETE{"complete"};

    template <class E>
    explicit Event(EventType<E> type, bool bubbles = false) : m_type(type.value), m_bubbles(bubbles)
    {}
    Event(const Event &) = default;
    Event &operator=(const Event &) = default;
    virtual ~Event() = default;

    std::string_view type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }

    template <class E>
    bool is(EventType<E> type) const
    {
        return m_type == type.value;
    }

private:
    std::string_view m_type;
    bool m_bubbles;
};
