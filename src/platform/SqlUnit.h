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
        : SqlUnit([sql = std::move(sql), values = std::move(values)](SqlSession &db) { return db.run(sql, values); })
    {}

    template <std::invocable<SqlSession &> Work>
    SqlUnit(Work work) : m_work(std::make_shared<Function>(givingRows(std::move(work))))
    {}

    SqlRows operator()(SqlSession &db) const { return (*m_work)(db); }

private:
    using Function = std::function<SqlRows(SqlSession &)>;

    template <class Work>
    static Function givingRows(Work work)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Work, SqlSession &>>) {
            return [work = std::move(work)](SqlSession &db) {
                work(db);
                return SqlRows();
            };
        } else {
            return work;
        }
    }

    /// Shared, since a unit may hold a whole day's rows.
    std::shared_ptr<const Function> m_work;
};
