/*
 * Loads the selected person's row and then the logs, with a detour to the server when the row is
 * missing. After the detour the store is read once more, and if there is still no row, the status
 * is worked out from the logs. m_answer holds the wait of the current step, and the scan gate is
 * held during local reads but open while the server is asked.
 */
#include "mediators/record/RecordLoad.h"

#include "core/DateTimeManager.h"
#include "models/AttendanceModel.h"
#include "models/vo/AttendanceLog.h"
#include "models/vo/AttendanceModeType.h"
#include "views/screens/main/ScanGate.h"

#include <algorithm>
#include <utility>

namespace {

// The row at hand is another day's. Its status must not pass for today's, or a child who went home yesterday could
// not arrive.
void takeStatusFromLogs(Attendance &record)
{
    record.setDefault();
    record.visualCheckLists.reset();
    const AttendanceLogList logs = record.checkLog.value_or(AttendanceLogList());
    // The first MODE log whose remark is a known mode decides, so the order of the list matters.
    // If none fits, the record keeps what setDefault gave it.
    for (const AttendanceLogPtr &log : logs) {
        if (const auto mode = AttendanceModeType::ofLogValue(log->remark); log->action == AttendanceLog::MODE && mode) {
            record.mode = *mode;
            return;
        }
    }
}

} // namespace

void RecordLoad::start(std::function<void()> waitsForServer, Done done)
{
    m_done = std::move(done);
    loadLocalRecord([this, waitsForServer = std::move(waitsForServer)] {
        waitsForServer();
        askServer();
    });
}

void RecordLoad::startWithoutRow(Done done)
{
    cancel();
    m_done = std::move(done);
    // Uses the default Row::Read, so the record at hand keeps its status.
    loadLocalLogDetails();
}

void RecordLoad::cancel()
{
    m_answer.cancel();
    m_timeOut.cancel();
    m_gateHold.cancel();
}

void RecordLoad::loadLocalRecord(const std::function<void()> &onMissing)
{
    // After askServer this also drops the server answers still awaited, so that a late one does
    // not start a second read. m_done is left in place.
    cancel();
    m_gateHold = m_gate.hold();
    m_answer =
        m_bus.once({AttendanceEvent::GET_ATTENDANCE_LOCAL_RECORD_DETAILS_DONE, [this] { loadLocalLogDetails(); }},
                   {AttendanceEvent::GET_ATTENDANCE_LOCAL_RECORD_DETAILS_FAILED, onMissing});
    if (person().isStaff)
        m_model.getTeacherAttendance(date(), person().id);
    else
        m_model.getChildAttendance(date(), person().id);
}

void RecordLoad::askServer()
{
    // Success, failure and retry all go on alike. The second read has a different way out for a
    // missing row, so the server is not asked twice.
    const auto goOn = [this] { loadLocalRecord([this] { loadLocalLogDetails(Row::Missing); }); };
    m_gateHold.cancel();
    m_answer = m_bus.once({AttendanceEvent::GET_ALL_LIST_COMPLETE, goOn}, {AttendanceEvent::GET_ALL_LIST_FAILED, goOn});
    m_timeOut = m_bus.once(AttendanceEvent::GET_ALL_LIST_RETRY_PROCESS, goOn);
    m_bus.dispatch(AttendanceEvent::withVars(AttendanceEvent::GET_ALL_LISTS, {.selectedDate = date()}));
}

// The model holds the authorised persons of whichever child was last asked for. Reads answer in order, so when they
// are asked for right before the logs, they are this child's at the moment the logs arrive.
void RecordLoad::loadLocalLogDetails(Row row)
{
    const Person shown = person();
    const auto onLogs = [this, shown, row](const AttendanceEvent &answer) {
        const bool isForASave = answer.attendance != nullptr;
        if (isForASave)
            return;
        // Comes before m_done, so that isUnderWay is false in the callback and a new load started
        // there is not cancelled.
        cancel();
        if (row == Row::Missing)
            takeStatusFromLogs(*m_model.selectedAttendance);
        const auto persons = shown.isStaff ? std::nullopt : m_model.authorizations;
        // Emptied before the call, so that a load started in the callback can store its own.
        // Staff, and a child without a list, give an empty one.
        std::exchange(m_done, {})(persons.value_or(AuthorizationList()));
    };
    m_gateHold = m_gate.hold();
    // Stays subscribed with on and not once, because a DraftSave's log answer may come first and
    // must not use up the wait.
    m_answer = m_bus.on(AttendanceEvent::GET_ATTENDANCE_LOG_LOCAL_RECORD_DETAILS_DONE, onLogs);
    if (shown.isStaff) {
        m_model.getTeacherLogDetails(date(), shown.id);
    } else {
        m_model.getAuthorizationLists(shown.id);
        m_model.getLogDetails(date(), shown.id);
    }
}

Person RecordLoad::person() const
{
    return Person::of(*m_model.selectedAttendance);
}

QDateTime RecordLoad::date() const
{
    return m_model.currentSelectedDate.value_or(DateTimeManager::now());
}
