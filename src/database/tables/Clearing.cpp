/*
 * Builds the units that empty the cached tables, at logout or when the server's copies are to be
 * dropped.
 */
#include "database/tables/Clearing.h"

#include "database/tables/LogColumns.h"

SqlUnit Clearing::forLogout()
{
    return [](SqlSession &db) {
        // The tables children, classTypes and bluetooth are not emptied.
        for (const char *table : {"teacher", "attendance_teacher", "staff", "authorization", "attendance", "class"})
            db.run(QString("DELETE FROM main.%1").arg(table));
        db.run(QString("DELETE FROM main.attendance_log WHERE NOT %1").arg(IS_PENDING));
    };
}

SqlUnit Clearing::serverCopies(const Text &exceptDate)
{
    return [exceptDate](SqlSession &db) {
        // Without a date the first test holds and all rows match. With one, a row whose date is
        // null stays, as the comparison gives null.
        const QString isOtherDate = "(:date IS NULL OR date <> :date)";
        const SqlValues values{{"date", exceptDate}};
        db.run("DELETE FROM main.attendance_log WHERE status = 1 AND attlog_id > 0 AND " + isOtherDate, values);
        db.run("DELETE FROM main.attendance WHERE " + isOtherDate, values);
    };
}
