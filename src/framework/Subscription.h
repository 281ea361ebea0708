#pragma once

#include <functional>
#include <memory>
#include <vector>

/// Keeps a listener, a timer or an awaited answer alive, and cancels it when destroyed or replaced.
class [[nodiscard]] Subscription
{
public:
    /// Shared with whoever will call back; that side checks isActive() first and calls end() when it is done.
    class State
    {
    public:
        bool isActive() const { return m_isActive; }
        void end();

        /// Runs once, when the subscription ends for any reason.
        std::function<void()> onEnd;

    private:
        bool m_isActive = true;
    };

    Subscription() = default;
    explicit Subscription(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    Subscription(Subscription &&) noexcept = default;
    Subscription &operator=(Subscription &&other) noexcept;
    ~Subscription() { cancel(); }

    /// A subscription whose cancelling runs the given function.
    static Subscription endingWith(std::function<void()> onEnd);

    /// False once cancelled, and from the moment a one-shot listener or timer is called.
    bool isActive() const { return m_state && m_state->isActive(); }
    void cancel();

private:
    std::shared_ptr<State> m_state;
};

/// Several subscriptions with one lifetime.
class Subscriptions
{
public:
    void operator+=(Subscription subscription);
    void clear() { m_subscriptions.clear(); }

private:
    std::vector<Subscription> m_subscriptions;
};
