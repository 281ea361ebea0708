/*
 * Builds the logged-in app that the command tests share, and the helpers with which they raise
 * events, spoil server replies and look into the store. The constructor brings up the app, both
 * databases and the configuration, then logs in, so a test body starts with a working teacher.
 * Outcomes pass through one list: hear() fills it and endedWith() empties it, so each check covers
 * what came since the last one.
 */
#include "controllers/CommandTest.h"

#include "database/DBConnection.h"
#include "database/LoginDBConnection.h"
#include "events/LoadingEvent.h"

#include <QJsonDocument>

namespace {

// Each level copies its container, swaps one member for the result of the next level and returns
// the copy. A parent that is neither array nor object counts as an empty object, so missing steps
// are created. An array index must exist already.
QJsonValue withValueAt(const QJsonValue &parent, const QStringList &path, const QJsonValue &value)
{
    if (path.isEmpty())
        return value;
    if (parent.isArray()) {
        QJsonArray list = parent.toArray();
        list.replace(path[0].toInt(), withValueAt(list.at(path[0].toInt()), path.mid(1), value));
        return list;
    }
    QJsonObject object = parent.toObject();
    object.insert(path[0], withValueAt(object.value(path[0]), path.mid(1), value));
    return object;
}

} // namespace

CommandTest::CommandTest()
{
    device.stalledTransfers = [this] { return server.stalledCount(); };
    context.startup();
    LoginDBConnection::connect();
    DBConnection::connect();
    AppConfig::load();
    device.settle();
    logIn();
    // Drops the login's own requests, so that a test finds its own from index 0 on.
    server.clearRequests();
}

void CommandTest::raise(const Event &event)
{
    context.bus().dispatch(event);
    device.settle();
}

void CommandTest::logIn()
{
    raise(LoginEvent(LoginEvent::LOGIN, server.username(), server.password()));
}

void CommandTest::logOut()
{
    classes().clean();
    attendance().clearAttendanceData();
    attendance().clean();
    teachers().clean();
    login().clearLogin();
    raise(LoadingEvent(LoadingEvent::PROCEED_LOGIN_VIEW));
}

void CommandTest::loadLists(bool isSingleClass)
{
    raise(AttendanceEvent::withVars(AttendanceEvent::GET_ALL_LISTS, {.singleClass = isSingleClass}));
}

void CommandTest::checkIn(int childCount)
{
    // checkIn(2) covers children 100001 and 100002.
    for (int index = 0; index < childCount; ++index) {
        const auto draft = std::make_shared<Attendance>();
        draft->childId = 100001 + index;
        draft->mode = AttendanceModeType::PRESENT;
        attendance().getChildLogs(draft);
        device.settle();
        attendance().saveAttendanceLocalData(draft, teachers().teacher);
        device.advance(1s);
    }
}

void CommandTest::hear(std::initializer_list<AttendanceEvent::Type> types)
{
    // Subscriptions add up, so a type named in two calls would be noted twice and endedWith()
    // would fail.
    for (const auto type : types)
        subscriptions += context.bus().on(type, [this](const AttendanceEvent &event) { heard.push_back(event); });
}

testing::AssertionResult CommandTest::endedWith(AttendanceEvent::Type type, const Text &message)
{
    // Emptied even when the check fails, so one wrong outcome does not spoil the next check.
    const auto events = std::exchange(heard, {});
    if (events.size() == 1 && events[0].is(type) && events[0].message == message && !isBusy())
        return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure() << (isBusy() ? "still busy; " : "") << "heard:";
    for (const AttendanceEvent &event : events)
        failure << ' ' << event.type() << '(' << qPrintable(event.message.value_or("")) << ')';
    return failure;
}

void CommandTest::damageReplies(const QString &path, const QJsonValue &value)
{
    server.setReplyRewriter(
        [steps = ("quillora/" + path).split('/'), value](const QString &, const QJsonObject &reply) {
            return QJsonDocument(withValueAt(reply, steps, value).toObject()).toJson();
        });
}

SqlRows CommandTest::query(const QString &sql)
{
    SqlResult result;
    // The subscription is held until the device has settled, and the callback writes into a local,
    // so the answer has to come before this returns.
    const Subscription answer = DBConnection::conn()->write({sql, {}}, [&](const SqlResult &given) { result = given; });
    device.settle();
    EXPECT_EQ(result.error, std::nullopt);
    return result.rows;
}
