#pragma once

#include "core/Manager.h"
#include "events/Payloads.h"
#include "events/SQLDataEvent.h"
#include "framework/EventDispatcher.h"
#include "platform/SqlConnection.h"

/// The base of the managers, which raise their answers (SQLDataEvent) on themselves, never before the call returns.
///
/// A manager is cheap to make. Destroying it, also from one of its listeners, drops its answers but not its writes.
/// A read that finds no row answers without data, never with an empty list; one that failed also has hasFailed set.
/// A write copies what it needs of its arguments before it returns.
class DbManagerBase : public EventDispatcher
{
public:
    static bool isIDExist(int id, const QList<int> &ids) { return ids.contains(id); }
    static bool isEmptyString(const Text &value) { return !value || value == "null" || value->isEmpty(); }
    static QList<int> filterIDs(const auto &items) { return Manager::getIdsArray(items); }

protected:
    /// Makes an answer's data from at least one row.
    using Parser = std::function<std::any(const SqlRows &)>;

    static SqlConnection &conn();
    static SqlConnection &loginconn();

    /// A handler that raises the type with the parsed rows; on a failure it raises failureType, if there is one.
    SqlConnection::Done answer(SQLDataEvent::Type type, Parser parser = {},
                               std::optional<SQLDataEvent::Type> failureType = {});
    /// Keeps an answer coming for as long as this manager lives.
    void await(Subscription answer) { m_answers += std::move(answer); }

    /// Reads the main cache and answers.
    void read(SqlUnit unit, SQLDataEvent::Type type, Parser parser, std::optional<SQLDataEvent::Type> failureType = {});
    /// Reads the main cache and answers with what the work made on the database thread; nothing made is no data.
    void readMade(std::function<std::any(SqlSession &)> making, SQLDataEvent::Type type,
                  std::optional<SQLDataEvent::Type> failureType = {});
    /// Writes to the main cache without an answer.
    void write(SqlUnit unit) { await(conn().write(std::move(unit))); }

private:
    /// Raises the type with the data, or the failure type without it.
    void raise(const SqlResult &result, SQLDataEvent::Type type, std::optional<SQLDataEvent::Type> failureType,
               std::any data);

    Subscriptions m_answers;
};
