#pragma once

#include "events/AttendanceEvent.h"
#include "models/AttendanceState.h"

/// Everything about attendance that outlives one screen, and the front of the attendance store.
///
/// Every read answers exactly once, later, with an AttendanceEvent on the bus. Reads may overlap; they answer in the
/// order in which they were started. A `date` is any time of a day, a `day` its day key.
class AttendanceModel : public AttendanceState
{
public:
    using ServerList = std::optional<QJsonArray>;

    /// What the teacher is told when a list cannot be read from the store.
    static constexpr auto LIST_READ_FAILURE = "There was an unexpected error while fetching the data";

    explicit AttendanceModel(EventDispatcher &bus);
    ~AttendanceModel();

    // The lists. Each replaces attendances and answers GET_DETAILS_COMPLETE, or GET_DETAILS_FAILED when the store
    // cannot be read; the rows are then none. The three reads give a number, which their answer repeats as
    // `searchVars.listRead`.
    int getClassAttendanceDetails(int classId, const QString &day);
    int getTeacherAttendanceDetails(const QString &day);
    /// The children changed last. A failed read leaves the list as it was.
    int getDetailsByLimit(int limit, const QString &day);
    /// Hands the answer to the list read of this number to `done`, with whether the store could be read. Other reads
    /// answer with the same events meanwhile.
    Subscription awaitListRead(int number, const std::function<void(bool isRead)> &done);
    /// Merges the server's lists into the store and reads the class back.
    void saveDetails(const ServerList &attendanceList, int classId, const QString &day, const ServerList &logs,
                     const ServerList &staffAttendanceList, const ServerList &staffLogs, bool isSingleClass);
    /// isLoadingLists is true while any of these subscriptions lasts.
    Subscription holdLoadingLists();
    /// Grows whenever the logs of a list or upload reply go into the store.
    int storedReplyCount() const;

    // The open record: GET_ATTENDANCE_LOCAL_RECORD_DETAILS_DONE or _FAILED. The row becomes selectedAttendance unless
    // another person was selected while it was read.
    void getChildAttendance(const QDateTime &date, int childId);
    void getTeacherAttendance(const QDateTime &date, int teacherId);

    // Its logs: GET_ATTENDANCE_LOG_LOCAL_RECORD_DETAILS_DONE without payload. They go into selectedAttendance only if
    // that is this person.
    void getLogDetails(const QDateTime &date, int childId);
    void getTeacherLogDetails(const QDateTime &date, int teacherId);

    // A scanned child's row of today becomes selectedAttendance, whoever is selected by then:
    // GET_LATEST_ATTENDANCE_LOCAL_DATA with the row as `attendance`, or GET_LATEST_ATTENDANCE_LOCAL_DATA_FAILED.
    void getCurrentLatestAttendanceDataLocallyById(int childId);
    void getCurrentLatestAttendanceDataLocallyByUsername(const QString &username);
    /// The same for the selected child and day.
    void getCurrentLatestAttendanceDataLocally();

    // The read that precedes a save puts today's logs into the draft, and answers
    // GET_ATTENDANCE_LOG_LOCAL_RECORD_DETAILS_DONE with the draft as `attendance`.
    void getChildLogs(const AttendancePtr &draft);
    void getTeacherLogs(const AttendancePtr &draft);
    /// Records what the draft holds at this moment. Answers PROCESS_ATTENDANCE_LOG_ITEM_DONE or _FAILED with the draft
    /// as `attendance`; it fails without storing anything when the draft's logs could not be read.
    void saveAttendanceLocalData(const AttendancePtr &draft, const TeacherPtr &recorder);

    /// Answers DELETE_LOG_COMPLETE or DELETE_LOCAL_LOG_FAILED, with the log as `logItem`.
    void deleteLocalLog(const AttendanceLogPtr &log);

    // The upload
    /// Fills processes. Answers PROCESS_ATTENDANCE_LOG_IN_BACKGROUND.
    void getPendingLogItems();
    /// The JSON text of processes from start up to, not including, end.
    QString getLogItemsStringifyPaginated(int start, int end) const;
    QString getLogItemsStringify() const;
    /// Confirms the logs to which an upload's reply gives a server id.
    void savelogItems(const QJsonArray &items);
    /// Sets hasBgProcess to whether the store holds a pending log, then calls back unless the subscription has ended.
    /// A failed read counts as pending.
    Subscription refreshHasBgProcess(std::function<void()> done);
    /// Fills latestDateTime. Answers GET_LATEST_LOG_DATETIME_DONE or _FAILED.
    void getLatestDateTime();

    // Today's rows for an offline start. Each answers SET_LOCAL_DATA_DEFAULT_DONE with `searchVars.rows`.
    void getAllAttendanceRecords();
    void setDefaultChildDataFromPreviousAttendance();
    void setDefaultChildDataFromRecord();
    void getAllTeacherAttendanceDetails();
    void setDefaultTeacherDataFromPreviousAttendance();
    void setDefaultTeacherDataFromRecord();

    // Authorised persons
    void saveAuthorizations(const QJsonArray &authorisationList);
    /// Fills authorizations. Answers GET_CHILD_AUTHORIZATION_LISTS.
    void getAuthorizationLists(int childId);

    // The daily photo download: DONE_STUDENT_, DONE_STAFF_ and DONE_AUTH_PHOTOS_DOWNLOAD.
    void downloadStudentPhoto();
    void downloadStaffPhoto();
    void downloadAtuhorizationsPhoto();

    /// Fills teacher. Answers GET_LOGIN_DATA_SUCCESS or GET_LOGIN_DATA_FAILED.
    void checkLogin(const QString &username);

    // Stored settings
    /// "1" logged in on this device, "0" not.
    void updateLogin(const QString &value);
    bool checkIfLoggedIn() const;
    void updateDownloadResources();
    bool checkIfHasDownloadedResources() const;
    /// Without the store it only resets selectedClassTypes.
    void getScannerState(bool isLoadSO = true);

    // Single rows and logs
    void saveDetail(const AttendancePtr &attendance, const QString &day);
    void saveLogDetails(const QJsonArray &logs, const Text &referenceCode = {});
    /// Marks the log as confirmed. Answers UPDATE_LOG_DATA_DONE.
    void updateLocalLogDetail(const AttendanceLogPtr &log);
    /// Answers GET_LOG_ITEM_DATA_DONE with `logItem`.
    void getLogItemInfo(int localId);

    static AttendancePtr parseAttendance(const QJsonObject &entry);
    static AttendanceList parseListJSON(const QJsonArray &list);
    static AttendanceList parseTeacherListJSON(const QJsonArray &list);
    static AttendanceList parseListDB(const QJsonArray &rows);
    static AttendanceLogList parseLogFromObject(const QJsonArray &list);
    static VisualCheckList parseVisualCheckFromObject(const QJsonArray &list);

    /// The logout's clearing of the store, which keeps the pending logs.
    void clearAttendanceData();
    void clearAttendanceDataForPreviousDates();
    void clearAttendanceDataToRefresh();
    /// Ends the working session. A read that is still under way answers as if it had found nothing.
    void clean();

    /// The shared bus.
    EventDispatcher &eventDispatcher;

private:
    struct Members;
    std::unique_ptr<Members> m_members;
};
