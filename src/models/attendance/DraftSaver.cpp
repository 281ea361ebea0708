/*
 * Stores attendance drafts one at a time from a queue. Each read of logs is tagged with a count of
 * stored saves and a day, and the save at the head compares that tag with the current one, so
 * stale logs are read again before anything is written. Stored or refused, a save leaves the
 * queue, lets the next one start and is then announced.
 */
#include "models/attendance/DraftSaver.h"

#include "core/DateTimeManager.h"
#include "events/AttendanceEvent.h"
#include "framework/Defer.h"
#include "models/attendance/DraftRows.h"
#include "models/vo/Teacher.h"
#include "platform/Platform.h"

#include <QLoggingCategory>

namespace {

// Silent unless QT_LOGGING_RULES holds "sorvell.saves.debug=true".
Q_LOGGING_CATEGORY(savesLog, "sorvell.saves", QtInfoMsg)

} // namespace

void DraftSaver::readLogs(const AttendancePtr &draft, Person person)
{
    read(draft, person, [this, draft](const Read &read) {
        // The weak keys keep no draft alive, so entries whose draft is gone are swept out here.
        std::erase_if(m_reads, [](const auto &entry) { return entry.first.expired(); });
        m_reads[draft] = read;
        m_bus.dispatch(AttendanceEvent::GET_ATTENDANCE_LOG_LOCAL_RECORD_DETAILS_DONE, draft);
    });
}

void DraftSaver::save(const AttendancePtr &draft, const TeacherPtr &teacher)
{
    const auto known = m_reads.find(draft);
    // A draft without a finished read counts as current and is stored with the checkLog it already
    // has.
    const Read read = known != m_reads.end() ? known->second : Read{currentVersion(*draft)};
    m_saves.push_back({draft, copyDraft(*draft), teacher, read});
    if (m_saves.size() == 1)
        startFirst();
}

DraftSaver::Version DraftSaver::currentVersion(const Attendance &draft) const
{
    return {m_savesStored, DateTimeManager::getFormattedDate(draft.entryTime(DateTimeManager::now()))};
}

void DraftSaver::read(const AttendancePtr &draft, Person person, const std::function<void(const Read &)> &done)
{
    const Version version = currentVersion(*draft);
    m_store.readLogs(person, version.day, [draft, version, done](const StoreAnswer &answer) {
        draft->checkLog = answer.dataAs<AttendanceLogList>();
        done({version, answer.hasFailed});
    });
}

void DraftSaver::startFirst()
{
    const Save &save = m_saves.front();
    if (save.read.hasFailed || !save.teacher) {
        m_refusal = defer([this] { finishFirst(false); });
    } else if (save.read.version != currentVersion(*save.values)) {
        // Logs read at count 4 are stale once another save has raised it to 5. The fresh logs go
        // into the copy, not into the draft on the screen, and startFirst judges them again, so a
        // failed read ends in a refusal.
        read(save.values, Person::of(*save.values), [this](const Read &read) {
            m_saves.front().read = read;
            startFirst();
        });
    } else {
        store(save);
    }
}

void DraftSaver::store(const Save &save)
{
    const Recording recording{.teacherId = save.teacher->id,
                              .teacherName = save.teacher->name,
                              .deviceId = platform().device.deviceId,
                              .moment = QDateTime::fromMSecsSinceEpoch(DateTimeManager::getCurrentTime())};
    const DraftRows rows = draftToRows(*save.values, recording);
    m_store.ask([&](AttendanceDBManager &db) { db.saveMultipleLocalLogDetail(rows.logs, *save.values, rows.dayRow); },
                [this](const StoreAnswer &answer) { finishFirst(answer.is(SQLDataEvent::DATA_COMPLETE)); });
}

void DraftSaver::finishFirst(bool isStored)
{
    const AttendancePtr draft = m_saves.front().draft;
    m_saves.pop_front();
    if (isStored) {
        // Must precede startFirst, or the next save would take its outdated logs for current.
        ++m_savesStored;
        m_state.hasBgProcess = true;
        qCDebug(savesLog, "Saved %s %d", draft->isStaff() ? "staff member" : "child", draft->personId());
    }
    // Comes before the event: a listener that saved at once would otherwise start its save in the
    // empty queue and have it started again here.
    if (!m_saves.empty())
        startFirst();
    m_bus.dispatch(isStored ? AttendanceEvent::PROCESS_ATTENDANCE_LOG_ITEM_DONE
                            : AttendanceEvent::PROCESS_ATTENDANCE_LOG_ITEM_FAILED,
                   draft);
}
