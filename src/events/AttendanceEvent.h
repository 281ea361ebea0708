/*
 * Carries requests and answers about attendance, logs, photos, faces and audio in a single class,
 * where the type's text tells which one it is. The constructor takes the payload by position,
 * while the static makers fill one slot and leave the others empty. Nothing here ties a type to a
 * payload, so the sender and the handlers of a type must agree on which fields are set, and a
 * handler has to allow for a null pointer or a missing text. Copies and clones share the
 * attendance and log objects but have their own options and message.
 */
#pragma once

#include "events/SearchVars.h"
#include "framework/Event.h"

/// Requests and answers about the day's attendance.
class AttendanceEvent : public Event
{
public:
    using Type = EventType<AttendanceEvent>;

    // Event::is() compares the text alone, not the payload class, so a new constant needs a text
    // that no other event on the same dispatcher uses. The event keeps a string_view, which stays
    // valid because it points into a literal.
    static constexpr Type NEXT_LIST{"nextAttendanceList"};
    static constexpr Type PREVIOUS_LIST{"previousAttendanceList"};
    static constexpr Type VIEW_RECORD{"viewRecord"};
    static constexpr Type VIEW_VISUAL_CHECK{"viewVisualCheck"};
    static constexpr Type VIEW_REMARKS{"viewRemarks"};
    static constexpr Type DELETE_LOG{"deleteLog"};
    // Not the same type as DELETE_LOG_DONE: "deleteLogComplete" and "deleteLogDone" are different
    // texts, so handling one does not cover the other.
    static constexpr Type DELETE_LOG_COMPLETE{"deleteLogComplete"};
    static constexpr Type DELETE_LOCAL_LOG_FAILED{"deleteLocalLogFailed"};
    static constexpr Type PROCESS_DELETE_LOG{"processDeleteLog"};
    static constexpr Type DELETE_LOG_DONE{"deleteLogDone"};
    static constexpr Type DELETE_LOG_FAILED{"deleteLogFailed"};
    static constexpr Type UPDATE_ATTENDANCE_MODE{"updateAttendanceMode"};
    static constexpr Type GET_STUDENT_CLASSES{"getStudentClasses"};
    // The text contains "Attendance", which keeps it apart from "getDetailsComplete", the text of
    // the constant with the same name in SQLDataEvent.
    static constexpr Type GET_DETAILS_COMPLETE{"getAttendanceDetailsComplete"};
    static constexpr Type GET_DETAILS_FAILED{"getAttendanceDetailsFailed"};
    static constexpr Type GET_ALL_LISTS{"getAllLists"};
    // The constant says LIST but its text says "Lists", which matters when a raw type() is
    // compared or searched for.
    static constexpr Type GET_ALL_LIST_COMPLETE{"getAllListsComplete"};
    static constexpr Type GET_ALL_LIST_FAILED{"getAllListsFailed"};
    static constexpr Type GET_ALL_LIST_RETRY_PROCESS{"getAllListsRetryProcess"};
    static constexpr Type GET_ATTENDANCE_LOCAL_RECORD_DETAILS_DONE{"getAttendanceLocalRecordDetailsDone"};
    static constexpr Type GET_ATTENDANCE_LOCAL_RECORD_DETAILS_FAILED{"getAttendanceLocalRecordDetailsFailed"};
    static constexpr Type GET_ATTENDANCE_LOG_LOCAL_RECORD_DETAILS_DONE{"getAttendanceLogLocalRecordDetailsDone"};
    static constexpr Type PROCESS_ATTENDANCE_LOG_ITEM_DONE{"processAttendanceLogItemDone"};
    static constexpr Type PROCESS_ATTENDANCE_LOG_ITEM_FAILED{"processAttendanceLogItemFailed"};
    // This text is the beginning of the Done and Failed texts further down. Whole texts are
    // compared, so the request never matches its own answers.
    static constexpr Type PROCESS_ATTENDANCE_LOG_IN_BACKGROUND{"processAttendanceLogInBackground"};
    static constexpr Type GET_LATEST_ATTENDANCE_LOCAL_DATA{"getLatestAttendanceLocalData"};
    static constexpr Type GET_LATEST_ATTENDANCE_LOCAL_DATA_FAILED{"getLatestAttendanceLocalDataFailed"};
    static constexpr Type PROCESSING_PENDING_LOG{"processingPendingLog"};
    static constexpr Type TOGGLE_ATTENDANCE_MODE{"toggleAttendanceMode"};
    static constexpr Type PROCESS_PENDING_LOG_ITEMS_MANUALLY{"processPendingLogItemsManually"};
    static constexpr Type SAVE_ATTENDANCE_LOGS{"saveAttendanceLogs"};
    static constexpr Type SAVE_ATTENDANCE_LOGS_DONE{"saveAttendanceLogsDone"};
    static constexpr Type SAVE_ATTENDANCE_LOGS_FAILED{"saveAttendanceLogsFailed"};
    static constexpr Type UPDATE_SUMMARY_PAGE{"updateSummaryPage"};
    static constexpr Type GET_AUTHORIZATION_LISTS{"getAuthorizationLists"};
    static constexpr Type GET_AUTHORIZATION_LISTS_DONE{"getAuthorizationListsDone"};
    static constexpr Type GET_AUTHORIZATION_LISTS_FAILED{"getAuthorizationListsFailed"};
    static constexpr Type GET_CHILD_AUTHORIZATION_LISTS{"getChildAuthorizationLists"};
    static constexpr Type UPDATE_TEMPERATURE_VALUE{"updateTemperatureValue"};
    static constexpr Type PROCESS_UPON_UI_IDLE{"processUponUIIdle"};
    static constexpr Type SET_REMARKS_FOCUS{"setRemarksFocus"};
    static constexpr Type UPDATE_WEFIE_DATA{"updateWefieData"};
    static constexpr Type VIEW_ATTENDANCE_LOG_IMAGE{"viewAttendanceLogImage"};
    static constexpr Type DELETE_BLUETOOTH_PERIPHERAL_SUCCESS{"deleteBluetoothPeripheralSuccess"};
    static constexpr Type DELETE_BLUETOOTH_PERIPHERAL_FAILED{"deleteBluetoothPeripheralFailed"};
    static constexpr Type SEND_FACE{"sendFace"};
    static constexpr Type SEND_FACE_DONE{"sendFaceDone"};
    static constexpr Type SEND_FACE_FAILED{"sendFaceFailed"};
    static constexpr Type PROCESS_BITMAP_FOR_FACE_RECOGNITION{"processBitmapForFaceRecognition"};
    static constexpr Type SET_LOCAL_DATA_DEFAULT_DONE{"setLocalDataDefaultDone"};
    static constexpr Type DONE_STUDENT_PHOTOS_DOWNLOAD{"doneStudentPhotosDownload"};
    static constexpr Type DONE_STAFF_PHOTOS_DOWNLOAD{"doneStaffPhotosDownload"};
    static constexpr Type DONE_AUTH_PHOTOS_DOWNLOAD{"doneAuthPhotosDownload"};
    static constexpr Type CHECK_IF_SERVER_HAS_LATEST_DATA{"checkIfServerHasLatestData"};
    static constexpr Type CHECK_IF_SERVER_HAS_LATEST_DATA_DONE{"checkIfServerHasLatestDataDone"};
    static constexpr Type CHECK_IF_SERVER_HAS_LATEST_DATA_FAILED{"checkIfServerHasLatestDataFailed"};
    static constexpr Type GET_LATEST_LOG_DATETIME_DONE{"getLatestLogDateTimeDone"};
    static constexpr Type GET_LATEST_LOG_DATETIME_FAILED{"getLatestLogDateTimeFailed"};
    static constexpr Type GET_LOGIN_DATA_SUCCESS{"getLoginDataSuccess"};
    static constexpr Type GET_LOGIN_DATA_FAILED{"getLoginDataFailed"};
    static constexpr Type GET_ATTENDANCE_RECORD_DETAILS{"getAttendanceRecordDetails"};
    static constexpr Type GET_ATTENDANCE_RECORD_DETAILS_DONE{"getAttendanceRecordDetailsDone"};
    static constexpr Type GET_ATTENDANCE_RECORD_DETAILS_FAILED{"getAttendanceRecordDetailsFailed"};
    static constexpr Type PROCESS_TEMP_DELETE_LOG{"processTempDeleteLog"};
    static constexpr Type TEMP_DELETE_LOG_DONE{"tempDeleteLogDone"};
    static constexpr Type TEMP_DELETE_LOG_FAILED{"tempDeleteLogFailed"};
    static constexpr Type PROCESS_AUDIO_API{"processAudioAPI"};
    static constexpr Type PROCESS_AUDIO_API_DONE{"processAudioAPIDone"};
    static constexpr Type PROCESS_AUDIO_API_FAILED{"processAudioAPIFailed"};
    static constexpr Type PROCESS_ATTENDANCE_LOG_IN_BACKGROUND_DONE{"processAttendanceLogInBackgroundDone"};
    static constexpr Type PROCESS_ATTENDANCE_LOG_IN_BACKGROUND_FAILED{"processAttendanceLogInBackgroundFailed"};
    static constexpr Type GET_LOG_ITEM_DATA_DONE{"getLogItemDataDone"};
    // SQLDataEvent has a constant of the same name with the text "updateLogDataDoneSQL", so the
    // store's answer and this event remain two types.
    static constexpr Type UPDATE_LOG_DATA_DONE{"updateLogDataDone"};

    // Gives the base no bubbles argument, so bubbles() is false. A call with the type alone is
    // valid and leaves both pointers null, the options at their defaults and the message missing.
    explicit AttendanceEvent(Type type, AttendancePtr attendance = {}, SearchVars searchVars = {}, Text message = {},
                             AttendanceLogPtr logItem = {})
        : Event(type), attendance(std::move(attendance)), searchVars(std::move(searchVars)),
          message(std::move(message)), logItem(std::move(logItem))
    {}

    /// An event whose only payload is a text to show.
    static AttendanceEvent withMessage(Type type, Text message)
    {
        // The two empty arguments hold the places of the attendance and the options, because the
        // message is the fourth parameter.
        return AttendanceEvent(type, {}, {}, std::move(message));
    }
    /// An event whose only payload is a log.
    static AttendanceEvent withLog(Type type, AttendanceLogPtr log)
    {
        // The log comes last, so three places are skipped; the third {} makes the message missing,
        // not an empty text.
        return AttendanceEvent(type, {}, {}, {}, std::move(log));
    }
    /// An event whose only payload is its options.
    static AttendanceEvent withVars(Type type, SearchVars searchVars)
    {
        // Message and log fall back to the constructor's defaults.
        return AttendanceEvent(type, {}, std::move(searchVars));
    }

    // The base stores just the text, so the typed constant is rebuilt from it. A payload field
    // added to this class has to be passed here too, or clones will lack it.
    AttendanceEvent clone() const { return AttendanceEvent(Type{type()}, attendance, searchVars, message, logItem); }

    // Null when the event concerns no particular record. Changing the object changes it for
    // everyone else who holds the pointer.
    AttendancePtr attendance;
    // Held by value, so changing a copy's options leaves this event alone; the day rows inside are
    // still shared pointers.
    SearchVars searchVars;
    // Missing and empty differ: has_value() is true for an empty text.
    Text message;
    // Shared like the attendance, and null unless the fifth argument or withLog() supplies it.
    AttendanceLogPtr logItem;

    // Who was scanned. Set after construction, and not part of a clone.
    int childId = 0;
    // Starts out missing, whereas childId starts at 0. If 7 and a name are set here, clone() still
    // yields 0 and no name.
    Text username;
};
