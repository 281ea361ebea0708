#include "models/StoreRequests.h"

#include "framework/Defer.h"

#include <array>
#include <utility>

namespace {

constexpr std::array ANSWER_TYPES{SQLDataEvent::GET_DETAILS_COMPLETE, SQLDataEvent::GET_LIST_COMPLETE,
                                  SQLDataEvent::GET_DATA_COMPLETE,    SQLDataEvent::GET_DATA_COMPLETE_FAILED,
                                  SQLDataEvent::DATA_COMPLETE,        SQLDataEvent::DATA_FAILED,
                                  SQLDataEvent::DELETE_COMPLETE,      SQLDataEvent::DELETE_FAILED,
                                  SQLDataEvent::UPDATE_LOG_DATA_DONE};

} // namespace

void StoreRequests::outdate()
{
    for (Request &request : m_requests)
        request.isOutdated = true;
}

void StoreRequests::await(std::shared_ptr<EventDispatcher> manager, Done done)
{
    Request &request = m_requests.emplace_back();
    request.manager = std::move(manager);
    request.done = std::move(done);
    const auto onAnswer = [this, &request](const SQLDataEvent &event) { answer(request, event); };
    for (const auto type : ANSWER_TYPES)
        request.listeners += request.manager->on(type, onAnswer);
}

void StoreRequests::answer(Request &request, const SQLDataEvent &event)
{
    StoreAnswer answer(event);
    answer.isOutdated = request.isOutdated;
    if (answer.isOutdated)
        answer.data.reset();

    request.listeners.clear();
    // The manager is still raising this answer, so it goes a turn later.
    m_sweep = defer([this] { m_requests.remove_if([](const Request &other) { return !other.done; }); });
    std::exchange(request.done, {})(answer);
}
