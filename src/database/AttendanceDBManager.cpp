// Login, logout, authorised persons and thermometers. The day rows and the logs have a file each.
#include "database/AttendanceDBManager.h"

#include "database/Parsers.h"
#include "database/tables/AuthorizationTable.h"
#include "database/tables/Clearing.h"
#include "models/vo/Teacher.h"

void AttendanceDBManager::checkLogin(const QString &username)
{
    // SQLite knows the letter case of ASCII only.
    const auto findTeacher = [username](SqlSession &db) {
        SqlRows teachers = db.run("SELECT * FROM main.teacher");
        // All the teachers are read and then filtered here, because Qt also ignores the case of
        // letters beyond ASCII: "É" matches "é". The username is captured by value, so the query
        // does not depend on the caller's string.
        std::erase_if(teachers, [&](const QJsonObject &teacher) {
            return teacher["email"].toString().compare(username, Qt::CaseInsensitive) != 0;
        });
        return teachers;
    };
    read(findTeacher, SQLDataEvent::GET_DETAILS_COMPLETE, Parsers::first(&Teacher::parseCache));
}

void AttendanceDBManager::clearAttendanceData()
{
    await(conn().writeAlone(Clearing::forLogout()));
}

void AttendanceDBManager::saveAuthorizationLists(const std::optional<QJsonArray> &authorizationLists)
{
    // Without a value nothing is written and the stored rows stay; an empty array is still passed
    // on to save.
    if (authorizationLists)
        write(AuthorizationTable::save(*authorizationLists));
}

void AttendanceDBManager::getAuthorizationLists(int childId)
{
    // getAllAuthorizationLists and getBluetoothUUID answer with the same two event types, so a
    // listener cannot tell from the type alone which read has finished.
    read(AuthorizationTable::ofChild(childId), SQLDataEvent::GET_DATA_COMPLETE, AuthorizationTable::parse,
         SQLDataEvent::GET_DATA_COMPLETE_FAILED);
}

void AttendanceDBManager::getAllAuthorizationLists()
{
    read(AuthorizationTable::all(), SQLDataEvent::GET_DATA_COMPLETE, AuthorizationTable::parse,
         SQLDataEvent::GET_DATA_COMPLETE_FAILED);
}

void AttendanceDBManager::saveBluetoothUUID(const QString &uuid, const QString &type)
{
    // The condition keeps each pair of uuid and type single: saving a known thermometer again adds
    // no row. No callback is passed, so this method dispatches nothing itself.
    await(conn().writeAlone({R"(
        INSERT INTO main.bluetooth (uuid, type) SELECT :uuid, :type
        WHERE NOT EXISTS (SELECT 1 FROM main.bluetooth WHERE uuid = :uuid AND type = :type))",
                             {{"uuid", uuid}, {"type", type}}}));
}

// A row without an identifier names no thermometer, and must not stand in the way of the one found next.
void AttendanceDBManager::getBluetoothUUID(const QString &type)
{
    // When several thermometers of the type are stored, the lowest id wins: of the rows 3 and 7 it
    // is row 3.
    await(conn().read(
        {"SELECT uuid FROM main.bluetooth WHERE type = :type AND uuid <> '' ORDER BY id LIMIT 1", {{"type", type}}},
        [this](const SqlResult &result) {
            // Finding no row is no error to SQLite, so the empty result has to be turned into the
            // failed event here.
            if (result.rows.empty())
                dispatch(SQLDataEvent::GET_DATA_COMPLETE_FAILED);
            else
                dispatch(SQLDataEvent::GET_DATA_COMPLETE, result.rows.front());
        }));
}

void AttendanceDBManager::clearBluetoothUUID(const Text &type)
{
    // Without a type the parameter is NULL and the first condition holds for every row, so the
    // whole table is emptied; with one, only its rows go. Only the call with a type answers with
    // an event, so nobody should wait for one after clearing everything.
    await(conn().writeAlone({"DELETE FROM main.bluetooth WHERE :type IS NULL OR type = :type", {{"type", type}}},
                            type ? answer(SQLDataEvent::DELETE_COMPLETE, {}, SQLDataEvent::DELETE_FAILED) : nullptr));
}
