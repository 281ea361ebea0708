#include "models/attendance/DraftRows.h"

#include "core/DateTimeManager.h"
#include "core/LooseValue.h"
#include "core/Manager.h"
#include "models/vo/AttendanceLog.h"

using namespace AttendanceModeType;

namespace {

struct DayState
{
    bool hasMode = false;
    bool hasArrived = false;
    bool hasLeft = false;
};

DayState dayStateOf(const AttendanceLogList &logs)
{
    DayState day;
    for (const AttendanceLogPtr &log : logs) {
        const std::optional<int> mode = ofLogValue(log->remark);
        if (log->action != AttendanceLog::MODE || !mode)
            continue;
        day.hasMode = true;
        day.hasArrived |= mode == PRESENT;
        day.hasLeft |= mode == GONE_HOME;
    }
    return day;
}

/// Makes the rows of one save. Each but the day's first mode is a second later than the one before, so that they sort
/// in the order made.
class RowMaker
{
public:
    RowMaker(const Attendance &draft, const Recording &recording) : m_draft(draft), m_recording(recording) {}

    void addFirstMode()
    {
        AttendanceLog &log = addMode(m_draft.mode, 0);
        log.authWith = m_draft.presentWith;
        log.authWithId = m_draft.presentWithId;
        log.authWithImage = m_draft.presentWithImage;
    }

    void addTemperature()
    {
        add(AttendanceLog::TEMP_CHECK, m_draft.tempCheck, ++m_offset);
        rows.dayRow.push_back({DayRowField::TempCheck, Loose::toJson(m_draft.tempCheck)});
    }

    void addVisualCheck()
    {
        const QJsonArray found = m_draft.visualCheckListsSelected.value_or(QJsonArray());
        AttendanceLog &log = add(AttendanceLog::VISUAL_CHECK, found.empty() ? "" : Loose::jsonText(found), ++m_offset);
        if (m_draft.visualCheckImages)
            log.visualCheckImages = m_draft.visualCheckImages->join(AttendanceLog::PHOTO_SEPARATOR);
        rows.dayRow.push_back({DayRowField::VisualCheckItems, Loose::toJson(m_draft.visualCheckListsString)});
        rows.dayRow.push_back({DayRowField::VisualCheck, true});
    }

    void addRemark()
    {
        add(AttendanceLog::REMARKS, m_draft.remarks, ++m_offset);
        rows.dayRow.push_back({DayRowField::Remark, Loose::toJson(m_draft.remarks)});
    }

    void addDeparture()
    {
        AttendanceLog &log = addMode(GONE_HOME, ++m_offset);
        log.authWith = m_draft.goneHomeWith;
        log.authWithId = m_draft.goneHomeWithId;
        log.authWithImage = m_draft.goneHomeWithImage;
    }

    DraftRows rows;

private:
    AttendanceLog &addMode(int mode, int offset)
    {
        rows.dayRow.push_back({DayRowField::Mode, mode});
        return add(AttendanceLog::MODE, QString::number(mode), offset);
    }

    AttendanceLog &add(const QString &action, const Text &value, int offset)
    {
        const QDateTime moment = m_draft.entryTime(m_recording.moment);
        AttendanceLog &log = *rows.logs.emplace_back(std::make_shared<AttendanceLog>());
        log.action = action;
        log.remark = value;
        log.childId = m_draft.childId;
        log.staffId = m_draft.teacherId;
        log.teacherId = m_recording.teacherId;
        log.teacherName = m_recording.teacherName;
        log.date = DateTimeManager::getFormattedDate(moment);
        log.time = DateTimeManager::getFormattedTimeOnly(moment);
        log.datetime = DateTimeManager::getFormattedDateTimeDashed(moment.addSecs(offset));
        log.session = Manager::getSessionOfHour(moment.time().hour());
        log.referenceCode = m_recording.deviceId + '_' + QString::number(m_recording.moment.toMSecsSinceEpoch());
        return log;
    }

    const Attendance &m_draft;
    const Recording &m_recording;
    int m_offset = 0;
};

} // namespace

DraftRows draftToRows(const Attendance &draft, const Recording &recording)
{
    const DayState day = dayStateOf(draft.checkLog.value_or(AttendanceLogList()));
    const bool isModeChosen = draft.mode == ABSENT || draft.mode == PRESENT || draft.mode == GONE_HOME;
    const bool isHere = day.hasArrived || draft.mode == PRESENT;

    RowMaker maker(draft, recording);
    if (!day.hasMode && isModeChosen)
        maker.addFirstMode();
    if (isHere && Loose::number(draft.tempCheck) > 0)
        maker.addTemperature();
    if (isHere && draft.visualCheck)
        maker.addVisualCheck();
    if ((isHere || day.hasMode) && !draft.remarks.value_or("").isEmpty())
        maker.addRemark();
    if (draft.mode == GONE_HOME && day.hasArrived && !day.hasLeft)
        maker.addDeparture();
    return maker.rows;
}

AttendancePtr copyDraft(const Attendance &draft)
{
    auto copy = std::make_shared<Attendance>();
    const auto take = [&](auto... fields) { ((*copy.*fields = draft.*fields), ...); };
    take(&Attendance::childId, &Attendance::teacherId, &Attendance::mode, &Attendance::tempCheck, &Attendance::remarks,
         &Attendance::checkLog, &Attendance::begunAt);
    take(&Attendance::visualCheck, &Attendance::visualCheckListsSelected, &Attendance::visualCheckListsString,
         &Attendance::visualCheckImages);
    take(&Attendance::presentWith, &Attendance::presentWithId, &Attendance::presentWithImage);
    take(&Attendance::goneHomeWith, &Attendance::goneHomeWithId, &Attendance::goneHomeWithImage);
    return copy;
}
