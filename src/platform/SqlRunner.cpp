#include "platform/SqlRunner.h"

#include <QtDebug>

SqlResult SqlRunner::read(const SqlUnit &unit)
{
    try {
        return {.rows = unit(m_session)};
    } catch (const SqlError &error) {
        qInfo("Database error: %s", error.what());
        return {.error = error.what()};
    }
}

SqlResult SqlRunner::write(const SqlUnit &unit)
{
    const bool isAlone = !m_isInTransaction;
    if (isAlone)
        begin();
    // After some failures SQLite has rolled back by itself, and further writes would be kept one by one.
    const SqlResult result = m_failure ? SqlResult{.error = m_failure} : read(unit);
    m_failure = result.error;
    if (isAlone) {
        if (SqlResult end = commit(); end.error)
            return end;
    }
    return result;
}

void SqlRunner::begin()
{
    m_isInTransaction = true;
    m_failure = runStatement("BEGIN").error;
}

SqlResult SqlRunner::commit()
{
    if (!m_isInTransaction)
        return {.error = "no transaction is open"};
    SqlResult result = m_failure ? SqlResult{.error = m_failure} : runStatement("COMMIT");
    if (result.error)
        rollback();
    m_isInTransaction = false;
    return result;
}

void SqlRunner::rollback()
{
    m_failure.reset();
    if (!std::exchange(m_isInTransaction, false))
        return;
    try {
        m_session.run("ROLLBACK");
    } catch (const SqlError &) {
        // SQLite had rolled back already.
    }
}
