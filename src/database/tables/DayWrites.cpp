/*
 * Turns attendance objects into day-row columns and builds the units of SQL work that store,
 * overwrite or delete those rows. The saves and the blank-row builders meet in upsert(), which
 * looks up the date's rows once and then updates or inserts, while overwrite() goes through
 * updateRowsOf(), which never inserts. The saves work out their columns when the unit is built,
 * but the database is touched only when it runs with a session.
 */
#include "database/tables/DayWrites.h"

#include "core/DateTimeManager.h"
#include "database/tables/Listed.h"
#include "database/tables/Lookups.h"
#include "models/vo/Attendance.h"

namespace {

using DayWrites::Columns;

// For a child, All gives 13 columns, AllButCardAndUsername 11 and ModeAndClasses 4; a column left
// out keeps its stored value on an update. For staff the choice has no effect, since their row is
// returned before it is looked at.
SqlValues dayColumns(const Attendance &person, People people, Columns columns)
{
    // In the order of the names, which spares sorting them.
    SqlValues row{{"img", person.img},
                  {"last_updated", person.lastUpdated},
                  {"mode", person.mode},
                  {"remark", person.remarks},
                  {"tempcheck", person.tempCheck},
                  {"visualCheckItems", person.visualCheckListsString},
                  {"visualcheck", person.visualCheck}};
    if (people.isStaff) {
        row.insert({{"teacher_id", person.teacherId}, {"name", person.teacherName}});
        return row;
    }
    row.insert({{"child_id", person.childId},
                {"childName", person.childName},
                {"student_session", person.stuSession},
                {"classIds", person.classIds}});
    if (columns == Columns::All)
        row.insert({{"cardNumber", person.cardNumber}, {"username", person.username}});
    return columns == Columns::ModeAndClasses ? pick(row, {"child_id", "last_updated", "classIds", "mode"}) : row;
}

// One pass finds the date's rows; each write then goes by row id.
void upsert(SqlSession &db, std::vector<SqlValues> rows, const QString &date, People people)
{
    // Person to row id. If a person has several rows on the date, the last one read wins and only
    // that row is updated.
    std::map<int, qint64> rowIds;
    const QString findRows =
        QString("SELECT id, %1 AS person FROM %2 WHERE date = :date %3")
            .arg(people.dayColumn, people.dayTable, Lookups::narrowTo(db, {Lookups::onDate(people.dayTableName())}));
    for (const QJsonObject &row : db.run(findRows, {{"date", date}}))
        rowIds[row["person"].toInt()] = row["id"].toInteger();

    // A new person's row waits to be stored with the others; the update of a person listed twice only changes what
    // will be stored, since it sets the same columns.
    std::vector<SqlValues> newRows;
    // Person to index in newRows. With persons 7, 9, 7 and none stored, 7 gets index 0 and 9 index
    // 1; the second 7 then replaces the row at 0, so two rows are inserted.
    std::map<int, size_t> newRowOf;
    for (SqlValues &row : rows) {
        row["date"] = date;
        // Every choice of columns must keep the person's id, or at() throws here.
        const int person = row.at(people.dayColumn).toInt();
        if (const auto stored = rowIds.find(person); stored != rowIds.end()) {
            db.update(people.dayTable, row, {{"id", stored->second}});
        } else if (const auto waiting = newRowOf.find(person); waiting != newRowOf.end()) {
            newRows[waiting->second] = std::move(row);
        } else {
            newRowOf[person] = newRows.size();
            newRows.push_back(std::move(row));
        }
    }
    Lookups::insertAll(db, people.dayTableName(), newRows);
}

/// The source's columns are named as those of a day row.
SqlUnit blankRows(const QString &source, const QString &date, People people)
{
    return [source, date, people](SqlSession &db) {
        // The source must not itself yield a date, mode or check column. The rows given back are
        // these, without the date that upsert() adds to its own copies.
        const SqlRows blanks =
            db.run(QString(R"(
            SELECT *, :mode AS mode, '0' AS tempcheck, 0 AS visualcheck, '' AS remark, :never AS last_updated
            FROM (%1))")
                       .arg(source),
                   {{"mode", AttendanceModeType::NOT_MARK}, {"never", DateTimeManager::EMPTY_DATE_TIME}});
        std::vector<SqlValues> rows;
        for (const QJsonObject &blank : blanks) {
            Attendance person;
            person.parseDB(blank, people.isStaff);
            rows.push_back(dayColumns(person, people, Columns::All));
        }
        // A person who already has a row on the date gets it overwritten with the blank values, so
        // an earlier mode is lost.
        upsert(db, std::move(rows), date, people);
        return blanks;
    };
}

} // namespace

SqlUnit DayWrites::save(const AttendanceList &list, const QString &date, People people, Columns columns)
{
    std::vector<SqlValues> rows;
    for (const AttendancePtr &person : list)
        rows.push_back(dayColumns(*person, people, columns));
    // The rows are held by the unit, so it does not depend on the list still being there when it
    // runs.
    return [rows = std::move(rows), date, people](SqlSession &db) { upsert(db, rows, date, people); };
}

SqlUnit DayWrites::saveOneChild(const Attendance &child, const QString &date)
{
    return [row = dayColumns(child, CHILDREN, Columns::AllButCardAndUsername), date](SqlSession &db) {
        upsert(db, {row}, date, CHILDREN);
    };
}

SqlUnit DayWrites::overwrite(const Attendance &person, const QString &date, People people)
{
    return [row = dayColumns(person, people, Columns::AllButCardAndUsername), date, people](SqlSession &db) {
        updateRowsOf(db, people, row, row.at(people.dayColumn), date);
    };
}

SqlUnit DayWrites::removeOtherChildren(const AttendanceList &children)
{
    std::vector<SqlValue> kept;
    for (const AttendancePtr &child : children)
        kept.emplace_back(child->childId);
    // The DELETE has no date, so it covers the children's rows of all days. With no children
    // given, NOT IN holds for every row.
    return [kept = std::move(kept)](SqlSession &db) {
        setListed(db, kept);
        if (Lookups::hasChildrenNotListed(db))
            db.run("DELETE FROM main.attendance WHERE child_id NOT IN temp.listed");
    };
}

void DayWrites::updateRowsOf(SqlSession &db, People people, const SqlValues &columns, const SqlValue &person,
                             const SqlValue &date)
{
    // Without a lookup to narrow by, one UPDATE on person and date does the work. Otherwise the
    // narrowed SELECT finds the ids first and each row is updated by its id; no match means no
    // update.
    const QString lookedUp = Lookups::narrowTo(db, {Lookups::onDate(people.dayTableName())});
    if (lookedUp.isEmpty()) {
        db.update(people.dayTable, columns, {{people.dayColumn, person}, {"date", date}});
        return;
    }
    const QString findRows = QString("SELECT id FROM %1 WHERE %2 = :person AND date = :date %3")
                                 .arg(people.dayTable, people.dayColumn, lookedUp);
    for (const QJsonObject &row : db.run(findRows, {{"person", person}, {"date", date}}))
        db.update(people.dayTable, columns, {{"id", row["id"].toInteger()}});
}

// Of a person's rows, the one stored last has the freshest name, picture and classes.
SqlUnit DayWrites::blankFromOtherDays(const QString &date, People people)
{
    const char *copied =
        people.isStaff ? "name, img" : "childName, img, classIds, cardNumber, username, student_session";
    // With rows 4 and 9 stored for one person, row 9 is copied, whatever its date.
    return blankRows(QString("SELECT %1, %2 FROM %3 WHERE id IN (SELECT MAX(id) FROM %3 GROUP BY %1) ORDER BY %1")
                         .arg(people.dayColumn, copied, people.dayTable),
                     date, people);
}

SqlUnit DayWrites::blankFromLogin(const QString &date, People people)
{
    // The aliases give the login tables' columns the day-row names that blankRows() expects.
    return blankRows(people.isStaff ? "SELECT id AS teacher_id, name, img FROM main.staff"
                                    : "SELECT childId AS child_id, childName, img, classIds, cardNumber, "
                                      "stuSession AS student_session FROM main.children",
                     date, people);
}
