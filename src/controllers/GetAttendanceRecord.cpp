#include "controllers/GetAttendanceRecord.h"

#include "controllers/DayLists.h"
#include "controllers/RequestFields.h"
#include "core/DateTimeManager.h"
#include "framework/Context.h"
#include "models/AttendanceModel.h"

GetAttendanceRecord::GetAttendanceRecord(Context &context, const AttendanceEvent &event)
    : CustomCommand(context), m_attendance(context.get<AttendanceModel>()), m_childId(event.attendance->childId),
      m_date(event.searchVars.selectedDate.value_or(DateTimeManager::now()))
{}

void GetAttendanceRecord::execute()
{
    processAPI({{"action", "getChildAttendanceStatus"},
                {"classId", QString::number(RequestFields::selectedClassId(m_context))},
                {"childId", QString::number(m_childId)},
                {"date", DateTimeManager::standardText(m_date)},
                {"isIncludeSession", "false"}});
}

void GetAttendanceRecord::onAPIResult(const QJsonObject &resultObj)
{
    if (ServerReply::result(resultObj) != SUCCESS) {
        fail(ServerReply::reason(resultObj));
        return;
    }
    const DayLists record = DayLists::readRecord(resultObj, DateTimeManager::getFormattedDate(m_date));
    m_attendance.saveDetail(AttendanceModel::parseAttendance(record.children->first().toObject()), record.day);
    m_attendance.saveLogDetails(record.childLogs.value_or(QJsonArray()));

    m_answer = m_bus.once({AttendanceEvent::GET_LATEST_ATTENDANCE_LOCAL_DATA, [this] { readLogs(); }},
                          {AttendanceEvent::GET_LATEST_ATTENDANCE_LOCAL_DATA_FAILED, [this] { fail(std::nullopt); }});
    m_attendance.getCurrentLatestAttendanceDataLocally();
}

void GetAttendanceRecord::readLogs()
{
    m_answer = m_bus.once(AttendanceEvent::GET_ATTENDANCE_LOG_LOCAL_RECORD_DETAILS_DONE,
                          [this] { endWith(AttendanceEvent(AttendanceEvent::GET_ATTENDANCE_RECORD_DETAILS_DONE)); });
    m_attendance.getLogDetails(m_attendance.currentSelectedDate.value_or(m_date),
                               m_attendance.selectedAttendance->childId);
}

void GetAttendanceRecord::onAPIFailed(bool, const QString &)
{
    fail(NO_CONNECTION_MESSAGE);
}

void GetAttendanceRecord::fail(const Text &message)
{
    endWith(AttendanceEvent::withMessage(AttendanceEvent::GET_ATTENDANCE_RECORD_DETAILS_FAILED, message));
}
