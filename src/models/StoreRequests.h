#pragma once

#include "events/SQLDataEvent.h"
#include "framework/EventDispatcher.h"

#include <list>

/// What the store said to one request.
struct StoreAnswer : SQLDataEvent
{
    explicit StoreAnswer(const SQLDataEvent &event) : SQLDataEvent(event) {}

    /// The request was made before StoreRequests::outdate(), and its data has been dropped.
    bool isOutdated = false;
};

/// A model's requests to the store. An answer reaches everybody who listens on the manager that was asked, so each
/// request gets a manager of its own: then requests can overlap without taking each other's answers.
class StoreRequests
{
public:
    using Done = std::function<void(const StoreAnswer &)>;

    StoreRequests() = default;
    StoreRequests(const StoreRequests &) = delete;
    StoreRequests &operator=(const StoreRequests &) = delete;

    /// Has `call` start one answered operation on a new manager, and hands its answer to `done`.
    template <class DbManager, class Call>
    void ask(const Call &call, Done done)
    {
        const auto manager = std::make_shared<DbManager>();
        await(manager, std::move(done));
        call(*manager);
    }

    /// The requests under way will answer without data, so that they cannot bring back what a logout cleared.
    void outdate();

private:
    struct Request
    {
        std::shared_ptr<EventDispatcher> manager;
        Subscriptions listeners;
        Done done;
        bool isOutdated = false;
    };

    void await(std::shared_ptr<EventDispatcher> manager, Done done);
    void answer(Request &request, const SQLDataEvent &event);

    std::list<Request> m_requests;
    Subscription m_sweep;
};
