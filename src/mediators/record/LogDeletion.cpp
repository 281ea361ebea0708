/*
 * Deletes a log locally first and then, if its logid is positive, on the server. m_answer waits
 * for the two answers in turn, the busy indicator spans both steps, and the scan gate is held for
 * the local one alone.
 */
#include "mediators/record/LogDeletion.h"

#include "core/InternetConnManager.h"
#include "models/AttendanceModel.h"

void LogDeletion::start(const AttendanceLogPtr &log, const Done &done)
{
    // Such a log skips the server step, so it needs no connection: logid 0 is removed at once,
    // logid 52 only after the server was found reachable.
    if (log->logid <= 0) {
        removeLogItem(log, done);
        return;
    }
    m_reachability = InternetConnManager::urlMonitor().check([this, log, done](bool isReachable) {
        if (isReachable)
            removeLogItem(log, done);
        else
            m_host.alertMsg(AppConfig::sysMsg("Text1"), AlertOptions::error(1500ms));
    });
}

void LogDeletion::cancel()
{
    // Takes back no deletion already asked for; its answer goes unheard and done is not called.
    m_reachability.cancel();
    m_answer.cancel();
    m_gateHold.cancel();
    m_busy.remove();
}

void LogDeletion::removeLogItem(const AttendanceLogPtr &log, const Done &done)
{
    const auto onDeleted = [this, done](const AttendanceEvent &answer) {
        const Person person = Person::of(*answer.logItem);
        m_gateHold.cancel();
        markAsChanged(person);
        if (answer.logItem->logid > 0)
            deleteFromServer(answer.logItem, done);
        else
            finish(done, person, {});
    };
    const auto onFailed = [this] {
        m_gateHold.cancel();
        m_busy.remove();
        m_host.alertMsg("Log Deletion Error. Please try again", AlertOptions::error());
    };
    m_busy.show("Text26");
    m_gateHold = m_host.scanGate().hold();
    m_answer = m_bus.once({AttendanceEvent::DELETE_LOG_COMPLETE, onDeleted},
                          {AttendanceEvent::DELETE_LOCAL_LOG_FAILED, onFailed});
    m_model.deleteLocalLog(log);
}

void LogDeletion::deleteFromServer(const AttendanceLogPtr &log, const Done &done)
{
    const Person person = Person::of(*log);
    const auto onFailed = [this, person, done](const AttendanceEvent &failure) {
        const QString reason = failure.message.value_or("");
        // A missing and an empty reason both give way to Text27, while success passes no text at
        // all.
        finish(done, person, reason.isEmpty() ? AppConfig::sysMsg("Text27") : reason);
    };
    m_answer = m_bus.once({AttendanceEvent::DELETE_LOG_DONE, [this, person, done] { finish(done, person, {}); }},
                          {AttendanceEvent::DELETE_LOG_FAILED, onFailed});
    // UploadDriver counts this event and holds its passes back until DELETE_LOG_DONE or
    // DELETE_LOG_FAILED.
    m_bus.dispatch(AttendanceEvent::withLog(AttendanceEvent::PROCESS_DELETE_LOG, log));
}

void LogDeletion::markAsChanged(Person person)
{
    QList<int> ids = m_model.hasChangesIds.value_or(QList<int>());
    // Each person is listed once: with ids 4 and 7, another deletion for 7 changes nothing, and
    // one for 9 gives 4, 7, 9.
    if (!ids.contains(person.id))
        ids.append(person.id);
    m_model.hasChangesIds = ids;
    m_model.hasBgProcess = true;
}

void LogDeletion::finish(const Done &done, Person person, const Text &failure)
{
    done(person, failure);
    m_busy.remove();
}
