#pragma once

#include "framework/Callbacks.h"
#include "framework/Event.h"

#include <concepts>
#include <map>

/// An event type with its handler, which takes the type's event class or nothing.
struct Listener
{
    template <class E, std::invocable<const E &> Handler>
    Listener(EventType<E> type, Handler handler)
        : type(type.value), handler([handler = std::move(handler)](const Event &event) mutable {
              if (const auto *typed = dynamic_cast<const E *>(&event))
                  handler(*typed);
          })
    {}

    template <class E, std::invocable Handler>
    Listener(EventType<E> type, Handler handler)
        : type(type.value), handler([handler = std::move(handler)](const Event &) mutable { handler(); })
    {}

    std::string_view type;
    std::function<void(const Event &)> handler;
};

/// An event source. Raising an event calls its listeners, in the order of subscription, before it returns.
class EventDispatcher
{
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher &) = delete;
    EventDispatcher &operator=(const EventDispatcher &) = delete;
    virtual ~EventDispatcher() = default;

    /// Listens until the subscription ends.
    Subscription on(Listener listener);

    template <class E, class Handler>
    Subscription on(EventType<E> type, Handler handler)
    {
        return on(Listener(type, std::move(handler)));
    }

    /// Waits for one answer: the first of these events ends the subscription and is then handled.
    Subscription once(Listener answer);
    Subscription once(Listener answer, Listener otherAnswer);

    template <class E, class Handler>
    Subscription once(EventType<E> type, Handler handler)
    {
        return once(Listener(type, std::move(handler)));
    }

    virtual void dispatch(const Event &event);

    /// Raises an event of the type, made from the payload that its class's constructor takes.
    template <class E, class... Payload>
    void dispatch(EventType<E> type, Payload &&...payload)
    {
        dispatch(E(type, std::forward<Payload>(payload)...));
    }

    /// Where bubbling events go after this source's listeners; it must outlive this source's last dispatch.
    void setBubbleTarget(EventDispatcher *target) { m_bubbleTarget = target; }

protected:
    virtual void addListener(const std::shared_ptr<Subscription::State> &state, Listener listener);

private:
    friend class ScopedBus;

    void addOneShot(const std::shared_ptr<Subscription::State> &state, Listener listener);

    std::map<std::string_view, Callbacks<const Event &>> m_listeners;
    EventDispatcher *m_bubbleTarget = nullptr;
};
