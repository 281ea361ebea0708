#pragma once

#include "framework/Event.h"

#include <any>
#include <optional>

/// An answer of the local store, raised on the manager that was asked.
class SQLDataEvent : public Event
{
public:
    using Type = EventType<SQLDataEvent>;

    static constexpr Type GET_DETAILS_COMPLETE{"getDetailsComplete"};
    static constexpr Type GET_LIST_COMPLETE{"getListComplete"};
    static constexpr Type GET_DATA_COMPLETE{"getDataComplete"};
    static constexpr Type GET_DATA_COMPLETE_FAILED{"getDataCompleteFailed"};
    static constexpr Type DATA_COMPLETE{"dataComplete"};
    static constexpr Type DATA_FAILED{"dataFailed"};
    static constexpr Type DELETE_COMPLETE{"deleteComplete"};
    static constexpr Type DELETE_FAILED{"deleteFailed"};
    static constexpr Type UPDATE_LOG_DATA_DONE{"updateLogDataDoneSQL"};
    static constexpr Type GET_TOTAL_UNCHECK_COMPLETE{"getTotalUncheckComplete"};
    static constexpr Type GET_NEXT_CHILD{"getNextChild"};

    explicit SQLDataEvent(Type type, std::any data = {}) : Event(type), data(std::move(data)) {}

    SQLDataEvent clone() const { return *this; }

    /// The data as the type that the operation documents, or none. Asking for another type throws.
    template <class T>
    std::optional<T> dataAs() const
    {
        return data.has_value() ? std::optional(std::any_cast<T>(data)) : std::nullopt;
    }

    std::any data;
    /// Tells a read that failed from one that found nothing, where both answer with the same type.
    bool hasFailed = false;
};
