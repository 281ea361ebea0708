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
    const int roomsBefore = m_session.roomsMade();
    const bool runs = !m_failure;
    // After some failures SQLite has rolled back by itself, and further writes would be kept one by one.
    SqlResult result = runs ? read(unit) : SqlResult{.error = m_failure};
    // A write that ran out of room, which SQLite may have rolled back whole, runs once more from the start of its
    // transaction when room was made meanwhile or can be made now; so does one that failed after room was made, for
    // a statement that named what went. Otherwise a transaction that SQLite left open keeps its earlier writes, and
    // the session has run the failed statement again where it could.
    const bool wasRoomMade = m_session.roomsMade() != roomsBefore;
    if (runs && result.error && ((m_wantedRoom && (isAlone || !m_session.isInTransaction())) || wasRoomMade))
        result = runAgain(unit, roomsBefore, result);
    m_failure = result.error;
    if (isAlone) {
        if (SqlResult end = commit(); end.error)
            return end;
    } else if (!result.error) {
        m_written.push_back(unit);
    }
    return result;
}

SqlResult SqlRunner::runAgain(const SqlUnit &unit, int roomsBefore, const SqlResult &failure)
{
    const std::vector<SqlUnit> earlier = std::exchange(m_written, {});
    rollback();
    // The roll-back may have brought back what was freed inside the transaction.
    m_session.makeRoom();
    begin();
    if (m_session.roomsMade() == roomsBefore)
        return failure;
    for (const SqlUnit &write : earlier) {
        if (!m_failure)
            m_failure = read(write).error;
        m_written.push_back(write);
    }
    return m_failure ? SqlResult{.error = m_failure} : read(unit);
}

void SqlRunner::begin()
{
    m_isInTransaction = true;
    m_written.clear();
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
    m_written.clear();
    return result;
}

void SqlRunner::rollback()
{
    m_failure.reset();
    m_written.clear();
    if (!std::exchange(m_isInTransaction, false))
        return;
    try {
        m_session.run("ROLLBACK");
    } catch (const SqlError &) {
        // SQLite had rolled back already.
    }
}
