// The store after a school year and after three: its reads and a whole list load, in bare scans of the log table of the
// same store.
#include "bench/support/Report.h"
#include "bench/support/YearStore.h"
#include "core/Core.h"
#include "core/DateTimeManager.h"
#include "database/AttendanceDBManager.h"
#include "database/DBConnection.h"
#include "models/vo/Attendance.h"
#include "models/vo/AttendanceLog.h"
#include "support/TestDevice.h"

#include <QElapsedTimer>
#include <QGuiApplication>

using namespace YearStore;

namespace {

// This limit and the next are shares of one bare scan of the same store's log table: where the
// scan takes 20 ms, a read may take 2 ms and a list load 10 ms. A slower machine thus raises both
// sides.
constexpr double READ_LIMIT = 0.1;
constexpr double LIST_LOAD_LIMIT = 0.5;
constexpr double SCREEN_HOLD_LIMIT_MS = 50;
constexpr int PENDING_COUNT = 100;

/// What the server lists for today.
struct Day
{
    AttendanceList people;
    AttendanceLogList logs;
};

// Gives the same people and log ids in each call, but new objects, so a caller may change what it
// gets without touching another Day.
Day makeDay(bool isStaff)
{
    Day day;
    // People are spread over classes by whole-number division, so the first CLASS_SIZE of them are
    // in class 1 and the next in class 2. For staff the childId is 0, and teacherId tells them
    // apart.
    for (int n = 0; n < (isStaff ? STAFF_COUNT : CHILD_COUNT); ++n) {
        const int childId = isStaff ? 0 : FIRST_CHILD_ID + n;
        day.people.emplace_back(std::make_shared<Attendance>())
            ->parseJSON({{"childId", childId},
                         {"teacherId", 1 + n},
                         {"childName", QString("Child %1").arg(n)},
                         {"username", QString("child%1").arg(childId)},
                         {"classIds", QString("|%1|").arg(1 + n / CLASS_SIZE)},
                         {"lastUpdated", "2024-03-05 08:00:00"}},
                        isStaff);
        // Four logs for each person, which makes 1,200 for 300 children.
        for (const char *action : {"mode", "tempcheck", "visualcheck", "mode"}) {
            // Read before the log is added, so the ids count up from the base without a gap. Staff
            // start at twice the base, which keeps them clear of the children's ids as long as the
            // children have fewer logs than NEXT_SERVER_ID.
            const int serverId = NEXT_SERVER_ID * (isStaff ? 2 : 1) + int(day.logs.size());
            // True for logs 3, 43, 83 and so on, each the fourth log of its person. Of 1,200 logs,
            // 30 carry a photo.
            const bool hasPhoto = day.logs.size() % 40 == 3;
            day.logs.emplace_back(std::make_shared<AttendanceLog>())
                ->parseJSON({{"logid", serverId},
                             {"childId", childId},
                             {"staffId", isStaff ? 1 + n : 0},
                             {"teacherId", 1},
                             {"action", action},
                             {"status", "1"},
                             {"date", DateTimeManager::today()},
                             {"datetime", "2024-03-05 08:00:00"},
                             {"referenceCode", QString("tablet_%1").arg(serverId)},
                             {"authWithImage", QString(hasPhoto ? PHOTO_LENGTH : 0, 'A')}});
        }
    }
    return day;
}

class StoreBench
{
public:
    /// Settling also waits until the connection's lookups are complete.
    explicit StoreBench(Years years)
        : m_report(years == Years::One ? "The local store after a school year" : "The local store after three years"),
          m_suffix(years == Years::One ? "" : ", after three years")
    {
        // The store has to be in the folder before the connection opens it, and settling keeps the
        // work of connecting out of the first figure.
        install(m_device.folders, years);
        DBConnection::connect();
        m_device.settle();
    }

    int run()
    {
        m_report.note("bare scan of the log table" + m_suffix, bareScanMs(m_device.folders), "ms");
        measureListLoad();
        measureReads();
        return m_report.exitCode();
    }

private:
    void measure(const QString &name, double limit, const std::function<void()> &ask,
                 const std::function<void()> &setUp = {})
    {
        // The store answers later, through events, so the time has to run until all is settled;
        // otherwise only the sending of the request would be measured.
        const auto askAndWait = [&] {
            ask();
            m_device.settle();
        };
        m_report.atMost(name + m_suffix, inBareScans(m_device.folders, askAndWait, setUp), limit, "scans");
    }

    /// A read that found nothing would be quick for the wrong reason.
    void measureRead(const QString &name, SQLDataEvent::Type answer, const std::function<void()> &ask)
    {
        bool hasData = false;
        // Listens only while this read is measured, and hasData keeps what the latest answer said.
        const Subscription listener =
            m_store.on(answer, [&](const SQLDataEvent &event) { hasData = event.data.has_value(); });
        measure(name, READ_LIMIT, ask);
        if (!hasData)
            qFatal("%s gave no data", qPrintable(name));
    }

    /// Leaves today with nothing but some pending copies of the server's logs.
    void resetToday()
    {
        for (const QString table : {"attendance_log", "attendance", "attendance_teacher"})
            m_pending +=
                DBConnection::conn()->write({"DELETE FROM " + table + " WHERE date = :date", {{"date", m_today}}});
        // Made anew rather than copied from m_children: the lists hold shared pointers, and
        // clearing a logid below would otherwise change the logs that the list load saves.
        AttendanceLogList copies = makeDay(false).logs;
        // Cuts the 1,200 logs down to the first 100.
        copies.resize(PENDING_COUNT);
        // Without the server's id but with the same reference code as the server's log, which the
        // list load brings in afterwards.
        for (const AttendanceLogPtr &copy : copies)
            copy->logid = 0;
        m_store.saveMultipleLocalLogDetail(copies, *m_children.people.front(), {});
        m_device.settle();
    }

    // Sends a whole load in one go: for children and staff the logs are saved first and those not
    // listed are removed, then the same for the people, and at the end comes a read as a screen
    // would ask for it. It has to be called with a transaction begun, as it ends with the commit.
    void issueListLoad()
    {
        m_store.saveLogDetails(m_children.logs);
        m_store.removeLocalLogsNotInLists(m_children.logs, m_today);
        m_store.saveTeacherLogDetails(m_staff.logs);
        m_store.removeLocalTeacherLogsNotInLists(m_staff.logs, m_today);
        m_store.saveDetails(m_children.people, m_today);
        m_store.removeAttendanceNotInLists(m_children.people, m_today);
        m_store.saveTeacherAttendanceDetails(m_staff.people, m_today);
        m_store.getDetails(m_today, std::nullopt, 1, true);
        m_pending += DBConnection::conn()->commit([](const SqlResult &result) {
            if (result.error)
                qFatal("The list load failed: %s", qPrintable(*result.error));
        });
    }

    void measureListLoad()
    {
        // Starts at infinity, so that the first load always replaces it; after that the shortest
        // hold stays.
        double holdMs = std::numeric_limits<double>::infinity();
        const auto load = [&] {
            // The load is issued from the answer to begin, so its statements follow the start of
            // the transaction. The timer covers only the issuing, which holds this thread, and not
            // the work that the store does afterwards.
            m_pending += DBConnection::conn()->begin([&](const SqlResult &) {
                QElapsedTimer timer;
                timer.start();
                issueListLoad();
                holdMs = std::min(holdMs, double(timer.nsecsElapsed()) / 1e6);
            });
        };
        // resetToday goes in as the set-up, so that the load has a day to fill and pending copies
        // to meet.
        measure("list load of 300 children and 1,200 logs", LIST_LOAD_LIMIT, load, [this] { resetToday(); });
        // Reported before the next measurement, whose loads go on lowering holdMs.
        m_report.atMost("  of it on the application thread" + m_suffix, holdMs, SCREEN_HOLD_LIMIT_MS, "ms");
        // Without a set-up the rows of the load before are still there, so this measures a list in
        // which nothing is new. The reads that follow also depend on the day that it leaves
        // filled.
        measure("the same list again", LIST_LOAD_LIMIT, load);
    }

    void measureReads()
    {
        using E = SQLDataEvent;
        // The last child of the list, with the highest id.
        const int child = FIRST_CHILD_ID + CHILD_COUNT - 1;
        const QDateTime now = DateTimeManager::now();
        const auto details = [this](const QString &name, const std::function<void()> &ask) {
            measureRead(name, E::GET_DETAILS_COMPLETE, ask);
        };
        details("a class with pending counts", [&] { m_store.getDetails(m_today, std::nullopt, 6, true); });
        details("all children with pending counts", [&] { m_store.getAllAttendanceRecords(m_today, true); });
        details("the recent list", [&] { m_store.getDetailsByLimit(20, m_today); });
        details("the staff with pending counts", [&] { m_store.getStaffAttendance(m_today, true); });
        details("a child by id", [&] { m_store.getChildDetails(m_today, child); });
        details("a child by user name",
                [&] { m_store.getChildDetailsByUsername(m_today, QString("child%1").arg(child)); });
        details("a staff member", [&] { m_store.getTeacherDetails(m_today, STAFF_COUNT); });
        measureRead("a child's latest state", E::GET_DATA_COMPLETE,
                    [&] { m_store.getCurrentLatestAttendanceDataLocally(child, now); });
        measureRead("a staff member's latest state", E::GET_DATA_COMPLETE,
                    [&] { m_store.getCurrentTeacherLatestAttendanceDataLocally(1, now); });
        measureRead("a child's logs", E::GET_LIST_COMPLETE, [&] { m_store.getLogDetails(m_today, child); });
        measureRead("a staff member's logs", E::GET_LIST_COMPLETE, [&] { m_store.getTeacherLogDetails(m_today, 1); });
        measureRead("the day's latest log time", E::DATA_COMPLETE, [&] { m_store.getLatestDatetime(m_today); });
        measureRead("whether a log is pending, when none is", E::DATA_COMPLETE, [&] { m_store.hasPendingLogs(); });
        // Only now, since it empties the day that the reads above need, and puts back the pending
        // logs that the question before it must not find. The last read then has 100 of them to
        // fetch.
        resetToday();
        measureRead("the pending logs", E::GET_LIST_COMPLETE, [&] { m_store.getPendingLogItems(); });
    }

    Report m_report;
    QString m_suffix;
    TestDevice m_device;
    // Members are constructed in the order of their declaration: the device makes the platform, so
    // it comes first, and the store goes before m_pending, so the subscriptions end before the
    // store does.
    std::unique_ptr<Platform> m_platform = m_device.makePlatform();
    Core m_core;
    Databases m_databases;
    AttendanceDBManager m_store;
    Subscriptions m_pending;
    // Taken once, so that saves, removals and reads of one run all name the same date.
    const QString m_today = DateTimeManager::today();
    const Day m_children = makeDay(false);
    const Day m_staff = makeDay(true);
};

} // namespace

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    // A statement of its own, so that the first bench is destroyed before the second is built.
    const int afterYear = StoreBench(Years::One).run();
    // The bitwise or runs the second bench whatever the first one gave, and a non-zero code of
    // either reaches the caller.
    return StoreBench(Years::Three).run() | afterYear;
}
