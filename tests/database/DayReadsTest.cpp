/*
 * Compares the reads of attendance days, logs and pending uploads with plain SQL that works out
 * each value in a subquery of its own. DayReading fills a small random store and compares the two.
 * ReadingThroughLookups puts the store through a long random history of writes, failures,
 * rollbacks and reopenings while temporary lookup tables are filled step by step; after each
 * change it first checks what the lookups hold and then the reads. The last tests deprive the
 * lookups of room: the reads must stay right and the stored rows whole. Random choices share one
 * seeded generator, so an added or removed draw changes all that follow.
 */
#include "database/tables/DayReads.h"
#include "StoreFixture.h"
#include "core/Manager.h"
#include "database/Schema.h"
#include "database/tables/Clearing.h"
#include "database/tables/DayWrites.h"
#include "database/tables/Listed.h"
#include "database/tables/LogColumns.h"
#include "database/tables/LogDeletion.h"
#include "database/tables/LogMerge.h"
#include "database/tables/LogReads.h"
#include "database/tables/LogWrites.h"
#include "database/tables/Lookups.h"
#include "models/vo/ParseList.h"

#include <QCryptographicHash>
#include <QFile>

#include <random>

namespace {

// The day's state read plainly, with a subquery on the logs for each value of each row.
constexpr auto LOGS_OF_CHILD = "FROM attendance_log l WHERE l.child_id = a.child_id AND l.date = a.date";
// A log of a staff member has child 0. Logs of children can carry a staff id too, so without that
// test they would count for the staff member as well.
constexpr auto LOGS_OF_STAFF = "FROM attendance_log l WHERE l.child_id = 0 AND l.staff_id = a.teacher_id "
                               "AND l.date = a.date";

// A mode log whose value is no whole number records no mode.
constexpr auto RECORDS_MODE = "AND CAST(CAST(l.remark AS INTEGER) AS TEXT) = l.remark";

// Builds a subquery that gives null both when no log matches and when the latest one has no
// remark. The order is a parameter because the day list goes by time and then id, while the state
// of one person goes by id alone. The statement around it must call its row "a".
QString latest(const char *logs, const char *action, const char *order, const char *session = "")
{
    return QString("(SELECT remark %1 AND l.action = '%2' %3 ORDER BY %4 LIMIT 1)").arg(logs, action, session, order);
}

// The date is left out on purpose: a log that waits for its upload counts on the row of each day
// of that person.
QString pendingCount(const char *person)
{
    return QString("(SELECT COUNT(*) FROM attendance_log l WHERE %1 AND l.status = 0 AND l.attlog_id = 0)").arg(person);
}

// The visual check counts as done only if there is such a log and the latest one has a remark. If
// "1" is followed by a log without a remark, both the items and the flag are gone. Without a
// recorded mode the mode is -1.
QString plainChildren()
{
    const QString items = latest(LOGS_OF_CHILD, "visualcheck", "l.datetime DESC, l.id DESC");
    return QString("SELECT id, child_id, classIds, cardNumber, username, childName, img, student_session, date, "
                   "last_updated, remark, is_new, IFNULL(%1, -1) AS mode, IFNULL(%2, 0) AS tempcheck, "
                   "(EXISTS (SELECT 1 %3 AND l.action = 'visualcheck') AND %4 IS NOT NULL) AS visualcheck, "
                   "%4 AS visualCheckItems, %5 AS pendingLogCount "
                   "FROM attendance a WHERE date = :date ORDER BY childName")
        .arg(latest(LOGS_OF_CHILD, "mode", "l.datetime DESC, l.id DESC", RECORDS_MODE),
             latest(LOGS_OF_CHILD, "tempcheck", "l.datetime DESC, l.id DESC"), LOGS_OF_CHILD, items,
             pendingCount("l.child_id = a.child_id"));
}

// For a child, temperature, visual check and remark come from the current session, but the mode
// and the latest time from the whole day. Staff values are not split by session. A missing mode
// stays null here and is not replaced by -1.
QString plainLatestState(bool isStaff)
{
    const char *logs = isStaff ? LOGS_OF_STAFF : LOGS_OF_CHILD;
    const char *session = isStaff ? "" : "AND l.session = :session";
    return QString("SELECT %1, img, %2 AS attendance, %3 AS Temperature, %4 AS VisualCheckItems, %5 AS Remark, "
                   "(SELECT MAX(l.datetime) %6) AS lastUpdatedTime, %7 AS pendingLogCount "
                   "FROM %8 a WHERE %9 = :person AND date = :date LIMIT 1")
        .arg(isStaff ? "teacher_id, teacher_id AS teacherId, name AS teacherName"
                     : "child_id, child_id AS childId, childName, classIds, cardNumber, username",
             latest(logs, "mode", "l.id DESC", RECORDS_MODE), latest(logs, "tempcheck", "l.id DESC", session),
             latest(logs, "visualcheck", "l.id DESC", session), latest(logs, "remarks", "l.id DESC", session), logs,
             pendingCount(isStaff ? "l.child_id = 0 AND l.staff_id = a.teacher_id" : "l.child_id = a.child_id"),
             isStaff ? "attendance_teacher" : "attendance", isStaff ? "teacher_id" : "child_id");
}

// Staff rows carry their mode, checks and temperature themselves, so only the count of pending
// logs is taken from the log table.
QString plainStaff()
{
    return QString("SELECT id, teacher_id, name, img, mode, visualcheck, date, visualCheckItems, tempcheck, is_new, "
                   "%1 AS pendingLogCount FROM attendance_teacher a WHERE date = :date ORDER BY name")
        .arg(pendingCount("l.child_id = 0 AND l.staff_id = a.teacher_id"));
}

// The quotes keep an empty text apart from a missing one, which gives the bare word none.
QString described(const Text &text)
{
    return text ? '"' + *text + '"' : "none";
}

/// Every value that a child's day row gives its Attendance, one line a child.
QStringList described(const AttendanceList &children)
{
    QStringList lines;
    for (const AttendancePtr &child : children) {
        QStringList items;
        for (const VisualCheck &item : child->visualCheckLists.value_or(VisualCheckList()))
            items.append(described(item.title) + '=' + described(item.value) + '/' + described(item.checked));
        // A missing list of items reads "no items" and an empty one "[]", so a read that mixes up
        // the two is noticed.
        lines.append(
            QStringList{QString::number(child->id), QString::number(child->childId), described(child->childName),
                        QString::number(child->teacherId), described(child->teacherName), described(child->img),
                        QString::number(child->mode), QString::number(child->visualCheck),
                        child->visualCheckLists ? '[' + items.join(',') + ']' : "no items", described(child->tempCheck),
                        QString::number(child->stuSession), described(child->remarks), described(child->lastUpdated),
                        described(child->classIds), QString::number(child->pendingLogCount),
                        described(child->cardNumber), described(child->username)}
                .join(" | "));
    }
    return lines;
}

/// The children that a read made, or those of plain rows; nothing made and no rows are both none.
QStringList children(const std::any &made)
{
    return made.has_value() ? described(std::any_cast<AttendanceList>(made)) : QStringList();
}

// Plain rows pass through Attendance::parseDB and are then written out as lines, so both sides are
// compared in the same form and a failure shows the values that differ.
QStringList children(const SqlRows &rows)
{
    return described(parseList<Attendance>(rows, &Attendance::parseDB, false));
}

class DayReading : public StoreFixture
{
protected:
    // Gives 0 to limit - 1, so the limit must be above zero, and below(4) == 0 holds about once in
    // four draws.
    int below(int limit) { return int(random() % limit); }

    // Few people, times and values, so that logs share them in every way, and some belong to nobody listed.
    void fillRandomly()
    {
        for (const QString &statement : Schema::cache())
            db.run(statement);
        // Missing, empty, fractional and non-numeric values are all drawn for each action. As a
        // mode, "36.5" and "x" must be passed over in favour of an older whole number.
        const std::array<Text, 7> values{std::nullopt, "", "1", "2", "0", "36.5", "x"};
        for (int person = 1; person <= 4; ++person) {
            for (const QString &date : {TODAY, YESTERDAY}) {
                // About a quarter of the day rows are left out, so that their logs have no row to
                // belong to.
                if (below(4) == 0)
                    continue;
                // Distinct, so that the order by name is one.
                const QString name = QString("P%1%2").arg(below(3)).arg(person);
                db.insert("attendance", {{"child_id", person}, {"childName", name}, {"date", date}, {"mode", 1}});
                db.insert("attendance_teacher", {{"teacher_id", person}, {"name", name}, {"date", date}});
            }
        }
        for (int n = below(30); n > 0; --n) {
            const char *actions[]{"mode", "tempcheck", "visualcheck", "remarks"};
            // Braced values are evaluated from left to right, so the draws of a log come in a
            // fixed order. There are only three times, so many logs share one and the id has to
            // decide.
            db.insert("attendance_log", {{"child_id", below(3) == 0 ? 0 : below(6)},
                                         {"staff_id", below(6)},
                                         {"action", actions[below(4)]},
                                         {"remark", values[below(int(values.size()))]},
                                         {"date", below(4) ? TODAY : YESTERDAY},
                                         {"datetime", QString("2024-03-05 0%1:00:00").arg(below(3))},
                                         {"session", 1 + below(2)},
                                         {"status", below(2)},
                                         {"attlog_id", below(3) ? 0 : 70 + below(5)}});
        }
    }

    // Binds the same three names for each statement, whether it uses them or not. The person also
    // serves for other numbers, such as a log id from the server.
    SqlRows plain(const QString &statement, int person = 0, const QString &date = TODAY)
    {
        return db.run(statement, {{"date", date}, {"person", person}, {"session", Manager::getCurrentSession()}});
    }

    std::mt19937 random{2025};
    SqlSession db;
};

TEST_F(DayReading, GivesTheSameStateAsASubqueryForEachValue)
{
    for (int round = 1; round <= 200; ++round) {
        SCOPED_TRACE(round);
        db.close();
        // A new database in memory for each round, so that no rows are left over from the round
        // before.
        db.open(":memory:");
        fillRandomly();
        // From here on the plain statement binds the session of the later time, so the values that
        // depend on the session are compared under that one as well.
        if (round == 100)
            device.advance(6h);

        ASSERT_EQ(children(DayReads::allChildren(TODAY, true)(db)), children(plain(plainChildren())));
        for (int person = 1; person <= 4; ++person) {
            ASSERT_TRUE(DayReads::latestState(TODAY, CHILDREN, person)(db) == plain(plainLatestState(false), person));
            ASSERT_TRUE(DayReads::latestState(TODAY, STAFF, person)(db) == plain(plainLatestState(true), person));
        }
        ASSERT_TRUE(DayReads::allStaff(TODAY, true)(db) == plain(plainStaff()));
    }
}

/// A store of many days, written to in every way while its lookups are filled step by step, and read both ways.
class ReadingThroughLookups : public DayReading
{
protected:
    // The path is a member with an initialiser, so it is set before this body opens it. An unset
    // variable reads as 0, which keeps the fixed seed and means that 0 cannot be chosen as one.
    ReadingThroughLookups()
    {
        // Another history: SORVELL_LOOKUPS_SEED=<number>.
        if (const int seed = qEnvironmentVariableIntValue("SORVELL_LOOKUPS_SEED"))
            random.seed(std::mt19937::result_type(seed));
        open();
        for (const QString &statement : Schema::cache())
            db.run(statement);
    }

    void open()
    {
        db.open(path);
        db.run("PRAGMA synchronous = OFF");
    }

    // The text has one digit after the zero, so DAYS must stay below ten.
    QString anyDate() { return QString("0%1 March 2024").arg(1 + below(DAYS)); }

    void addDay()
    {
        const QString date = anyDate();
        for (int person = 1; person <= PEOPLE; ++person) {
            if (below(3) == 0)
                continue;
            const QString name = QString("P%1%2").arg(below(3)).arg(person);
            const QString classes = QString("|%1|").arg(1 + person % 2);
            // A file may hold a row of nobody, which no write of the app stores.
            const SqlValue childId = below(30) == 0 ? SqlValue() : SqlValue(person);
            db.insert("attendance",
                      {{"child_id", childId}, {"childName", name}, {"date", date}, {"classIds", classes}});
            const SqlValue teacherId = below(30) == 0 ? SqlValue() : SqlValue(person);
            db.insert("attendance_teacher", {{"teacher_id", teacherId}, {"name", name}, {"date", date}});
        }
    }

    // Persons run from 0 to 5 although day rows are made for 1 to 4, so some logs name nobody.
    // Server ids are drawn from 70 to 89 only, which makes different logs share one. Status and
    // server id are drawn apart, so a log may be confirmed without an id or have an id and still
    // be unconfirmed.
    AttendanceLogPtr anyLog()
    {
        const std::array<Text, 5> values{std::nullopt, "", "1", "2", "36.5"};
        const char *actions[]{"mode", "tempcheck", "visualcheck", "remarks"};
        auto entry = std::make_shared<AttendanceLog>();
        entry->childId = below(3) == 0 ? 0 : below(PEOPLE + 2);
        entry->staffId = below(PEOPLE + 2);
        entry->teacherId = below(3);
        entry->action = actions[below(4)];
        entry->remark = values[below(5)];
        entry->date = anyDate();
        entry->datetime = QString("2024-03-05 0%1:00:00").arg(below(3));
        entry->session = 1 + below(2);
        entry->status = below(2);
        entry->logid = below(3) ? 0 : 70 + below(20);
        entry->referenceCode = QString("tablet_%1").arg(below(8));
        return entry;
    }

    /// Pending and confirmed logs of any day; some name nobody of the day rows.
    void addLogs()
    {
        for (int n = below(20); n > 0; --n)
            db.insert("attendance_log", logColumns(*anyLog()));
    }

    /// A server's list with repeated entries, merged as a list load merges it.
    void merge()
    {
        const bool isStaff = below(2) == 0;
        AttendanceLogList listed;
        for (int n = below(8); n > 0; --n) {
            // A repeated entry is the same shared object, so the new server id below also changes
            // its earlier place in the list.
            AttendanceLogPtr entry = below(3) == 0 && !listed.empty() ? listed[below(int(listed.size()))] : anyLog();
            entry->logid = 70 + below(20);
            if (isStaff)
                entry->childId = 0;
            listed.push_back(entry);
        }
        const People people = People::of(isStaff);
        LogMerge::merge(listed, people)(db);
        // The date is drawn afresh and need not be that of any listed log, so whole days can lose
        // their logs of these people.
        if (below(2) == 0)
            LogMerge::removeOthers(listed, anyDate(), people)(db);
    }

    void saveDayRows()
    {
        AttendanceList children;
        for (int n = below(PEOPLE); n > 0; --n)
            children.push_back(child(1 + below(PEOPLE + 1), QString("Q%1").arg(n), QString("|%1|").arg(below(3))));
        DayWrites::save(children, anyDate(), CHILDREN)(db);
        if (below(3) == 0)
            DayWrites::removeOtherChildren(children)(db);
    }

    /// Rows of any kind and day, added at once as a merge adds its new logs; some fail half-way, as on a full disk,
    /// and some are rolled back.
    void addBatch()
    {
        const char *tables[]{"attendance_log", "attendance", "attendance_teacher"};
        const char *table = tables[below(3)];
        // The refused value must go into a column that the chosen table has, so there is one for
        // each table.
        const char *refused = table == tables[0] ? "remark" : table == tables[1] ? "childName" : "name";
        // The trigger is temporary, so it leaves no trace in the database file and goes when the
        // connection is closed. ABORT undoes the failing statement but leaves an open transaction
        // open, so tidying up after a batch is left to insertAll.
        db.run(QString("CREATE TEMP TRIGGER IF NOT EXISTS refuse_%1 BEFORE INSERT ON main.%1 WHEN NEW.%2 = 'refused' "
                       "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END")
                   .arg(table, refused));
        std::vector<SqlValues> rows;
        for (int n = below(40); n > 0; --n) {
            const int person = 1 + below(PEOPLE + 1);
            // Distinct, so that the order by name is one.
            const QString name = QString("B%1").arg(++named);
            if (table == tables[0])
                rows.push_back(logColumns(*anyLog()));
            else if (table == tables[1])
                rows.push_back({{"child_id", person}, {"childName", name}, {"date", anyDate()}, {"classIds", "|1|"}});
            else
                rows.push_back({{"teacher_id", person}, {"name", name}, {"date", anyDate()}});
        }
        const bool fails = !rows.empty() && below(4) == 0;
        // Any row may be the refused one, so a batch can fail at its beginning, in the middle or
        // at its end.
        if (fails)
            rows[below(int(rows.size()))][refused] = "refused";
        // loadList calls this within its own transaction, and SQLite does not nest BEGIN.
        const bool isRolledBack = !db.isInTransaction() && below(4) == 0;
        // Asked before the insertion, because the batch itself can change whether the lookups are
        // complete. The answer serves as index 0 or 1.
        ++batches[Lookups::isComplete(db)];
        failedBatches += fails;
        if (isRolledBack)
            db.run("BEGIN");
        try {
            Lookups::insertAll(db, table, rows);
            // A batch with a refused row has to throw. Reaching this line with one means that the
            // failure was swallowed.
            EXPECT_FALSE(fails);
        } catch (const SqlError &) {
            EXPECT_TRUE(fails);
        }
        // A failed batch must have left this outer transaction open, since SQLite refuses a
        // ROLLBACK where there is none.
        if (isRolledBack)
            db.run("ROLLBACK");
    }

    void deleteSome()
    {
        // With step 4, logs with an id divisible by 4 go, and of the day rows those with remainder
        // 1 are deleted, those with 2 change the child and those with 3 the date. With step 2 the
        // last two find nothing.
        const SqlValues values{{"step", 2 + below(5)}, {"date", anyDate()}, {"person", 1 + below(PEOPLE + 1)}};
        db.run("DELETE FROM attendance_log WHERE id % :step = 0 OR date = :date AND status = 1", values);
        db.run("DELETE FROM attendance WHERE id % :step = 1", values);
        db.run("UPDATE attendance SET child_id = :person WHERE id % :step = 2", values);
        // A row that changes its date may then lie in two spans of the lookups.
        db.run("UPDATE attendance SET date = :date WHERE id % :step = 3", values);
        // Turns pending logs into confirmed ones and the other way round while they move to
        // another date, so the lookups have to follow both changes at once.
        db.run("UPDATE attendance_log SET date = :date, status = 1 - status WHERE id % :step = 1", values);
    }

    /// A day's logs, one after the other, as they come in from a day of recording.
    void addDayOfLogs()
    {
        // One date for all, so the new ids form an unbroken run of that day. addLogs draws a date
        // for each log and gives the lookups many short runs instead.
        const QString date = anyDate();
        for (int n = 1 + below(30); n > 0; --n) {
            AttendanceLogPtr entry = anyLog();
            entry->date = date;
            db.insert("attendance_log", logColumns(*entry));
        }
    }

    /// The date of the row after one of the table's rows, chosen at random, and that row's id; none when there is none.
    std::optional<std::pair<qint64, QString>> rowBeforeADay(const char *table, const QString &test = "1",
                                                            bool isFirst = false)
    {
        // The inner query finds the date of the nearest higher id. The given test can refer to the
        // candidate row as x, and the order by id makes the first result the lowest id.
        const SqlRows rows = db.run(QString("SELECT id, (SELECT date FROM main.%1 n WHERE n.id > x.id ORDER BY n.id "
                                            "LIMIT 1) AS next FROM main.%1 x WHERE %2 ORDER BY id")
                                        .arg(table, test));
        if (rows.empty())
            return std::nullopt;
        const QJsonObject &row = rows[isFirst ? 0 : below(int(rows.size()))];
        // The last row has no successor, and a successor may lack a date. Both cases get a random
        // date.
        const QString next = row["next"].isString() ? row["next"].toString() : anyDate();
        return std::pair(row["id"].toInteger(), next);
    }

    /// A list load's server copy of a pending log, under the date of the rows after it, as a server gives a log that
    /// was recorded just before midnight or on a tablet whose clock was wrong.
    void confirmUnderAnotherDate()
    {
        // Mostly the next one that the fill is to reach, with a day of its own before the next row's.
        const bool isAhead =
            below(3) != 0 && !plain("SELECT 1 FROM temp.sqlite_master WHERE name = 'lookup_fill'").empty();
        // The "upto" of lookup_fill is the last id that the fill has taken in. If it is 10, and
        // pending log 12 of 3 March stands before a log of 4 March, log 12 can be chosen and its
        // copy gets 4 March. The table is named only when it exists, as the statement would fail
        // otherwise.
        const auto found =
            rowBeforeADay("attendance_log",
                          QString("status = 0 AND attlog_id = 0 %1")
                              .arg(isAhead ? "AND id > (SELECT upto FROM temp.lookup_fill WHERE tab = "
                                             "'attendance_log') AND date IS NOT (SELECT date FROM "
                                             "main.attendance_log n WHERE n.id > x.id ORDER BY n.id LIMIT 1)"
                                           : ""),
                          isAhead);
        if (!found)
            return;
        AttendanceLogPtr copy = std::make_shared<AttendanceLog>();
        // The copy starts with all that the stored log holds, its person, action and reference
        // code included, so that the merge has something to match. The id is then cleared, as a
        // server's entry has no local one.
        copy->parseDB(db.run("SELECT * FROM attendance_log WHERE id = :id", {{"id", found->first}})[0]);
        copy->id = 0;
        copy->date = found->second;
        // Half past, while anyLog draws full hours, so the copy also brings a time of its own.
        copy->datetime = QString("2024-03-05 0%1:30:00").arg(below(3));
        copy->status = 1;
        copy->logid = 70 + below(20);
        const bool isStaff = copy->childId == 0;
        LogMerge::merge({copy}, People::of(isStaff))(db);
    }

    /// A day row that moves to the date of the rows after it.
    void moveDayRow()
    {
        // The row keeps its id but takes the date of its successor, so it has to be found among
        // the rows of that date from then on.
        const char *table = below(2) ? "attendance" : "attendance_teacher";
        if (const auto found = rowBeforeADay(table))
            db.run(QString("UPDATE main.%1 SET date = :date WHERE id = :id").arg(table),
                   {{"date", found->second}, {"id", found->first}});
    }

    /// What the record screens write: new pending logs with the day row, deletions, and the server's answers to an
    /// upload.
    void recordAndDelete()
    {
        // Person 0 is possible and makes these logs of staff, so both kinds are recorded.
        const int person = below(PEOPLE + 1);
        AttendanceLogList logs;
        for (int n = 1 + below(4); n > 0; --n) {
            AttendanceLogPtr entry = anyLog();
            entry->childId = person;
            entry->status = 0;
            entry->logid = 0;
            logs.push_back(entry);
        }
        Attendance draft;
        draft.childId = person;
        draft.teacherId = below(PEOPLE + 1);
        LogWrites::record(logs, draft, {{DayRowField::Mode, 1}, {DayRowField::Remark, "r"}})(db);
        // The six newest logs, so besides those just recorded older and confirmed ones can be
        // among them.
        const SqlRows stored = db.run("SELECT * FROM attendance_log ORDER BY id DESC LIMIT 6");
        AttendanceLogList shown;
        for (const QJsonObject &row : stored) {
            auto entry = std::make_shared<AttendanceLog>();
            entry->parseDB(row);
            shown.push_back(entry);
        }
        if (!shown.empty() && below(2) == 0)
            LogDeletion::remove(*shown[below(int(shown.size()))], shown)(db);
        if (!shown.empty() && below(2) == 0) {
            // Drawn independently of the deletion above, so the server may confirm a log that is
            // already gone.
            AttendanceLogPtr item = shown[below(int(shown.size()))];
            item->logid = 70 + below(20);
            LogWrites::confirmUploaded({item})(db);
        }
    }

    /// The writes of a list load, in one transaction, with the checks after each of them; some are rolled back.
    void loadList()
    {
        db.run("BEGIN");
        for (int n = 1 + below(5); n > 0; --n) {
            switch (below(6)) {
            case 0:
                confirmUnderAnotherDate();
                break;
            case 1:
                merge();
                break;
            case 2:
                saveDayRows();
                break;
            case 3:
                addBatch();
                break;
            case 4:
                moveDayRow();
                break;
            default:
                addDayOfLogs();
            }
            // Checked inside the open transaction, since reads can run there too and must not
            // depend on the commit to put the lookups right.
            expectLookupsToHoldEveryRow();
            // A failed ASSERT leaves only the function it stands in, so the caller has to ask and
            // stop by itself.
            if (testing::Test::HasFatalFailure())
                break;
        }
        // COMMIT and ROLLBACK are errors in SQLite when no transaction is open, and a write that
        // fails may have ended it.
        if (db.isInTransaction())
            db.run(below(4) ? "COMMIT" : "ROLLBACK");
    }

    void changeAnything()
    {
        // Of the 34 numbers, 22 have a case. The other 12 go on with the fill, so that the lookups
        // can become complete between the writes.
        switch (below(34)) {
        case 20:
        case 21:
            addDayOfLogs();
            break;
        case 22:
        case 23:
            confirmUnderAnotherDate();
            // Often the fill goes on at once, so that it soon passes the place where the date was
            // changed.
            if (below(2) == 0)
                Lookups::fillStep(db, 1 + below(40));
            break;
        case 24:
            moveDayRow();
            break;
        case 25:
            recordAndDelete();
            break;
        case 26:
        case 27:
            loadList();
            break;
        case 0:
        case 1:
            addDay();
            break;
        case 2:
        case 3:
        case 4:
            addLogs();
            break;
        case 5:
        case 6:
            merge();
            break;
        case 7:
            saveDayRows();
            break;
        case 8:
            deleteSome();
            break;
        case 9:
            if (below(8) == 0)
                Clearing::forLogout()(db);
            break;
        case 10: {
            // All of this is undone, so the lookups must return to their former contents together
            // with the tables.
            db.run("BEGIN");
            addLogs();
            merge();
            deleteSome();
            db.run("ROLLBACK");
            break;
        }
        case 11:
            if (below(3) == 0) {
                // Closing drops the temporary tables while the file keeps its rows, so the fill
                // has to begin again over all of them.
                db.close();
                open();
                Lookups::begin(db);
            }
            break;
        case 12:
        case 13:
            addBatch();
            break;
        default:
            Lookups::fillStep(db, 1 + below(40));
        }
    }

    /// Each row of the three tables that the fill has reached, or that came after it began, lies in a span of its date;
    /// each of its pending logs is named, and each server id lies in the range of its block.
    void expectLookupsToHoldEveryRow()
    {
        // Before the fill has begun, or once the lookups are dropped, there is nothing that could
        // be checked.
        if (plain("SELECT 1 FROM temp.sqlite_master WHERE name = 'lookup_fill'").empty())
            return;
        for (const char *table : {"attendance_log", "attendance", "attendance_teacher"}) {
            // Ids above "upto" and up to "stop" still wait for the fill. With 200 and 500, the
            // rows 1 to 200 and those from 501 on must be found, and 201 to 500 are not asked for
            // yet.
            const QString counted = QString("(x.id <= (SELECT upto FROM temp.lookup_fill WHERE tab = '%1') OR x.id > "
                                            "(SELECT stop FROM temp.lookup_fill WHERE tab = '%1'))")
                                        .arg(table);
            // IS also matches two missing dates, which the equals sign would not. One fitting span
            // is enough, and a row may lie in several.
            const SqlRows outside =
                plain(QString("SELECT x.id, x.date FROM main.%1 x WHERE %2 AND NOT EXISTS (SELECT 1 "
                              "FROM temp.%1_dates s WHERE s.date IS x.date AND x.id BETWEEN "
                              "s.first AND s.last)")
                          .arg(table, counted));
            // The text after the check is evaluated only when it fails, so the first row is not
            // touched while the result is empty.
            ASSERT_TRUE(outside.empty()) << table << " " << outside.size() << " rows, the first "
                                         << outside[0]["id"].toInteger() << " of "
                                         << qPrintable(outside[0]["date"].toString());
            if (QString(table) != "attendance_log")
                continue;
            // Tested in one direction only: a pending log that is not named would be lost to the
            // reads, while a name too many is allowed here.
            ASSERT_TRUE(plain(QString("SELECT id FROM main.attendance_log x WHERE %1 AND status = 0 "
                                      "AND id NOT IN temp.unconfirmed_logs")
                                  .arg(counted))
                            .empty());
            // A block covers 1024 row ids, so id 1100 belongs to block 1. The range may be wider
            // than the ids in it but must leave none out.
            ASSERT_TRUE(plain(QString("SELECT id FROM main.attendance_log x WHERE %1 AND attlog_id IS NOT NULL AND "
                                      "NOT EXISTS (SELECT 1 FROM temp.server_id_zones z WHERE z.block = x.id >> 10 "
                                      "AND x.attlog_id BETWEEN z.lowest AND z.highest)")
                                  .arg(counted))
                            .empty());
        }
    }

    void expectSameAsPlainReading()
    {
        expectLookupsToHoldEveryRow();
        if (testing::Test::HasFatalFailure())
            return;
        // All days and people are asked for, also those without rows, so an empty answer is
        // compared as well.
        for (int day = 1; day <= DAYS; ++day) {
            const QString date = QString("0%1 March 2024").arg(day);
            ASSERT_EQ(children(DayReads::allChildren(date, true)(db)), children(plain(plainChildren(), 0, date)))
                << qPrintable(date);
            ASSERT_TRUE(DayReads::allStaff(date, true)(db) == plain(plainStaff(), 0, date)) << qPrintable(date);
            for (int person = 1; person <= PEOPLE; ++person) {
                ASSERT_TRUE(DayReads::latestState(date, CHILDREN, person)(db)
                            == plain(plainLatestState(false), person, date));
                ASSERT_TRUE(DayReads::latestState(date, STAFF, person)(db)
                            == plain(plainLatestState(true), person, date));
                ASSERT_TRUE(LogReads::ofPerson(date, CHILDREN, person)(db)
                            == plain("SELECT * FROM attendance_log WHERE child_id = :person AND date = :date "
                                     "ORDER BY datetime DESC, id DESC",
                                     person, date));
            }
            // MAX over no logs still gives one row, with a null value, and the read has to do the
            // same.
            ASSERT_TRUE(LogReads::latestDateTime(date)(db)
                        == plain("SELECT MAX(datetime) AS value FROM attendance_log WHERE date = :date", 0, date));
        }
        // Both tests use IS, so a log whose server id or status is missing is not pending.
        ASSERT_TRUE(LogReads::pending()(db)
                    == plain("SELECT * FROM attendance_log WHERE attlog_id IS 0 AND status IS 0 ORDER BY id"));
        // These are all the ids that anyLog can draw, so both shared and unused ones come up.
        for (int serverId = 70; serverId < 90; ++serverId) {
            ASSERT_TRUE(LogReads::byId(serverId, true)(db)
                        == plain("SELECT * FROM attendance_log WHERE attlog_id = :person LIMIT 1", serverId));
        }
        // The writes' triggers never stay set aside after a batch.
        if (!plain("SELECT 1 FROM temp.sqlite_master WHERE name = 'lookup_batch'").empty()) {
            ASSERT_TRUE(plain("SELECT 1 FROM temp.lookup_batch").empty());
        }
        // The first person drawn is 1 or 2 and the steps are 1 or 2, which leaves gaps in the
        // list. A start at PEOPLE + 2 lies past the end of the loop and lists nobody.
        std::vector<SqlValue> kept;
        // Sometimes nobody.
        for (int person = below(4) == 0 ? PEOPLE + 2 : 1 + below(2); person <= PEOPLE + 1; person += 1 + below(2))
            kept.emplace_back(person);
        setListed(db, kept);
        // The counts take in every row only once the fill is done; before that they would fall
        // short of the table.
        if (Lookups::isComplete(db)) {
            // Whether a list load removes children rests on these counts alone.
            ASSERT_TRUE(plain("SELECT child_id, rows FROM temp.child_rows WHERE rows <> 0 ORDER BY child_id")
                        == plain("SELECT child_id, COUNT(*) AS rows FROM attendance WHERE child_id IS NOT NULL "
                                 "GROUP BY child_id ORDER BY child_id"));
            ASSERT_EQ(Lookups::hasChildrenNotListed(db),
                      !plain("SELECT 1 FROM attendance WHERE child_id NOT IN temp.listed").empty());
        }
    }

    static constexpr int DAYS = 6;
    static constexpr int PEOPLE = 4;
    /// By whether the lookups were complete at the time.
    std::array<int, 2> batches{};
    int failedBatches = 0;
    // Not set back between batches or rounds, so no two rows of the batches share a name and the
    // order by name stays clear.
    int named = 0;
    const QString path = device.folders.storage + "/history.sqlite";
};

TEST_F(ReadingThroughLookups, GiveWhatAPlainReadingGivesAfterAnyHistory)
{
    int checks = 0;
    int completeChecks = 0;
    for (int round = 1; round <= 40; ++round) {
        SCOPED_TRACE(round);
        // Dropped before the rows are deleted, so that each round starts without lookups and with
        // empty tables.
        Lookups::drop(db);
        db.run("DELETE FROM attendance_log");
        db.run("DELETE FROM attendance");
        db.run("DELETE FROM attendance_teacher");
        // Some history for the fill to take in, of whole days.
        for (int n = below(6); n > 0; --n) {
            changeAnything();
            addDayOfLogs();
        }
        Lookups::begin(db);
        for (int change = 0; change < 30; ++change) {
            changeAnything();
            ++checks;
            completeChecks += Lookups::isComplete(db);
            // Compared after each single change, so a failure points to the change just made, and
            // its round is in the trace.
            expectSameAsPlainReading();
            if (HasFatalFailure())
                return;
        }
    }
    // Many checks went through the lookups, and many took the long way.
    EXPECT_GT(completeChecks, checks / 3);
    // Forty rounds of thirty changes make 1200 checks: more than 400 must have found the lookups
    // complete and more than 120 incomplete. Otherwise one of the two ways of reading would hardly
    // have been tested.
    EXPECT_GT(checks - completeChecks, checks / 10);
    // Batches went in while the lookups were still filled, and after; some failed.
    EXPECT_GT(batches[false], 10);
    EXPECT_GT(batches[true], 10);
    EXPECT_GT(failedBatches, 10);
}

TEST_F(ReadingThroughLookups, TakeTheLongWayWhenABatchDoesNotFitIntoThem)
{
    for (int day = 0; day < 5; ++day)
        addDay();
    addLogs();
    Lookups::begin(db);
    // The steps are done in the condition itself, and advance returns true when nothing is left to
    // fill.
    while (!Lookups::advance(db, 100)) {
    }
    ASSERT_TRUE(Lookups::isComplete(db));
    db.run("PRAGMA temp.max_page_count = " + db.run("PRAGMA temp.page_count")[0]["page_count"].toVariant().toString());

    AttendanceLogPtr pending = anyLog();
    // Pending, because each pending log has to be named in the lookups, and 2000 of them need more
    // room than is left.
    pending->status = 0;
    pending->logid = 0;
    const auto count = [this] { return plain("SELECT COUNT(*) AS n FROM attendance_log")[0]["n"].toInt(); };
    const int before = count();
    Lookups::insertAll(db, "attendance_log", std::vector<SqlValues>(2000, logColumns(*pending)));
    // The logs are kept all the same.
    EXPECT_EQ(count(), before + 2000);
    // The lookups are given up rather than left with gaps, and the reads below must then work
    // without them.
    EXPECT_FALSE(Lookups::isComplete(db));
    expectSameAsPlainReading();
}

TEST_F(ReadingThroughLookups, KeepAListLoadWholeOrNotAtAllWhenABatchDoesNotFitIntoThem)
{
    for (int day = 0; day < 5; ++day)
        addDay();
    Lookups::begin(db);
    while (!Lookups::advance(db, 100)) {
    }
    AttendanceLogPtr pending = anyLog();
    pending->status = 0;
    pending->logid = 0;
    const auto count = [this](const char *table) {
        return plain(QString("SELECT COUNT(*) AS n FROM %1").arg(table))[0]["n"].toInt();
    };
    const int rowsBefore = count("attendance");
    const int logsBefore = count("attendance_log");

    // As a list load's transaction runs, a unit of it fails or the writes after it go into the same transaction.
    db.run("BEGIN");
    // A row written earlier in the same transaction. It shows whether the work before the batch
    // shares the batch's fate.
    db.insert("attendance", {{"child_id", 99}, {"date", anyDate()}});
    // Set after the first insertion, so that it is the batch that meets the full database and not
    // this row.
    db.run("PRAGMA temp.max_page_count = " + db.run("PRAGMA temp.page_count")[0]["page_count"].toVariant().toString());
    bool hasFailed = false;
    try {
        Lookups::insertAll(db, "attendance_log", std::vector<SqlValues>(2000, logColumns(*pending)));
    } catch (const SqlError &) {
        hasFailed = true;
    }
    // On a full database SQLite may roll the transaction back by itself, so it is asked first
    // whether one is still open.
    if (hasFailed && db.isInTransaction())
        db.run("ROLLBACK");
    if (!hasFailed) {
        // If the batch reported success, the transaction must not have been ended behind the
        // caller's back, or the row before it could be lost unnoticed.
        ASSERT_TRUE(db.isInTransaction());
        db.run("COMMIT");
    }
    // Either both counts grow, by 1 and by 2000, or neither does. A mixture would be half a list
    // load.
    EXPECT_EQ(count("attendance"), rowsBefore + (hasFailed ? 0 : 1));
    EXPECT_EQ(count("attendance_log"), logsBefore + (hasFailed ? 0 : 2000));
    expectSameAsPlainReading();
}

// Server ids grow in the order in which the logs are stored, so each block of row ids holds a range of its own.
TEST_F(ReadingThroughLookups, FindEveryLogOfABlockByItsServerId)
{
    // The same size as in the lookups, where the block is the row id shifted right by 10 bits.
    constexpr int BLOCK = 1 << 10;
    AttendanceLogList firstDay;
    // The store is empty, so the row ids follow this counter from 1 to 1100. Row 1024 is already
    // the first of block 1, so the first day reaches just over the border between two blocks.
    for (int id = 1; id <= BLOCK + 76; ++id) {
        AttendanceLogPtr entry = anyLog();
        entry->childId = 1;
        entry->status = 1;
        entry->logid = 5000 + id;
        entry->date = id <= BLOCK ? "01 March 2024" : "02 March 2024";
        if (id <= BLOCK)
            firstDay.push_back(entry);
        db.insert("attendance_log", logColumns(*entry));
    }
    Lookups::begin(db);
    while (!Lookups::advance(db, 100)) {
    }
    // Every log listed here is stored already. One that is not found by its server id would be
    // added again and raise the count above 1100.
    LogMerge::merge(firstDay, CHILDREN)(db);
    EXPECT_EQ(plain("SELECT COUNT(*) AS n FROM attendance_log")[0]["n"].toInt(), BLOCK + 76);
    // Server id 6024 belongs to row 1024, the one across the border.
    EXPECT_EQ(LogReads::byId(5000 + BLOCK, true)(db).size(), 1U);
}

// A file that cannot be opened gives an empty array, which differs from every SHA-256 value.
QByteArray hashOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

TEST_F(ReadingThroughLookups, TakeTheLongWayAndWriteNothingWhenTheirRoomFails)
{
    struct Case
    {
        const char *name;
        // Runs between the start of the fill and its first step, so a case can take away the room
        // while the work is still ahead.
        std::function<void(SqlSession &)> afterBegin;
        bool isComplete;
    };
    const Case cases[]{
        // Kept in memory, the lookups need no folder.
        {"a temporary folder that cannot be written", [](SqlSession &) {}, true},
        {"a temporary database that fills up",
         [](SqlSession &db) {
             db.run("PRAGMA temp.max_page_count = "
                    + db.run("PRAGMA temp.page_count")[0]["page_count"].toVariant().toString());
         },
         false},
    };
    for (int day = 0; day < 20; ++day)
        addDay();
    for (int n = 0; n < 40; ++n)
        addLogs();
    // Closed before the hash is taken, so that the comparison starts from a file that no
    // connection is writing to.
    db.close();
    const QByteArray before = hashOf(path);
    // SQLite looks to this variable for the folder of its temporary files, and the folder named
    // here does not exist. It is set before the database is opened again.
    qputenv("SQLITE_TMPDIR", QByteArray(device.folders.storage.toUtf8() + "/missing"));
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        open();
        Lookups::begin(db);
        test.afterBegin(db);
        // Steps of three rows spread the fill over many calls. advance must also return true when
        // the fill is given up, or the loop would not end.
        while (!Lookups::advance(db, 3)) {
        }
        EXPECT_EQ(Lookups::isComplete(db), test.isComplete);
        // Nor do the writes pay for them any more.
        if (!test.isComplete) {
            EXPECT_TRUE(plain("SELECT name FROM temp.sqlite_master WHERE type = 'trigger'").empty());
        }
        expectSameAsPlainReading();
        db.close();
        // Filling, giving up and reading must leave the stored file as it was, byte for byte.
        EXPECT_EQ(hashOf(path), before);
    }
    // The variable holds for the whole process and would otherwise reach the tests that run after
    // this one.
    qunsetenv("SQLITE_TMPDIR");
}

} // namespace
