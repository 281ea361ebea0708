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
    SqlResult runStatement(const QString &sql) { return read({sql, {}}); }

    SqlSession m_session;
    bool m_isInTransaction = false;
    /// Why the open transaction can no longer be committed.
    std::optional<QString> m_failure;
    /// Whether the last unit failed for want of room.
    bool m_wantedRoom = false;
};
