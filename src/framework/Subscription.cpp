/*
 * Ends shared states and runs their onEnd function, whether a handle is cancelled, replaced or
 * destroyed.
 */
#include "framework/Subscription.h"

#include <utility>

void Subscription::State::end()
{
    m_isActive = false;
    // onEnd is taken out before it is called, so it runs once even if it leads back here.
    if (const auto callback = std::exchange(onEnd, nullptr))
        callback();
}

Subscription &Subscription::operator=(Subscription &&other) noexcept
{
    // The old state moves into a local and ends on return, when the new one is already in place.
    const Subscription replaced(std::exchange(m_state, std::move(other.m_state)));
    return *this;
}

Subscription Subscription::endingWith(std::function<void()> onEnd)
{
    auto state = std::make_shared<State>();
    state->onEnd = std::move(onEnd);
    return Subscription(std::move(state));
}

void Subscription::cancel()
{
    if (const auto state = std::exchange(m_state, nullptr))
        state->end();
}

void Subscriptions::operator+=(Subscription subscription)
{
    // Ended subscriptions are dropped on each addition, so a long-lived holder does not pile up
    // one-shots that have fired.
    std::erase_if(m_subscriptions, [](const Subscription &held) { return !held.isActive(); });
    m_subscriptions.push_back(std::move(subscription));
}
