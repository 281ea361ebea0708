#pragma once

#include "models/vo/Attendance.h"
#include "models/vo/AttendanceLog.h"
#include "models/vo/Authorization.h"

#include <QDateTime>

/// The fields of AttendanceModel, which the screens read and set directly, with the operations that need nothing else.
struct AttendanceState
{
    /// Replaces the same person's entry of attendances, when there is one.
    void updateList(const AttendancePtr &attendance);
    /// Lowers the pending count of that child's or staff member's entry by one, never below 0.
    void updatePendingLogCountByChildId(int id, bool isStaff = false);
    /// Releases the pictures of the rows and of their logs; the rows stay.
    void disposeAttendancesTexture();
    void disposeAuthorizationListsTextures();
    bool isCurrentDate() const;
    /// The items of the visual check, ticked as in the selected record.
    VisualCheckList visualCheckItemsLists() const;

    // The lists and the selection
    /// The person whose record is open or was last picked.
    AttendancePtr selectedAttendance;
    /// The rows of the list being shown.
    std::optional<AttendanceList> attendances;
    /// Any time of the day that the lists and the record show.
    std::optional<QDateTime> currentSelectedDate;
    Text selectedLevel;
    /// The authorised persons of the child last asked for.
    std::optional<AuthorizationList> authorizations;
    bool isFromScanned = false;
    bool scrollToChild = false;
    bool hasLoadedRecentFirsTime = false;
    bool isDataLoadedFirst = false;
    std::optional<AttendanceList> childDoneAttendance;
    bool isKeyboardShowing = false;

    // What the record screens hand to each other
    AttendancePtr draftAttendance;
    /// The person's stored mode when an edit was handed on or saved.
    int previousMode = 0;
    bool redirectToMainPage = false;
    /// MyConstants::ATTENDANCE_MODE or DISMISSAL_MODE; none until the teacher first toggles.
    Text toggleMode;
    /// Base64 JPEG text of the photo just taken of the person who fetches the child.
    Text wefieImageStr;

    // The upload and the lists' refresh
    /// The pending logs of the current upload pass.
    std::optional<AttendanceLogList> processes;
    /// Unsent changes exist.
    bool hasBgProcess = false;
    /// The persons whose logs were deleted since the last upload pass.
    std::optional<QList<int>> hasChangesIds;
    /// Milliseconds since the epoch of the last list load.
    qint64 currentTimeStamp = 0;
    bool isLoadingLists = false;
    Text latestDateTime;

    // The scanner settings
    /// The level and class screen has not been opened since the start or the logout.
    bool isFirstTimeLoad = true;
    Text scannerMode;
    Text cameraType;
    Text cameraWindow;
    Text isVisualCheck;
    QList<int> selectedClassTypes;

    // A login from the store
    TeacherPtr teacher;
    /// A silent server login follows.
    bool isToRefreshLoginData = false;
};
