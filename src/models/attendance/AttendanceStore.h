#pragma once

#include "database/AttendanceDBManager.h"
#include "models/Person.h"
#include "models/StoreRequests.h"

/// Requests to the attendance store, with the reads that exist once for children and once for staff.
class AttendanceStore : public StoreRequests
{
public:
    using Call = std::function<void(AttendanceDBManager &)>;

    void ask(const Call &call, const Done &done) { StoreRequests::ask(call, done); }

    /// Answers an AttendancePtr.
    void readRow(Person person, const QString &day, const Done &done);
    /// Answers an AttendanceLogList, newest first.
    void readLogs(Person person, const QString &day, const Done &done);
    /// Answers an AttendancePtr with the state that the day's logs give.
    void readLatestState(Person person, const QDateTime &date, const Done &done);
    /// Answers whether a log is pending. A failed read says yes, so that nobody is told too early that all was sent.
    void readHasPendingLogs(const std::function<void(bool hasPending)> &done);
};
