#pragma once

#include "platform/SqlSession.h"

#include <functional>

/// How a unit, a begin or a commit ended.
struct SqlResult
{
    /// None on success.
    std::optional<QString> error;
    SqlRows rows;
};

/// Work for the database thread, which runs with nothing in between: one statement, or a function that runs several
/// and may give rows. The function may touch only what it captured by value.
class SqlUnit
{
public:
    SqlUnit(QString sql, SqlValues values)
        : m_work([sql = std::move(sql), values = std::move(values)](SqlSession &db) { return db.run(sql, values); })
    {}

    template <std::invocable<SqlSession &> Work>
    SqlUnit(Work work)
        : m_work([work = std::move(work)](SqlSession &db) {
              if constexpr (std::is_void_v<decltype(work(db))>) {
                  work(db);
                  return SqlRows();
              } else {
                  return work(db);
              }
          })
    {}

    SqlRows operator()(SqlSession &db) const { return m_work(db); }

private:
    std::function<SqlRows(SqlSession &)> m_work;
};
