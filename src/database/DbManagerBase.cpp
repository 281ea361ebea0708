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
    return [this, type, parser = std::move(parser), failureType](const SqlResult &result) {
        SQLDataEvent event(result.error ? failureType.value_or(type) : type);
        event.hasFailed = result.error.has_value();
        if (parser && !result.rows.empty())
            event.data = parser(result.rows);
        dispatch(event);
    };
}

void DbManagerBase::read(SqlUnit unit, SQLDataEvent::Type type, Parser parser,
                         std::optional<SQLDataEvent::Type> failureType)
{
    await(conn().read(std::move(unit), answer(type, std::move(parser), failureType)));
}
