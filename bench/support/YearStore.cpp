/*
 * Fills an SQLite file with school days, keeps it as an original, and measures work against a scan
 * of its log table. install() builds the original if it is missing, then copies it to where the
 * app looks for its database. Each day adds child rows, staff rows and six batches of logs, with a
 * running server id passed from day to day. The scans open the installed copy, so install() has to
 * come before bareScanMs() and inBareScans().
 */
#include "bench/support/YearStore.h"

#include "bench/support/Timing.h"
#include "core/DateTimeManager.h"
#include "database/DBConnection.h"
#include "database/Schema.h"

#include <QDir>

using namespace YearStore;

namespace {

constexpr int DAYS_A_YEAR = 250;
constexpr int TURNS = 11;

// Count the names up whenever the content changes.
QString originalOf(Years years)
{
    return years == Years::One ? BENCH_CACHE_DIR "/year-1.sqlite" : BENCH_CACHE_DIR "/three-years-1.sqlite";
}

// Yields n from 0 to :count - 1, and one row even for a count of 0, because the first SELECT is
// unconditional.
constexpr auto NUMBERS =
    "WITH RECURSIVE number(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM number WHERE n + 1 < :count) ";

// The division is of integers: with 25 to a class, n = 24 gives '|1|' and n = 25 gives '|2|'.
constexpr auto CHILD_ROWS = R"(
    INSERT INTO attendance (child_id, classIds, childName, img, mode, visualcheck, tempcheck, student_session, date,
                            last_updated, remark, cardNumber, username)
    SELECT :first + n, '|' || (1 + n / :classSize) || '|', 'Child ' || n, NULL, 2, 1, '36.5', 1, :date,
           :day || ' 16:30:00', '', 'card' || (:first + n), 'child' || (:first + n)
    FROM number)";

constexpr auto STAFF_ROWS = R"(
    INSERT INTO attendance_teacher (teacher_id, name, mode, visualcheck, tempcheck, date, last_updated, remark)
    SELECT 1 + n, 'Teacher ' || n, 2, 0, '0', :date, :day || ' 16:30:00', '' FROM number)";

// The clock is compared as text, so '08:00:02' gives session 1 and '16:30:00' session 2. A photo
// goes with every tenth child's departure, 30 of 300 a day.
constexpr auto LOGS = R"(
    INSERT INTO attendance_log (attlog_id, child_id, staff_id, teacher_id, teacherName, session, remark, date, time,
                                action, status, referenceCode, datetime, authWithId, authWithImage)
    SELECT :serverId + n, IIF(:isStaff, 0, :first + n), IIF(:isStaff, 1 + n, NULL), 1, 'Teacher 0',
           1 + (:clock > '13'), :value, :date, SUBSTR(:clock, 1, 5), :action, 1, 'tablet_' || (:serverId + n),
           :day || ' ' || :clock, 0, IIF(:value = '2' AND NOT :isStaff AND n % 10 = 0, :photo, NULL)
    FROM number)";

struct Step
{
    const char *action;
    const char *value;
    const char *clock;
    bool isStaff = false;
};

// Four of the steps are for children, which makes 4 * 300 = 1,200 logs a day, or 300,000 in 250
// days. The two staff steps add 60 a day.
constexpr Step STEPS[]{{"mode", "1", "07:30:00", true}, {"mode", "1", "08:00:00"}, {"tempcheck", "36.5", "08:00:01"},
                       {"visualcheck", "", "08:00:02"}, {"mode", "2", "16:30:00"}, {"mode", "2", "18:00:00", true}};

// One set of values serves all the statements; the lambda and the loop overwrite what differs
// between them. serverId is advanced for the caller, so that the next day goes on where this one
// ended.
void addDay(SqlSession &db, QDate day, int &serverId)
{
    SqlValues values{{"date", DateTimeManager::getFormattedDate(day.startOfDay())},
                     {"day", day.toString(Qt::ISODate)},
                     {"first", FIRST_CHILD_ID},
                     {"classSize", CLASS_SIZE},
                     {"photo", QString(PHOTO_LENGTH, 'A')}};
    const auto addForAll = [&](const QString &statement, bool isStaff) {
        values["count"] = isStaff ? STAFF_COUNT : CHILD_COUNT;
        values["isStaff"] = isStaff;
        db.run(NUMBERS + statement, values);
    };
    addForAll(CHILD_ROWS, false);
    addForAll(STAFF_ROWS, true);
    for (const Step &step : STEPS) {
        values["action"] = step.action;
        values["value"] = step.value;
        values["clock"] = step.clock;
        // Each step takes a block of 300 ids, though a staff step uses just 30 of them. So ids are
        // unique but have gaps: 1,800 a day reach 1,350,000 after 750 days, well below
        // NEXT_SERVER_ID.
        values["serverId"] = std::exchange(serverId, serverId + CHILD_COUNT);
        addForAll(LOGS, step.isStaff);
    }
}

void build(const QString &path, int dayCount)
{
    // An interrupted build may have left a partial file here, whose tables and rows would clash
    // with the new ones.
    QFile::remove(path);
    SqlSession db;
    db.open(path);
    // Without a journal nothing can be rolled back, which is acceptable because a broken build is
    // still a ".part" file and is started afresh.
    db.run("PRAGMA journal_mode = OFF");
    // One transaction around everything spares a commit for each statement.
    db.run("BEGIN");
    for (const QString &statement : Schema::cache())
        db.run(statement);
    int serverId = 1;
    // The oldest day comes first, so server ids rise with the date. For 250 days the count runs
    // from 249 to 0, and the last day added is LAST_DAY itself.
    for (int daysBefore = dayCount - 1; daysBefore >= 0; --daysBefore)
        addDay(db, LAST_DAY.addDays(-daysBefore), serverId);
    db.run("COMMIT");
}

QString installedPath(const Folders &folders)
{
    return folders.storage + '/' + DBConnection::DB_FOLDER + '/' + DBConnection::DB_NAME;
}

} // namespace

void YearStore::install(const Folders &folders, Years years)
{
    const QString original = originalOf(years);
    if (!QFile::exists(original)) {
        const QString unfinished = original + ".part";
        build(unfinished, DAYS_A_YEAR * (years == Years::One ? 1 : 3));
        // The final name is given after the build has returned, so an original that exists under
        // it was built to the end.
        QFile::rename(unfinished, original);
    }
    const QString path = installedPath(folders);
    QDir().mkpath(QFileInfo(path).path());
    // QFile::copy() does not overwrite, so a folder that already holds a store ends the program
    // here.
    if (!QFile::copy(original, path))
        qFatal("The store could not be copied to %s", qPrintable(path));
}

double YearStore::bareScanMs(const Folders &folders, int runs)
{
    SqlSession db;
    db.open(installedPath(folders));
    // SQLite reads the schema at the first statement; this keeps that out of the measured time.
    db.run("SELECT id FROM attendance_log LIMIT 1");
    const auto scan = [&] { db.run("SELECT COUNT(*) FROM attendance_log WHERE date = :date", {{"date", "no day"}}); };
    return fastestMs(scan, {}, runs);
}

double YearStore::inBareScans(const Folders &folders, const std::function<void()> &work,
                              const std::function<void()> &setUp)
{
    // A shared machine changes its pace from second to second, so each run is set against the scan right after it.
    std::vector<double> ratios;
    for (int turn = 0; turn < TURNS; ++turn) {
        const double workMs = fastestMs(work, setUp, 1);
        ratios.push_back(workMs / bareScanMs(folders, 1));
    }
    std::ranges::sort(ratios);
    // The median of 11 sorted ratios is at index 5, so a few disturbed turns at either end do not
    // move it. Work of 30 ms beside a scan of 60 ms counts as 0.5.
    return ratios[TURNS / 2];
}
