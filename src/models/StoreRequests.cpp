#include "models/StoreRequests.h"

#include <array>

namespace {

constexpr std::array ANSWER_TYPES{
    SQLDataEvent::GET_DETAILS_COMPLETE,     SQLDataEvent::GET_LIST_COMPLETE, SQLDataEvent::GET_DATA_COMPLETE,
    SQLDataEvent::GET_DATA_COMPLETE_FAILED, SQLDataEvent::DATA_COMPLETE,     SQLDataEvent::DATA_FAILED,
    SQLDataEvent::DELETE_COMPLETE,          SQLDataEvent::DELETE_FAILED,     SQLDataEvent::UPDATE_LOG_DATA_DONE};

} // namespace

void StoreRequests::outdate()
{
    for (Request &request : m_requests)
        request.isOutdated = true;
}

void StoreRequests::await(std::shared_ptr<EventDispatcher> manager, const Done &done)
{
    const auto request = m_requests.emplace(m_requests.end());
    request->manager = std::move(manager);
    const auto onAnswer = [this, request, done](const SQLDataEvent &event) {
        StoreAnswer answer(event);
        answer.isOutdated = request->isOutdated;
        if (answer.isOutdated)
            answer.data.reset();
        m_requests.erase(request);
        done(answer);
    };
    for (const auto type : ANSWER_TYPES)
        request->listeners += request->manager->on(type, onAnswer);
}
