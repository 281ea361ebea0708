#include "models/attendance/AttendanceStore.h"

using Db = AttendanceDBManager;

void AttendanceStore::readRow(Person person, const QString &day, const Done &done)
{
    const auto read = person.isStaff ? &Db::getTeacherDetails : &Db::getChildDetails;
    ask([&](Db &db) { (db.*read)(day, person.id); }, done);
}

void AttendanceStore::readLogs(Person person, const QString &day, const Done &done)
{
    const auto read = person.isStaff ? &Db::getTeacherLogDetails : &Db::getLogDetails;
    ask([&](Db &db) { (db.*read)(day, person.id); }, done);
}

void AttendanceStore::readLatestState(Person person, const QDateTime &date, const Done &done)
{
    const auto read =
        person.isStaff ? &Db::getCurrentTeacherLatestAttendanceDataLocally : &Db::getCurrentLatestAttendanceDataLocally;
    ask([&](Db &db) { (db.*read)(person.id, date); }, done);
}

void AttendanceStore::readHasPendingLogs(const std::function<void(bool)> &done)
{
    ask(&Db::hasPendingLogs,
        [done](const StoreAnswer &answer) { done(!answer.isOutdated && answer.dataAs<bool>().value_or(true)); });
}
