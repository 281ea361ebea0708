#pragma once

#include "events/SQLDataEvent.h"
#include "framework/EventDispatcher.h"

#include <list>

/// What the store said to one request.
struct StoreAnswer : SQLDataEvent
{
    explicit StoreAnswer(const SQLDataEvent &event) : SQLDataEvent(event) {}

    /// The data of a read of one object; null when it found none.
    template <class Pointer>
    Pointer object() const
    {
        return dataAs<Pointer>().value_or(nullptr);
    }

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
    template <class DbManager>
    void ask(const std::function<void(DbManager &)> &call, const Done &done)
    {
        const auto manager = std::make_shared<DbManager>();
        await(manager, done);
        call(*manager);
    }

    /// The requests under way will answer without data, so that they cannot bring back what a logout cleared.
    void outdate();

private:
    struct Request
    {
        std::shared_ptr<EventDispatcher> manager;
        Subscriptions listeners;
        bool isOutdated = false;
    };

    void await(std::shared_ptr<EventDispatcher> manager, const Done &done);

    std::list<Request> m_requests;
};
