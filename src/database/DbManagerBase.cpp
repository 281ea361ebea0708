/*
 * Turns database results into events raised on the manager. A read makes its data either from the
 * rows, in the handler, or within the work itself on the database thread. Both ways end in
 * raise(), which picks the type and leaves out the data after a failure.
 */
#include "database/DbManagerBase.h"

#include "database/Databases.h"

SqlConnection &DbManagerBase::conn()
{
    return Databases::current().cache.connection();
}

SqlConnection &DbManagerBase::loginconn()
{
    return Databases::current().login.connection();
}

SqlConnection::Done DbManagerBase::answer(SQLDataEvent::Type type, Parser parser,
                                          std::optional<SQLDataEvent::Type> failureType)
{
    // The handler holds a bare pointer to the manager, so its subscription must go to await(),
    // which ties it to the manager's life.
    return [this, type, parser = std::move(parser), failureType](const SqlResult &result) {
        raise(result, type, failureType, parser && !result.rows.empty() ? parser(result.rows) : std::any());
    };
}

void DbManagerBase::raise(const SqlResult &result, SQLDataEvent::Type type,
                          std::optional<SQLDataEvent::Type> failureType, std::any data)
{
    // Without a failure type the usual one is raised, and only hasFailed tells a failure from an
    // empty result.
    SQLDataEvent event(result.error ? failureType.value_or(type) : type);
    event.hasFailed = result.error.has_value();
    if (!result.error && data.has_value())
        event.data = std::move(data);
    dispatch(event);
}

void DbManagerBase::read(SqlUnit unit, SQLDataEvent::Type type, Parser parser,
                         std::optional<SQLDataEvent::Type> failureType)
{
    await(conn().read(std::move(unit), answer(type, std::move(parser), failureType)));
}

void DbManagerBase::readMade(std::function<std::any(SqlSession &)> making, SQLDataEvent::Type type,
                             std::optional<SQLDataEvent::Type> failureType)
{
    // Handed over once the work is done, when the answer comes back.
    auto made = std::make_shared<std::any>();
    const auto work = [making = std::move(making), made](SqlSession &db) { *made = making(db); };
    await(conn().read(work, [this, type, failureType, made](const SqlResult &result) {
        raise(result, type, failureType, std::move(*made));
    }));
}
