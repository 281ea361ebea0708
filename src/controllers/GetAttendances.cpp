#include "controllers/GetAttendances.h"

#include "controllers/DayLists.h"
#include "controllers/RequestFields.h"
#include "core/AppConfig.h"
#include "core/DateTimeManager.h"
#include "framework/Context.h"
#include "models/AttendanceModel.h"
#include "models/ClassModel.h"

GetAttendances::GetAttendances(Context &context, AttendanceEvent event)
    : CustomCommand(context), m_attendance(context.get<AttendanceModel>()), m_event(std::move(event))
{}

void GetAttendances::execute()
{
    m_loading = m_attendance.holdLoadingLists();
    m_repliesBefore = m_attendance.storedReplyCount();
    const QDateTime date = m_attendance.currentSelectedDate.value_or(DateTimeManager::now());
    m_attendance.currentSelectedDate = date;
    m_day = DateTimeManager::getFormattedDate(date);
    if (TeacherClassPtr &selected = m_context.get<ClassModel>().selectedClass; !selected)
        selected = TeacherClass::makeStaff();

    const QString classIds = RequestFields::classIds(m_context, m_event.searchVars.singleClass);
    m_coversAllClasses = !m_event.searchVars.singleClass && !classIds.isEmpty();
    processAPI({{"action", "getAttendances"},
                {"classIds", classIds},
                {"date", DateTimeManager::standardText(date)},
                {"isIncludeSession", "false"},
                {"dcodeId", RequestFields::groupCode(m_context)}},
               {.statusSpinnerMessage = AppConfig::sysMsg("Text9"), .autoClosedStatusSpiner = false});
}

void GetAttendances::onAPIResult(const QJsonObject &resultObj)
{
    if (ServerReply::result(resultObj) != SUCCESS) {
        fail(ServerReply::reason(resultObj));
        return;
    }
    const DayLists lists = DayLists::read(resultObj, m_day);
    m_attendance.disposeAttendancesTexture();
    if (lists.hasRows())
        store(lists);
    else
        fail(std::nullopt);
}

// The commit answers after this load's own read-back, whereas a GET_DETAILS_COMPLETE may be that of any list read.
void GetAttendances::store(const DayLists &lists)
{
    const auto onStored = [this](StoreOutcome outcome, const QString &) {
        if (outcome == StoreOutcome::Committed)
            endLoad(AttendanceEvent(AttendanceEvent::GET_ALL_LIST_COMPLETE));
        else
            fail(AppConfig::sysMsg("Text11"));
    };
    storeAtOnce([this, lists] { updateData(lists); }, onStored);
}

void GetAttendances::updateData(const DayLists &lists)
{
    // The logs that an upload or another load has confirmed meanwhile may be younger than these lists.
    const bool isLatest = m_attendance.storedReplyCount() == m_repliesBefore;
    const bool prunes = m_coversAllClasses && lists.isWhole && isLatest;
    m_attendance.saveDetails(lists.children, RequestFields::selectedClassId(m_context), lists.day, lists.childLogs,
                             lists.staff, lists.staffLogs, !prunes);
}

void GetAttendances::onAPIFailed(bool connected, const QString &error)
{
    if (connected && error == AppConfig::sysMsg("Text113"))
        fail(error, AttendanceEvent::GET_ALL_LIST_RETRY_PROCESS);
    else
        fail(failureMessage(connected, "Text11"));
}

void GetAttendances::onLoggedOut()
{
    m_loading.cancel();
    end();
}

void GetAttendances::fail(const Text &message, AttendanceEvent::Type type)
{
    endLoad(AttendanceEvent(type, m_event.attendance, m_event.searchVars, message));
}

void GetAttendances::endLoad(const AttendanceEvent &outcome)
{
    // First, because a listener may start the next load.
    m_loading.cancel();
    removeStatusSpinner();
    endWith(outcome);
}
