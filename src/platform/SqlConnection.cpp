/*
 * Passes jobs to one worker, which runs them on the shared SqlRunner, and hands results to callers
 * that still wait for them. The order is kept on this side: m_transaction marks the open
 * transaction, m_wantTransaction queues those who want one, and m_afterTransaction holds jobs back
 * until it ends. A turn goes from begin() through offerTurn() and giveTurn() to endTransaction(),
 * which releases the held jobs and offers the next turn.
 */
#include "platform/SqlConnection.h"

#include "platform/SqlRunner.h"

SqlConnection::SqlConnection() : m_runner(std::make_shared<SqlRunner>()) {}

SqlConnection::~SqlConnection()
{
    // The queue is emptied first, so that the roll-back in close() finds nobody to give a turn to.
    for (const Caller &caller : std::exchange(m_wantTransaction, {}))
        caller.state->end();
    close();
}

Subscription SqlConnection::open(const QString &path, Done done)
{
    return read([path](SqlSession &db) { db.open(path); }, std::move(done));
}

void SqlConnection::close()
{
    rollback();
    m_worker.post([runner = m_runner] { runner->read([](SqlSession &db) { db.close(); }); });
}

Subscription SqlConnection::read(SqlUnit unit, Done done)
{
    // With a transaction open, write A, writeAlone B and read C run as A, commit, B, C: a read is
    // held back only behind a job already held.
    return issue([unit = std::move(unit)](SqlRunner &runner) { return runner.read(unit); }, std::move(done),
                 !m_afterTransaction.empty());
}

Subscription SqlConnection::write(SqlUnit unit, Done done)
{
    return issue([unit = std::move(unit)](SqlRunner &runner) { return runner.write(unit); }, std::move(done), false);
}

Subscription SqlConnection::writeAlone(SqlUnit unit, Done done)
{
    return issue([unit = std::move(unit)](SqlRunner &runner) { return runner.write(unit); }, std::move(done),
                 m_transaction != nullptr);
}

Subscription SqlConnection::begin(Done done)
{
    auto state = std::make_shared<Subscription::State>();
    state->onEnd = [this, ended = state.get()] {
        // A caller still in the queue has nothing to roll back, and its end must leave another's
        // transaction alone.
        if (m_transaction.get() == ended)
            rollback();
    };
    m_wantTransaction.push_back({state, std::move(done)});
    offerTurn();
    return Subscription(std::move(state));
}

Subscription SqlConnection::commit(Done done)
{
    // COMMIT has to be sent before endTransaction() releases the held jobs, or they would run
    // inside the transaction.
    Subscription answer = issue(&SqlRunner::commit, std::move(done), false);
    endTransaction();
    return answer;
}

void SqlConnection::rollback()
{
    m_worker.post([runner = m_runner] { runner->rollback(); });
    endTransaction();
}

Subscription SqlConnection::issue(Job job, Done done, bool waitsForTransaction)
{
    auto state = std::make_shared<Subscription::State>();
    Caller caller{state, std::move(done)};
    if (waitsForTransaction)
        m_afterTransaction.emplace_back(std::move(job), std::move(caller));
    else
        send(std::move(job), std::move(caller));
    return Subscription(std::move(state));
}

void SqlConnection::send(Job job, Caller caller)
{
    m_answers += m_worker.run([runner = m_runner, job = std::move(job)] { return job(*runner); },
                              [caller = std::move(caller)](const SqlResult &result) {
                                  const bool isAwaited = caller.state->isActive() && caller.done;
                                  caller.state->end();
                                  if (isAwaited)
                                      caller.done(result);
                              });
}

// Only tests that the file can be read. BEGIN itself is sent together with the answer, so that what others issue
// meanwhile runs before the transaction and not inside it.
void SqlConnection::offerTurn()
{
    if (m_transaction || m_turn.isActive() || m_wantTransaction.empty())
        return;
    m_turn = m_worker.run(
        [runner = m_runner] {
            return runner->read({"PRAGMA schema_version", {}});
        },
        [this](const SqlResult &readiness) { giveTurn(readiness); });
}

void SqlConnection::giveTurn(const SqlResult &readiness)
{
    const Caller caller = std::move(m_wantTransaction.front());
    m_wantTransaction.pop_front();
    const bool isAwaited = caller.state->isActive();
    if (isAwaited && !readiness.error) {
        // This and BEGIN come before the answer, because its handler may write at once and that
        // write must follow BEGIN.
        m_transaction = caller.state;
        m_worker.post([runner = m_runner] { runner->begin(); });
    } else {
        caller.state->end();
        offerTurn();
    }
    if (isAwaited)
        caller.done({.error = readiness.error});
}

void SqlConnection::endTransaction()
{
    // m_transaction is cleared before end(), so that the check set up in begin() no longer matches
    // and cannot roll back again.
    if (const auto ended = std::exchange(m_transaction, nullptr))
        ended->end();
    for (auto &[job, caller] : std::exchange(m_afterTransaction, {}))
        send(std::move(job), std::move(caller));
    offerTurn();
}
