#pragma once

#include "framework/EventDispatcher.h"

/// One user's door to the shared bus. Closing it ends every subscription made through it, whoever holds the handle.
class ScopedBus final : public EventDispatcher
{
public:
    explicit ScopedBus(EventDispatcher &bus) : m_bus(bus) {}
    ~ScopedBus() override { close(); }

    using EventDispatcher::dispatch;
    void dispatch(const Event &event) override { m_bus.dispatch(event); }

    void close();

private:
    void addListener(const std::shared_ptr<Subscription::State> &state, Listener listener) override;

    EventDispatcher &m_bus;
    Subscriptions m_made;
    bool m_isClosed = false;
};
