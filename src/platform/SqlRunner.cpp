#include "platform/SqlRunner.h"

#include <QtDebug>

SqlResult SqlRunner::read(const SqlUnit &unit)
{
    m_wantedRoom = false;
    try {
        return {.rows = unit(m_session)};
    } catch (const SqlError &error) {
        qInfo("Database error: %s", error.what());
        m_wantedRoom = error.isForWantOfRoom();
        return {.error = error.what()};
    }
}

SqlResult SqlRunner::write(const SqlUnit &unit)
{
    const bool isAlone = !m_isInTransaction;
    if (isAlone)
        begin();
    // After some failures SQLite has rolled back by itself, and further writes would be kept one by one.
    SqlResult result = m_failure ? SqlResult{.error = m_failure} : read(unit);
    // A write of its own that ran out of room, which SQLite may have rolled back whole, runs once more from the
    // start when the session could make some.
    if (isAlone && result.error && m_wantedRoom) {
        rollback();
        if (!m_session.makeRoom())
            return result;
        begin();
        result = m_failure ? SqlResult{.error = m_failure} : read(unit);
    }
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
