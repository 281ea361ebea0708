#pragma once

#include "framework/Subscription.h"

/// The listeners of one notification. Listeners may subscribe, cancel, or destroy the list while it calls them.
template <class... Arguments>
class Callbacks
{
public:
    using Callback = std::function<void(Arguments...)>;

    Subscription add(Callback callback)
    {
        auto state = std::make_shared<Subscription::State>();
        add(state, std::move(callback));
        return Subscription(std::move(state));
    }

    /// Adds a listener that lasts as long as a subscription which the caller makes.
    void add(std::shared_ptr<Subscription::State> state, Callback callback)
    {
        std::erase_if(m_entries, [](const auto &entry) { return !entry->state->isActive(); });
        m_entries.push_back(std::make_shared<Entry>(Entry{std::move(state), std::move(callback)}));
    }

    /// Calls those who listen now, in the order in which they subscribed.
    void operator()(Arguments... arguments) const
    {
        const auto entries = m_entries;
        for (const auto &entry : entries) {
            if (entry->state->isActive())
                entry->callback(arguments...);
        }
    }

private:
    struct Entry
    {
        std::shared_ptr<Subscription::State> state;
        Callback callback;
    };

    std::vector<std::shared_ptr<Entry>> m_entries;
};
