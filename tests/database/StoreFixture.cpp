/*
 * Opens the databases for a test and turns the managers' asynchronous answers into plain return
 * values. A test asks a manager something and calls answerOf, which listens, lets the device
 * settle and hands over the event that came; record, logsOf and readChild are built on this.
 * Listening starts after the request, so it relies on answers arriving during settle and not
 * within the call. The sql helper goes past the managers to the main connection, and the remaining
 * helpers build models from JSON.
 */
#include "StoreFixture.h"

#include "core/LooseValue.h"
#include "database/LoginDBConnection.h"
#include "events/DatabaseEvent.h"

Text StoreFixture::start()
{
    // On a second call emplace destroys the previous Databases before making the new one, which is
    // what makes it a restart on the same files.
    databases.emplace();
    // Silence counts as a failure: the text stays unless COMPLETE clears it or FAILED replaces it.
    // The handlers are in place before connecting, so an early answer is not missed.
    Text failure = "no answer";
    const Subscription answer = DBConnection::eventDispatcher().once(
        {DatabaseEvent::COMPLETE, [&] { failure.reset(); }},
        {DatabaseEvent::FAILED, [&](const DatabaseEvent &event) { failure = event.message; }});
    LoginDBConnection::connect();
    DBConnection::connect();
    device.settle();
    return failure;
}

// Listens for all these types, not just the awaited one, so that an unexpected failure or a second
// answer breaks the count. With no answer at all, at(0) throws and ends the test.
SQLDataEvent StoreFixture::answerOf(DbManagerBase &manager)
{
    using E = SQLDataEvent;
    std::vector<E> answers;
    Subscriptions listeners;
    for (const E::Type type :
         {E::GET_DETAILS_COMPLETE, E::GET_LIST_COMPLETE, E::GET_DATA_COMPLETE, E::GET_DATA_COMPLETE_FAILED,
          E::DATA_COMPLETE, E::DATA_FAILED, E::DELETE_COMPLETE, E::DELETE_FAILED, E::UPDATE_LOG_DATA_DONE,
          E::GET_TOTAL_UNCHECK_COMPLETE, E::GET_NEXT_CHILD})
        listeners += manager.on(type, [&](const E &event) { answers.push_back(event); });
    device.settle();
    EXPECT_EQ(answers.size(), 1U);
    return answers.at(0);
}

QStringList StoreFixture::sql(const QString &statement)
{
    QStringList lines;
    const Subscription answer = DBConnection::conn()->read({statement, {}}, [&](const SqlResult &result) {
        EXPECT_EQ(result.error, std::nullopt) << statement.toStdString();
        for (const QJsonObject &row : result.rows) {
            QStringList values;
            // QJsonObject keeps its keys sorted, so "SELECT 2 AS b, 1 AS a" gives "1/2".
            for (const QJsonValue value : row)
                values.append(Loose::toText(value).value_or("NULL"));
            lines.append(values.join('/'));
        }
    });
    device.settle();
    return lines;
}

// The child and staff ids come from the first log, so the list must not be empty. Returns once the
// recording is confirmed, which also takes its answer out of the way of the next answerOf.
void StoreFixture::record(const AttendanceLogList &logs, const DayRowFields &fields)
{
    Attendance draft;
    draft.childId = logs.front()->childId;
    draft.teacherId = logs.front()->staffId;
    store.saveMultipleLocalLogDetail(logs, draft, fields);
    EXPECT_TRUE(answerOf(store).is(SQLDataEvent::DATA_COMPLETE));
}

AttendanceLogList StoreFixture::logsOf(int childId)
{
    store.getLogDetails(TODAY, childId);
    return dataOf<AttendanceLogList>(store, SQLDataEvent::GET_LIST_COMPLETE).value_or(AttendanceLogList());
}

// Throws when the child has no data, whereas logsOf turns missing data into an empty list.
AttendancePtr StoreFixture::readChild(int childId)
{
    store.getChildDetails(TODAY, childId);
    return dataOf<AttendancePtr>(store, SQLDataEvent::GET_DETAILS_COMPLETE).value();
}

AttendancePtr StoreFixture::child(int id, const QString &name, const QString &classIds)
{
    auto child = std::make_shared<Attendance>();
    child->parseJSON({{"childId", id},
                      {"childName", name},
                      {"classIds", classIds},
                      {"attendance", -1},
                      {"cardNumber", "card" + QString::number(id)},
                      {"username", name.toLower()},
                      {"lastUpdated", "0000-00-00 00:00:00"}});
    return child;
}

AttendancePtr StoreFixture::staff(int id, const QString &name)
{
    auto member = std::make_shared<Attendance>();
    member->parseJSON({{"teacherId", id}, {"teacherName", name}, {"attendance", -1}}, true);
    return member;
}

AttendanceLogPtr StoreFixture::log(int childId, const char *action, const QString &value, const QString &time)
{
    // Runs on across the tests of one process, so no reference code repeats.
    static int count = 0;
    auto log = std::make_shared<AttendanceLog>();
    log->parseJSON({{"childId", childId},
                    {"action", action},
                    {"status", value},
                    {"teacherId", 9},
                    {"session", time < "13" ? 1 : 2},
                    {"date", TODAY},
                    {"time", time.left(5)},
                    {"datetime", "2024-03-05 " + time},
                    {"referenceCode", "tablet_" + QString::number(++count)}});
    return log;
}

AttendanceLogPtr StoreFixture::staffLog(int staffId, const char *action, const QString &value)
{
    // Child id 0 marks no child, and the staff id 9 set by log is then replaced.
    AttendanceLogPtr entry = log(0, action, value);
    entry->staffId = staffId;
    return entry;
}
