#include "controllers/SaveLogItems.h"

#include "framework/Context.h"
#include "models/AttendanceModel.h"
#include "models/vo/AttendanceLog.h"

namespace {

auto identityOf(const AttendanceLog &log)
{
    return std::tie(log.referenceCode, log.action, log.datetime, log.childId, log.staffId, log.teacherId);
}

} // namespace

SaveLogItems::SaveLogItems(Context &context, const AttendanceEvent &)
    : CustomCommand(context), m_attendance(context.get<AttendanceModel>())
{}

void SaveLogItems::execute()
{
    m_logs = m_attendance.processes.value_or(AttendanceLogList());
    sendNextPage();
}

void SaveLogItems::sendNextPage()
{
    m_start = m_end;
    m_end = std::min(m_start + numLimit, int(m_logs.size()));
    if (m_start == m_end)
        endWith(AttendanceEvent(AttendanceEvent::SAVE_ATTENDANCE_LOGS_DONE));
    else
        processAPI(
            {{"action", "saveLogItems"}, {"logItems", m_attendance.getLogItemsStringifyPaginated(m_start, m_end)}});
}

void SaveLogItems::onAPIResult(const QJsonObject &resultObj)
{
    if (ServerReply::result(resultObj) != SUCCESS) {
        fail(ServerReply::reason(resultObj));
        return;
    }
    m_attendance.savelogItems(confirmationsOfPage(ServerReply::list(resultObj, "items").value_or(QJsonArray())));
    sendNextPage();
}

// A confirmed log is never sent again, so an item counts only for a log that this page carried, and only once.
QJsonArray SaveLogItems::confirmationsOfPage(const QJsonArray &items) const
{
    AttendanceLogList awaited(m_logs.begin() + m_start, m_logs.begin() + m_end);
    QJsonArray confirmations;
    for (const QJsonValue item : items) {
        AttendanceLog named;
        named.parseJSON(item.toObject());
        const auto sent = std::ranges::find_if(
            awaited, [&](const AttendanceLogPtr &log) { return identityOf(*log) == identityOf(named); });
        if (sent != awaited.end() && ServerReply::isId(item["logid"])) {
            awaited.erase(sent);
            confirmations.append(item);
        }
    }
    return confirmations;
}

void SaveLogItems::onAPIFailed(bool connected, const QString &)
{
    fail(failureMessage(connected, "Text11"));
}

void SaveLogItems::fail(const Text &message)
{
    endWith(AttendanceEvent::withMessage(AttendanceEvent::SAVE_ATTENDANCE_LOGS_FAILED, message));
}
