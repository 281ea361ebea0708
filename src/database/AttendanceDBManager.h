#pragma once

#include "database/DayRowField.h"
#include "database/DbManagerBase.h"

#include <QDateTime>
#include <QJsonArray>

/// Day rows, logs, authorised persons and remembered thermometers. A "date" given as text is a day key. An operation
/// without a comment on its answer gives none, and a write that is given no list (std::nullopt) does nothing.
class AttendanceDBManager : public DbManagerBase
{
public:
    // Day rows: writes

    void saveDetails(const std::optional<AttendanceList> &children, const QString &date);
    void saveTeacherAttendanceDetails(const std::optional<AttendanceList> &staff, const QString &date);
    /// Overwrites the person's row, except for card number and user name; adds none.
    void updateDetails(const Attendance &attendance, const QString &date, bool isStaff = false);
    /// Removes the rows of all other children, on every date.
    void removeAttendanceNotInLists(const std::optional<AttendanceList> &children, const QString &date);

    /// These four write blank rows for the day. GET_DETAILS_COMPLETE: AttendanceList of those rows.
    void setDefaultChildDataFromPreviousAttendance(const QString &date);
    void setDefaultChildDataFromRecord(const QString &date);
    void setDefaultTeacherDataFromPreviousAttendance(const QString &date);
    void setDefaultTeacherDataFromRecord(const QString &date);

    void saveDetail(const Attendance &child, const QString &date);
    void updateInbox(const std::optional<AttendanceList> &children, const QString &date);
    void saveInbox(const AttendanceList &children, const QString &date);
    void clearInbox(const QString &date);
    void markAsUpdated(const Attendance &child);
    void updateChildCardNumber(int childId, const QString &cardNumber, const QString &date);
    void flushAttendanceDataToRefresh();
    void flushAttendanceDataFromPreviousDates(const QString &date);

    // Day rows: reads. A child's mode, temperature and visual check come from the day's logs.

    /// GET_DETAILS_COMPLETE: AttendanceList, by name. childIds are joined with ",".
    void getDetails(const QString &date, const Text &childIds, int classId, bool withPendingCount = false);
    /// GET_DETAILS_COMPLETE: AttendanceList, the latest change first; or GET_DATA_COMPLETE_FAILED.
    void getDetailsByLimit(int limit, const QString &date);
    /// GET_DETAILS_COMPLETE: AttendanceList, by name.
    void getAllAttendanceRecords(const QString &date, bool withPendingCount = false);
    /// GET_DETAILS_COMPLETE: AttendanceList, by name.
    void getStaffAttendance(const QString &date, bool withPendingCount = false);

    /// These four: GET_DETAILS_COMPLETE: AttendancePtr.
    void getChildDetails(const QString &date, int childId);
    void getChildDetailsByUsername(const QString &date, const QString &username);
    void getChildByCardNumber(const QString &date, const QString &cardNumber);
    void getTeacherDetails(const QString &date, int staffId);

    /// These two: GET_DATA_COMPLETE: AttendancePtr, with the state that the person's remaining logs give.
    void getCurrentLatestAttendanceDataLocally(int childId, const QDateTime &date);
    void getCurrentTeacherLatestAttendanceDataLocally(int staffId, const QDateTime &date);

    /// GET_NEXT_CHILD: AttendancePtr. childIds, joined with ",", are left out.
    void getNextChild(const Text &childIds, int classId, const QString &date);
    /// GET_TOTAL_UNCHECK_COMPLETE: int.
    void getTotalUnCheck(int classId);
    /// DATA_COMPLETE: QStringList.
    void getChildClassId(int childId);

    // Logs

    void saveLogDetails(const std::optional<AttendanceLogList> &logs, const Text &deviceRefCode = {});
    void saveTeacherLogDetails(const std::optional<AttendanceLogList> &logs, const Text &deviceRefCode = {});
    void removeLocalLogsNotInLists(const std::optional<AttendanceLogList> &logs, const QString &date);
    void removeLocalTeacherLogsNotInLists(const std::optional<AttendanceLogList> &logs, const QString &date);

    /// These two: GET_LIST_COMPLETE: AttendanceLogList, newest first. hasFailed tells a failure from a day without
    /// logs.
    void getLogDetails(const QString &date, int childId);
    void getTeacherLogDetails(const QString &date, int staffId);
    /// GET_LIST_COMPLETE: AttendanceLogList, in the order stored. hasFailed tells a failure from nothing pending.
    void getPendingLogItems();
    /// Loads no photos. DATA_COMPLETE: bool; or DATA_FAILED.
    void hasPendingLogs();
    /// DATA_COMPLETE: QString; or DATA_FAILED.
    void getLatestDatetime(const QString &date);
    /// DATA_COMPLETE: AttendanceLogPtr.
    void getLogItemInfo(int id, bool isByLogId = false);

    /// Stores the logs and the person's row of today together. DATA_COMPLETE, or DATA_FAILED when nothing was stored.
    void saveMultipleLocalLogDetail(const AttendanceLogList &logs, const Attendance &draft,
                                    const DayRowFields &updateFields);
    /// Confirms the logs that an upload reply names.
    void updateLocalLogDetail(const AttendanceLogList &items);
    /// DELETE_COMPLETE or DELETE_FAILED: AttendanceLogPtr, the given log. logLists is the person's day, newest first.
    void deleteLocalAttendanceLog(const AttendanceLogPtr &log, const AttendanceLogList &logLists);

    /// With isUpdate: UPDATE_LOG_DATA_DONE without data.
    void saveLocalLogDetail(const AttendanceLog &log, bool isUpdate = false);
    void deleteAllLocalAttendanceLog(int childId, const QString &date);

    /// Gives the process's logData the largest local id. DATA_COMPLETE: std::shared_ptr<Process>.
    template <class Process>
    void getMaxLogId(const std::shared_ptr<Process> &process)
    {
        readMaxLogId(process->logData, process);
    }

    // Login and logout

    /// GET_DETAILS_COMPLETE: TeacherPtr, the stored teacher with that e-mail in any letter case.
    void checkLogin(const QString &username);
    /// Pending logs stay, to go up after the next login.
    void clearAttendanceData();

    // Authorised persons

    /// Takes the server's entries, each with "childId" and "lists".
    void saveAuthorizationLists(const std::optional<QJsonArray> &authorizationLists);
    /// These two: GET_DATA_COMPLETE: AuthorizationList, which may be empty; or GET_DATA_COMPLETE_FAILED.
    void getAuthorizationLists(int childId);
    void getAllAuthorizationLists();

    // Remembered thermometers

    void saveBluetoothUUID(const QString &uuid, const QString &type);
    /// GET_DATA_COMPLETE: QJsonObject with "uuid"; GET_DATA_COMPLETE_FAILED when none is remembered.
    void getBluetoothUUID(const QString &type);
    /// With a type: DELETE_COMPLETE or DELETE_FAILED, without data. Without one it clears all and does not answer.
    void clearBluetoothUUID(const Text &type = {});

private:
    void writeBlankRows(SqlUnit unit, bool isStaff);
    void readLogs(SqlUnit unit);
    void readMaxLogId(const AttendanceLogPtr &log, const std::any &process);
};
