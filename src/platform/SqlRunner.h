#pragma once

#include "platform/SqlUnit.h"

/// The database thread's half of an SqlConnection: runs units, keeps writes whole, and turns errors into results.
class SqlRunner
{
public:
    SqlResult read(const SqlUnit &unit);
    SqlResult write(const SqlUnit &unit);

    void begin();
    SqlResult commit();
    void rollback();

private:
    /// Runs the writes of the transaction that SQLite undid again, and then the unit, when room could be made.
    SqlResult runAgain(const SqlUnit &unit, int roomsBefore, const SqlResult &failure);
    SqlResult runStatement(const QString &sql) { return read({sql, {}}); }

    SqlSession m_session;
    bool m_isInTransaction = false;
    /// Why the open transaction can no longer be committed.
    std::optional<QString> m_failure;
    /// Whether the last unit failed for want of room.
    bool m_wantedRoom = false;
    /// The writes of the open transaction so far, to run again when SQLite undid it for want of room.
    std::vector<SqlUnit> m_written;
};
