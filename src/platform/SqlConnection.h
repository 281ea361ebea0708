#pragma once

#include "platform/SqlUnit.h"
#include "platform/Worker.h"

#include <deque>

class SqlRunner;

/// One SQLite file, worked on by a thread of its own in the order of issue. Answers come on the application thread,
/// never before the call has returned. Cancelling a subscription drops the answer, not the work.
class SqlConnection
{
public:
    using Done = std::function<void(const SqlResult &)>;

    SqlConnection();
    /// Finishes the writes issued so far, except those of a transaction that is still open.
    ~SqlConnection();

    Subscription open(const QString &path, Done done);
    void close();

    Subscription read(SqlUnit unit, Done done);
    /// All of the unit is kept or none of it. It joins the open transaction, if there is one.
    Subscription write(SqlUnit unit, Done done = {});
    /// As write(), but it waits for the end of an open transaction, so that no roll-back can undo it. The reads that
    /// follow it wait with it.
    Subscription writeAlone(SqlUnit unit, Done done = {});

    /// Answers when it is this caller's turn; transactions run one after the other. Unless the answer holds an error,
    /// the writes issued from then on belong to the transaction. Issue them and commit in the answer's handler, without
    /// waiting for a read in between.
    /// Keep the subscription until commit() or rollback() was called: cancelling it earlier rolls back.
    Subscription begin(Done done);
    /// Fails, and keeps nothing, also when one of the transaction's writes failed.
    Subscription commit(Done done);
    void rollback();

private:
    using Job = std::function<SqlResult(SqlRunner &)>;

    struct Caller
    {
        std::shared_ptr<Subscription::State> state;
        Done done;
    };

    Subscription issue(Job job, Done done, bool waitsForTransaction);
    void send(Job job, Caller caller);
    void offerTurn();
    void giveTurn(const SqlResult &readiness);
    void endTransaction();

    std::shared_ptr<SqlRunner> m_runner;
    std::shared_ptr<Subscription::State> m_transaction;
    std::deque<Caller> m_wantTransaction;
    std::vector<std::pair<Job, Caller>> m_afterTransaction;
    Subscription m_turn;
    Subscriptions m_answers;
    Worker m_worker;
};
