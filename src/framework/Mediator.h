#pragma once

#include "framework/ScopedBus.h"

class Context;

/// Binds one view to the models and the bus for as long as the view is on the stage.
///
/// A mediator often causes its own removal. Its subscriptions are cut at that moment, but it is deleted, like its
/// view, only after the running handlers have returned.
class Mediator
{
public:
    explicit Mediator(Context &context);
    virtual ~Mediator() = default;

    virtual void onRegister() = 0;

    void remove();

protected:
    /// Cancels whatever could still call back other than through m_bus and m_subscriptions, such as timers.
    virtual void onRemove() {}

    /// Listens to the source until the mediator is removed.
    template <class E, class Handler>
    void listen(EventDispatcher &source, EventType<E> type, Handler handler)
    {
        m_subscriptions += source.on(type, std::move(handler));
    }

    /// Raises a copy on the bus of each such event that the view raises.
    template <class E>
    void passOn(EventDispatcher &view, EventType<E> type)
    {
        listen(view, type, [this](const E &event) { m_bus.dispatch(event.clone()); });
    }

    ScopedBus m_bus;
    Subscriptions m_subscriptions;
};
