/*
 * Keeps a second handle to each subscription made on the shared bus, so that closing can end them
 * all.
 */
#include "framework/ScopedBus.h"

void ScopedBus::close()
{
    m_isClosed = true;
    m_made.clear();
}

void ScopedBus::addListener(const std::shared_ptr<Subscription::State> &state, Listener listener)
{
    if (m_isClosed) {
        // A late caller gets a subscription that has already ended, and the bus never sees the
        // listener.
        state->end();
        return;
    }
    m_made += Subscription(state);
    m_bus.addListener(state, std::move(listener));
}
