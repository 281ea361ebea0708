#include "database/tables/Lookups.h"

#include <QtDebug>

namespace {

/// The tables whose rows are found by date.
constexpr const char *DATED[]{"attendance_log", "attendance", "attendance_teacher"};
/// The logs are summed up in blocks of this many row ids, by the lowest and highest server id in them.
constexpr int ZONE_BITS = 10;
constexpr auto COMPLETE = "lookups_complete";
/// Holds a row while a batch of rows goes in, which the batch then takes in at once. Until then, the triggers on
/// new rows stand aside.
constexpr auto BATCH = "lookup_batch";
constexpr auto NO_BATCH = "WHEN NOT EXISTS (SELECT 1 FROM lookup_batch)";

QString datesOf(const char *table)
{
    return QString(table) + "_dates";
}

/// A trigger's body names tables without a schema; "temp" comes first in the search. What else a new row brings to
/// the lookups goes into the same trigger, since each trigger costs every new row a run of its own.
QStringList makeDated(const char *table, const QString &alsoOnInsert = {})
{
    const QString dates = datesOf(table);
    // A new row extends the last span when that is of its date and no other row lies between them.
    const QString add = QString(R"(
        UPDATE %2 SET last = NEW.id WHERE rowid = (SELECT MAX(rowid) FROM %2) AND date IS NEW.date
            AND last < NEW.id AND NOT EXISTS (SELECT 1 FROM %1 WHERE id > %2.last AND id < NEW.id);
        INSERT INTO %2 (date, first, last) SELECT NEW.date, NEW.id, NEW.id WHERE NOT EXISTS (
            SELECT 1 FROM %2 WHERE rowid = (SELECT MAX(rowid) FROM %2) AND date IS NEW.date
                AND NEW.id BETWEEN first AND last);)")
                            .arg(table, dates);
    return {
        QString("CREATE TEMP TABLE %1 (date, first INTEGER, last INTEGER)").arg(dates),
        QString("CREATE INDEX temp.%1_by_date ON %1 (date)").arg(dates),
        QString("CREATE TEMP TRIGGER %1_after_insert AFTER INSERT ON main.%2 %3 BEGIN %4 %5 END")
            .arg(dates, table, NO_BATCH, add, alsoOnInsert),
        QString("CREATE TEMP TRIGGER %1_after_update AFTER UPDATE OF id, date ON main.%2 "
                "WHEN NEW.id IS NOT OLD.id OR NEW.date IS NOT OLD.date BEGIN %3 END")
            .arg(dates, table, add),
    };
}

/// A row of a table that the fill has not reached yet is the fill's to count, not a trigger's.
QString isCounted(const char *id)
{
    return QString("(%1 <= (SELECT upto FROM lookup_fill WHERE tab = 'attendance') "
                   "OR %1 > (SELECT stop FROM lookup_fill WHERE tab = 'attendance'))")
        .arg(id);
}

QStringList makeChildRows()
{
    const QString add = QString(R"(
        INSERT OR IGNORE INTO child_rows SELECT NEW.child_id, 0 WHERE NEW.child_id IS NOT NULL AND %1;
        UPDATE child_rows SET rows = rows + 1 WHERE child_id IS NEW.child_id AND %1;)")
                            .arg(isCounted("NEW.id"));
    const QString remove = QString("UPDATE child_rows SET rows = rows - 1 WHERE child_id IS OLD.child_id AND %1;")
                               .arg(isCounted("OLD.id"));
    return {
        "CREATE TEMP TABLE child_rows (child_id PRIMARY KEY, rows INTEGER)",
        QString("CREATE TEMP TRIGGER child_rows_after_insert AFTER INSERT ON main.attendance %1 BEGIN %2 END")
            .arg(NO_BATCH, add),
        QString("CREATE TEMP TRIGGER child_rows_after_delete AFTER DELETE ON main.attendance BEGIN %1 END").arg(remove),
        QString("CREATE TEMP TRIGGER child_rows_after_update AFTER UPDATE OF id, child_id ON main.attendance "
                "WHEN NEW.id IS NOT OLD.id OR NEW.child_id IS NOT OLD.child_id BEGIN %1 %2 END")
            .arg(remove, add),
    };
}

/// What a new log brings to the lookups of the server ids and of the pending logs.
QString logKeysOfNew()
{
    return QString(R"(
        INSERT OR IGNORE INTO server_id_zones SELECT NEW.id >> %1, NEW.attlog_id, NEW.attlog_id
            WHERE NEW.attlog_id IS NOT NULL;
        UPDATE server_id_zones SET lowest = MIN(lowest, NEW.attlog_id), highest = MAX(highest, NEW.attlog_id)
            WHERE block = NEW.id >> %1 AND NEW.attlog_id IS NOT NULL;
        INSERT OR IGNORE INTO unconfirmed_logs SELECT NEW.id WHERE NEW.status = 0;)")
        .arg(ZONE_BITS);
}

/// A new log is taken in by the trigger of the dates.
QStringList makeLogKeys()
{
    const QString remove = "DELETE FROM unconfirmed_logs WHERE id = OLD.id;";
    return {
        "CREATE TEMP TABLE unconfirmed_logs (id INTEGER PRIMARY KEY)",
        "CREATE TEMP TABLE server_id_zones (block INTEGER PRIMARY KEY, lowest, highest)",
        QString("CREATE TEMP TRIGGER log_keys_after_update AFTER UPDATE OF id, attlog_id, status "
                "ON main.attendance_log BEGIN %1 %2 END")
            .arg(remove, logKeysOfNew()),
        QString("CREATE TEMP TRIGGER log_keys_after_delete AFTER DELETE ON main.attendance_log BEGIN %1 END")
            .arg(remove),
    };
}

/// The spans of rows of one date, found without sorting: each ends before the first row of another date.
void takeInDates(SqlSession &db, const QString &table, qint64 after, qint64 upTo)
{
    const QString first =
        QString("SELECT id, date FROM main.%1 WHERE id > :after AND id <= :upto ORDER BY id LIMIT 1").arg(table);
    const QString other = QString("SELECT id FROM main.%1 WHERE id > :after AND id <= :upto AND date IS NOT :date "
                                  "ORDER BY id LIMIT 1")
                              .arg(table);
    // As a trigger does, the last span grows when it is of the date and no row lies between, so that a day that
    // comes in batches keeps few spans. A trigger may have made that span of a row that the fill had not reached,
    // whose date changed: then the span may begin at the run or within it, and still end before the run does.
    const QString extend = QString(R"(
        UPDATE temp.%1_dates SET last = :last WHERE rowid = (SELECT MAX(rowid) FROM temp.%1_dates) AND date IS :date
            AND first <= :first AND last < :last
            AND NOT EXISTS (SELECT 1 FROM main.%1 WHERE id > temp.%1_dates.last AND id < :first))")
                               .arg(table);
    const QString add = QString(R"(
        INSERT INTO temp.%1_dates (date, first, last) SELECT :date, :first, :last WHERE NOT EXISTS (
            SELECT 1 FROM temp.%1_dates WHERE rowid = (SELECT MAX(rowid) FROM temp.%1_dates) AND date IS :date
                AND first <= :first AND last >= :last))")
                            .arg(table);
    for (qint64 at = after; at < upTo;) {
        const SqlRows start = db.run(first, {{"after", at}, {"upto", upTo}});
        if (start.empty())
            return;
        const qint64 firstId = start[0]["id"].toInteger();
        const SqlValue date = start[0]["date"];
        const SqlRows next = db.run(other, {{"after", firstId}, {"upto", upTo}, {"date", date}});
        const qint64 lastId = next.empty() ? upTo : next[0]["id"].toInteger() - 1;
        const SqlValues span{{"date", date}, {"first", firstId}, {"last", lastId}};
        db.run(extend, span);
        db.run(add, span);
        at = lastId;
    }
}

/// Block by block, so that nothing is sorted.
void takeInServerIds(SqlSession &db, qint64 after, qint64 upTo)
{
    for (qint64 block = (after + 1) >> ZONE_BITS; block <= upTo >> ZONE_BITS; ++block) {
        db.run(R"(
            INSERT INTO temp.server_id_zones SELECT :block, MIN(attlog_id), MAX(attlog_id) FROM main.attendance_log
            WHERE id > MAX(:after, (:block << :bits) - 1) AND id <= MIN(:upto, ((:block + 1) << :bits) - 1)
                AND attlog_id IS NOT NULL HAVING COUNT(attlog_id) > 0
            ON CONFLICT (block) DO UPDATE SET lowest = MIN(lowest, excluded.lowest),
                                              highest = MAX(highest, excluded.highest))",
               {{"block", block}, {"after", after}, {"upto", upTo}, {"bits", ZONE_BITS}});
    }
}

/// What the rows of the range bring to the lookups of their table. Of the children's rows, only those that pass
/// the test are counted.
void takeInRows(SqlSession &db, const QString &table, qint64 after, qint64 upTo, const QString &counted = "1")
{
    const SqlValues range{{"after", after}, {"upto", upTo}};
    takeInDates(db, table, after, upTo);
    if (table == "attendance") {
        db.run(QString(R"(
            INSERT INTO temp.child_rows SELECT child_id, COUNT(*) FROM main.attendance
            WHERE id > :after AND id <= :upto AND child_id IS NOT NULL AND %1 GROUP BY child_id
            ON CONFLICT (child_id) DO UPDATE SET rows = rows + excluded.rows)")
                   .arg(counted),
               range);
    } else if (table == "attendance_log") {
        takeInServerIds(db, after, upTo);
        db.run("INSERT OR IGNORE INTO temp.unconfirmed_logs SELECT id FROM main.attendance_log "
               "WHERE id > :after AND id <= :upto AND status = 0",
               range);
    }
}

/// The fill's next step.
void takeIn(SqlSession &db, const QString &table, qint64 after, qint64 upTo)
{
    takeInRows(db, table, after, upTo);
    db.run("UPDATE temp.lookup_fill SET upto = :upto WHERE tab = :table", {{"upto", upTo}, {"table", table}});
}

qint64 greatestId(SqlSession &db, const char *table)
{
    return db.run(QString("SELECT IFNULL(MAX(id), 0) AS id FROM main.%1").arg(table))[0]["id"].toInteger();
}

bool exists(SqlSession &db, const char *name)
{
    return db.run("SELECT 1 FROM temp.sqlite_master WHERE name = :name", {{"name", name}}).size() == 1;
}

} // namespace

void Lookups::begin(SqlSession &db)
{
    if (exists(db, "lookup_fill"))
        return;
    QStringList statements{QString("CREATE TEMP TABLE %1 (tab)").arg(BATCH)};
    // The tables come before the triggers that write to them.
    statements += makeLogKeys();
    for (const char *table : DATED)
        statements += makeDated(table, QString(table) == "attendance_log" ? logKeysOfNew() : QString());
    statements += makeChildRows();
    for (const QString &statement : statements)
        db.run(statement);
    db.run("CREATE TEMP TABLE lookup_fill (tab PRIMARY KEY, upto INTEGER, stop INTEGER)");
    for (const char *table : DATED) {
        // Each alone, MIN and MAX take one step down the table's tree instead of a pass over it.
        db.run(QString("INSERT INTO temp.lookup_fill SELECT :table, IFNULL((SELECT MIN(id) FROM main.%1) - 1, 0), "
                       "IFNULL((SELECT MAX(id) FROM main.%1), 0)")
                   .arg(table),
               {{"table", table}});
    }
}

bool Lookups::fillStep(SqlSession &db, int rowIds)
{
    if (!exists(db, "lookup_fill") || exists(db, COMPLETE))
        return true;
    const SqlRows left = db.run("SELECT tab, upto, stop FROM temp.lookup_fill WHERE upto < stop LIMIT 1");
    if (left.empty()) {
        db.run(QString("CREATE TEMP TABLE %1 (done)").arg(COMPLETE));
        return true;
    }
    const QString table = left[0]["tab"].toString();
    const qint64 after = left[0]["upto"].toInteger();
    // Counting the children sorts them, which costs about as much again.
    const qint64 step = table == "attendance" ? std::max(1, rowIds / 2) : rowIds;
    takeIn(db, table, after, std::min(after + step, left[0]["stop"].toInteger()));
    return false;
}

namespace {

/// Drops what there is of the lookups, all or nothing. True when there was any.
bool dropAll(SqlSession &db)
{
    const auto held = db.holdOffRoomMaker();
    const SqlRows made =
        db.run("SELECT type, name FROM temp.sqlite_master WHERE type IN ('trigger', 'table') AND name <> 'listed'");
    if (made.empty())
        return false;
    db.run("SAVEPOINT lookups_drop");
    try {
        // The marker first, so that no read goes through lookups that are going; then the triggers, so that no write
        // pays for a table that is going.
        db.run(QString("DROP TABLE IF EXISTS temp.%1").arg(COMPLETE));
        for (const char *type : {"trigger", "table"}) {
            for (const QJsonObject &object : made) {
                if (object["type"] == type)
                    db.run(QString("DROP %1 IF EXISTS temp.\"%2\"").arg(type, object["name"].toString()));
            }
        }
        db.run("RELEASE lookups_drop");
    } catch (const SqlError &) {
        try {
            db.run("ROLLBACK TO lookups_drop");
            db.run("RELEASE lookups_drop");
        } catch (const SqlError &) {
            // SQLite had rolled back the whole transaction already.
        }
        throw;
    }
    return true;
}

/// The tables and triggers that the lookups are made of, and the marker of a complete fill.
QStringList partsOfComplete()
{
    QStringList names{BATCH,
                      "unconfirmed_logs",
                      "server_id_zones",
                      "log_keys_after_update",
                      "log_keys_after_delete",
                      "child_rows",
                      "child_rows_after_insert",
                      "child_rows_after_delete",
                      "child_rows_after_update",
                      "lookup_fill",
                      COMPLETE};
    for (const char *table : DATED)
        names += {datesOf(table), datesOf(table) + "_after_insert", datesOf(table) + "_after_update"};
    return names;
}

} // namespace

void Lookups::drop(SqlSession &db)
{
    dropAll(db);
}

bool Lookups::advance(SqlSession &db, int rowIds, bool mayBegin)
{
    // A statement of the fill that ran out of room must not run again after the lookups went.
    const auto held = db.holdOffRoomMaker();
    try {
        if (mayBegin)
            begin(db);
        return fillStep(db, rowIds);
    } catch (const SqlError &error) {
        qInfo("Reads take the long way, since their lookups could not be made: %s", error.what());
    }
    try {
        drop(db);
    } catch (const SqlError &error) {
        qInfo("The lookups could not be removed: %s", error.what());
    }
    return true;
}

bool Lookups::giveWay(SqlSession &db)
{
    if (!dropAll(db))
        return false;
    qInfo("Reads take the long way, since the upkeep of their lookups ran out of room");
    return true;
}

namespace {

/// After a statement of their take-in failed, the lookups go; when it ran out of room, the room is there now.
void giveWayAfter(SqlSession &db, const SqlError &error)
{
    qInfo("Reads take the long way, since their lookups could not take in new rows: %s", error.what());
    Lookups::drop(db);
    if (error.isForWantOfRoom())
        db.noteRoomMade();
}

} // namespace

// The rows name no id, so theirs follow the greatest one. They are all above the fill's stop, and so the batch's
// to count.
void Lookups::insertAll(SqlSession &db, const char *table, const std::vector<const SqlValues *> &rows,
                        std::span<const std::string_view> leftOut)
{
    const QString target = QString("main.") + table;
    const bool namesId =
        !rows.empty() && rows.front()->contains("id") && std::ranges::find(leftOut, "id") == leftOut.end();
    if (rows.empty() || namesId || !exists(db, "lookup_fill")) {
        db.insertAll(target, rows, leftOut);
        return;
    }
    const qint64 before = greatestId(db, table);
    const bool wasInTransaction = db.isInTransaction();
    try {
        const auto held = db.holdOffRoomMaker();
        db.run(QString("INSERT INTO temp.%1 VALUES (:table)").arg(BATCH), {{"table", table}});
    } catch (const SqlError &error) {
        try {
            giveWayAfter(db, error);
        } catch (const SqlError &) {
            // Then their triggers are there to take in the rows one by one.
        }
        // The rows must not go in one by one after the rest of their transaction was undone.
        if (wasInTransaction && !db.isInTransaction())
            throw;
        db.insertAll(target, rows, leftOut);
        return;
    }
    std::optional<SqlError> failure;
    try {
        db.insertAll(target, rows, leftOut);
    } catch (const SqlError &error) {
        failure = error;
    }
    // Also after a failure half-way, the rows that went in before it are named, unless the lookups go.
    try {
        const auto held = db.holdOffRoomMaker();
        db.run(QString("DELETE FROM temp.%1").arg(BATCH));
        takeInRows(db, table, before, greatestId(db, table), isCounted("id"));
    } catch (const SqlError &error) {
        giveWayAfter(db, error);
        // On a full disk or memory SQLite may have rolled back the whole transaction, which the writes that follow
        // must not take for one still open.
        if (wasInTransaction && !db.isInTransaction() && !failure)
            failure = error;
    }
    if (failure)
        throw *failure;
}

void Lookups::insertAll(SqlSession &db, const char *table, const std::vector<SqlValues> &rows)
{
    std::vector<const SqlValues *> all;
    all.reserve(rows.size());
    for (const SqlValues &row : rows)
        all.push_back(&row);
    insertAll(db, table, all);
}

// Only while every part is there, which a failure that left some of them would not make true.
bool Lookups::isComplete(SqlSession &db)
{
    // Every read asks, so the names are looked up in one text rather than in a list that SQLite would make a table of
    // at each run.
    static const QStringList PARTS = partsOfComplete();
    static const SqlValues NAMES{{"names", ',' + PARTS.join(',') + ','}};
    qint64 parts = 0;
    db.each("SELECT COUNT(*) FROM temp.sqlite_master WHERE (type = 'table' OR type = 'trigger') "
            "AND instr(:names, ',' || name || ',') > 0",
            NAMES, [&](const SqlCursor &row) { parts = row.integer(0); });
    return parts == PARTS.size();
}

QString Lookups::onDate(const char *table, const char *dateParameter, const QString &alsoTest)
{
    return QString("SELECT x.id FROM temp.%1 s CROSS JOIN main.%2 x ON x.id BETWEEN s.first AND s.last "
                   "WHERE s.date = %3 AND x.date = %3%4")
        .arg(datesOf(table), table, dateParameter, alsoTest.isEmpty() ? QString() : " AND " + alsoTest);
}

QString Lookups::spansOf(const char *table)
{
    return QString("temp.%1 s").arg(datesOf(table));
}

QString Lookups::unconfirmed()
{
    return "SELECT id FROM temp.unconfirmed_logs";
}

QString Lookups::withServerIds(const QString &test, const QString &lowest, const QString &highest)
{
    return QString("SELECT x.id FROM temp.server_id_zones z CROSS JOIN main.attendance_log x "
                   "ON x.id BETWEEN z.block << %1 AND ((z.block + 1) << %1) - 1 "
                   "WHERE z.lowest <= %2 AND z.highest >= %3 AND x.attlog_id BETWEEN %3 AND %2 AND %4")
        .arg(ZONE_BITS)
        .arg(highest, lowest, test);
}

QString Lookups::narrowTo(SqlSession &db, const QStringList &idSets)
{
    return !idSets.isEmpty() && isComplete(db) ? " AND id IN (" + idSets.join(" UNION ") + ")" : QString();
}

bool Lookups::hasChildrenNotListed(SqlSession &db)
{
    if (!isComplete(db))
        return true;
    // The counts leave out the rows of nobody, which only a list of nobody removes, together with all others.
    if (db.run("SELECT 1 FROM temp.listed LIMIT 1").empty())
        return !db.run("SELECT 1 FROM main.attendance LIMIT 1").empty();
    return !db.run("SELECT 1 FROM temp.child_rows WHERE rows > 0 AND child_id NOT IN temp.listed LIMIT 1").empty();
}
