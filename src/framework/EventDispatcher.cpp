/*
 * Each subscription is a shared state that goes both to the caller's handle and to the callback
 * list of the event's type. Dispatch runs the list for that type and then passes a bubbling event
 * on to the bubble target. Lasting and one-shot listeners alike go through the virtual
 * addListener, so a subclass can redirect both by overriding it.
 */
#include "framework/EventDispatcher.h"

Subscription EventDispatcher::on(Listener listener)
{
    auto state = std::make_shared<Subscription::State>();
    addListener(state, std::move(listener));
    return Subscription(std::move(state));
}

Subscription EventDispatcher::once(Listener answer)
{
    auto state = std::make_shared<Subscription::State>();
    addOneShot(state, std::move(answer));
    return Subscription(std::move(state));
}

Subscription EventDispatcher::once(Listener answer, Listener otherAnswer)
{
    auto state = std::make_shared<Subscription::State>();
    addOneShot(state, std::move(answer));
    // Both listeners share one state, so whichever event comes first ends the wait for the other
    // as well.
    addOneShot(state, std::move(otherAnswer));
    return Subscription(std::move(state));
}

void EventDispatcher::dispatch(const Event &event)
{
    // A listener may destroy this source, so no member is touched after the listeners have run.
    EventDispatcher *const bubbleTarget = event.bubbles() ? m_bubbleTarget : nullptr;
    if (const auto found = m_listeners.find(event.type()); found != m_listeners.end())
        found->second(event);
    if (bubbleTarget)
        bubbleTarget->dispatch(event);
}

void EventDispatcher::addListener(const std::shared_ptr<Subscription::State> &state, Listener listener)
{
    m_listeners[listener.type].add(state, std::move(listener.handler));
}

void EventDispatcher::addOneShot(const std::shared_ptr<Subscription::State> &state, Listener listener)
{
    listener.handler = [state, handler = std::move(listener.handler)](const Event &event) {
        // The state ends before the handler runs, so the same event raised again from inside the
        // handler is not answered twice.
        state->end();
        handler(event);
    };
    addListener(state, std::move(listener));
}
