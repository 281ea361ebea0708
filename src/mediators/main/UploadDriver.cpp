/*
 * Sends the pending attendance logs in passes and refreshes the lists afterwards. A pass goes from
 * processPendingLogItems through the model's read of the pending logs to an upload or, with
 * nothing to send, straight to endPass. The answers come back as events, so m_isPassRunning,
 * m_isPassWaiting and m_serverDeletions carry the state from one handler to the next. Requests
 * made during a pass or a server deletion merge into one follow-up pass.
 */
#include "mediators/main/UploadDriver.h"

#include "core/AppConfig.h"
#include "core/DateTimeManager.h"
#include "core/Screens.h"
#include "models/AttendanceModel.h"
#include "models/ClassModel.h"
#include "platform/Platform.h"
#include "views/screens/LevelClassScreen.h"
#include "views/screens/MainScreen.h"

void UploadDriver::start()
{
    // The listeners come before the dispatch, so that an answer given during the dispatch itself
    // is heard.
    listenForTriggers();
    listenForAnswers();
    listenForDeletions();
    m_busy.show();
    m_bus.dispatch(AttendanceEvent::GET_AUTHORIZATION_LISTS);
}

void UploadDriver::stop()
{
    m_subscriptions.clear();
    m_pendingCheck.cancel();
}

void UploadDriver::listenForTriggers()
{
    const auto startPass = [this] { processPendingLogItems(Trigger::Request); };
    const auto startManualPass = [this] {
        // The idle timer is gone for the length of the pass; endPass starts it again.
        m_view.removeIdleTimer();
        processPendingLogItems(Trigger::Request);
    };
    m_subscriptions += m_bus.on(AttendanceEvent::GET_AUTHORIZATION_LISTS_DONE, startPass);
    // The failure starts a pass too. Without it the busy indicator from start would stay, as only
    // endPass removes it.
    m_subscriptions += m_bus.on(AttendanceEvent::GET_AUTHORIZATION_LISTS_FAILED, startPass);
    m_subscriptions += m_bus.on(AttendanceEvent::PROCESS_PENDING_LOG_ITEMS_MANUALLY, startManualPass);
    m_subscriptions += m_view.on(AttendanceEvent::PROCESS_PENDING_LOG_ITEMS_MANUALLY, [this, startManualPass] {
        if (m_view.selectedState() == MainScreen::CLASS_LIST && m_attendance.hasBgProcess)
            startManualPass();
    });
    m_subscriptions += m_view.on(AttendanceEvent::PROCESS_UPON_UI_IDLE, [this] { onIdle(); });
    // The idle timer stands still while the tablet sleeps, and the morning's first card does not wait for it.
    m_subscriptions += platform().lifecycle.activated.add([this] {
        // Goes through onIdle and not directly to beginNewDay, so that a loading list or an open
        // record page still puts the new day off.
        if (m_firstLoad.ranOnAnotherDay())
            onIdle();
    });
}

void UploadDriver::listenForAnswers()
{
    const auto onListAnswer = [this](const AttendanceEvent &answer) { onGetListDoneOrFailed(answer.message); };
    m_subscriptions += m_bus.on(AttendanceEvent::SAVE_ATTENDANCE_LOGS_DONE, [this] { onUploadDone(); });
    m_subscriptions += m_bus.on(AttendanceEvent::SAVE_ATTENDANCE_LOGS_FAILED,
                                [this](const AttendanceEvent &failure) { onUploadFailed(failure.message); });
    m_subscriptions += m_bus.on(AttendanceEvent::CHECK_IF_SERVER_HAS_LATEST_DATA_DONE, [this] { reloadLists(); });
    m_subscriptions += m_bus.on(AttendanceEvent::GET_ALL_LIST_COMPLETE, onListAnswer);
    m_subscriptions += m_bus.on(AttendanceEvent::GET_ALL_LIST_FAILED, onListAnswer);
    m_subscriptions += m_bus.on(AttendanceEvent::PROCESSING_PENDING_LOG, [this] {
        // RecordPageMediator sets this flag to false when its page opens; an answer that arrives
        // while the page is up must not raise it again.
        if (!m_view.isRecordPageShown())
            m_view.setUIHasChanges(m_attendance.hasBgProcess);
    });
}

void UploadDriver::listenForDeletions()
{
    const auto onAnswer = [this] {
        // Stays at 0 if an answer comes that was not counted. With two deletions under way, the
        // first answer leaves 1 and a waiting pass keeps waiting; the second reaches 0 and starts
        // it.
        m_serverDeletions = std::max(m_serverDeletions - 1, 0);
        if (m_serverDeletions == 0 && !m_isPassRunning && std::exchange(m_isPassWaiting, false))
            processPendingLogItems(Trigger::Request);
    };
    m_subscriptions += m_bus.on(AttendanceEvent::PROCESS_DELETE_LOG, [this] { ++m_serverDeletions; });
    m_subscriptions += m_bus.on(AttendanceEvent::DELETE_LOG_DONE, onAnswer);
    m_subscriptions += m_bus.on(AttendanceEvent::DELETE_LOG_FAILED, onAnswer);
}

void UploadDriver::onIdle()
{
    // Not a good moment for a pass or a change of screen: the timer runs once more and the
    // question is asked again at its end.
    if (m_attendance.isLoadingLists || m_view.isRecordPageShown())
        m_view.startIdleTimer();
    else if (m_firstLoad.ranOnAnotherDay())
        beginNewDay();
    else
        processPendingLogItems(Trigger::Idle);
}

// A tablet that stays on overnight has no rows for the new day, and would find none of the morning's cards.
void UploadDriver::beginNewDay()
{
    // A list that was left open shows a day that is over.
    if (!qobject_cast<LevelClassScreen *>(m_view.activeScreen()))
        m_view.switchScreen(Screens::LEVEL_CLASS_SCREEN);
    // Set before the pass begins, because reloadLists asks for the lists of this date.
    m_attendance.currentSelectedDate = DateTimeManager::now();
    m_firstLoad.reset();
    processPendingLogItems(Trigger::Request);
}

void UploadDriver::processPendingLogItems(Trigger trigger)
{
    // A second pass beside the first would send the same logs again.
    if (m_isPassRunning || m_serverDeletions > 0) {
        // During a pass an idle trigger is dropped, as endPass starts the timer again anyway,
        // while a request is remembered. If only a deletion is in the way, the idle trigger is
        // remembered too, since no endPass would follow to restart the timer.
        m_isPassWaiting |= trigger == Trigger::Request || !m_isPassRunning;
        return;
    }
    m_isPassRunning = true;
    m_busy.show();
    // The trigger travels along because it decides later what a pass with nothing to send does.
    m_answer =
        m_bus.once(AttendanceEvent::PROCESS_ATTENDANCE_LOG_IN_BACKGROUND, [=, this] { onPendingLogsRead(trigger); });
    m_attendance.getPendingLogItems();
}

void UploadDriver::onPendingLogsRead(Trigger trigger)
{
    if (m_attendance.processes && !m_attendance.processes->empty()) {
        m_isFromProcessPendingItems = false;
        // The pass is still running after this return; onUploadDone or onUploadFailed ends it.
        m_bus.dispatch(AttendanceEvent::SAVE_ATTENDANCE_LOGS);
        return;
    }
    m_isFromProcessPendingItems = true;
    if (!endPass())
        return;
    // An idle screen reloads only if the server turns out to have newer data. A request reloads in
    // any case.
    if (trigger == Trigger::Idle)
        checkForNewerData();
    else
        reloadLists();
}

void UploadDriver::onUploadDone()
{
    m_attendance.processes.reset();
    m_attendance.hasChangesIds.reset();
    announceUnsentChanges();
    if (endPass())
        reloadLists();
}

void UploadDriver::onUploadFailed(const Text &message)
{
    // Unlike onUploadDone, this leaves hasChangesIds alone, so the marks of unsent changes stand.
    announceUnsentChanges();
    m_view.alertMsg(message.value_or(AppConfig::sysMsg("Text11")), AlertOptions::error());
    // Without a first list answer today would have no rows, and no card would be found, until the upload works again.
    if (endPass() && !m_firstLoad.hasRun())
        reloadLists();
}

bool UploadDriver::endPass()
{
    // Must be false before the call below, or the follow-up pass would find a pass running and
    // only mark itself as waiting again.
    m_isPassRunning = false;
    m_busy.remove();
    m_view.startIdleTimer();
    if (!std::exchange(m_isPassWaiting, false))
        return true;
    processPendingLogItems(Trigger::Request);
    return false;
}

void UploadDriver::checkForNewerData()
{
    const auto ask = [this] {
        m_bus.dispatch(AttendanceEvent::withVars(AttendanceEvent::CHECK_IF_SERVER_HAS_LATEST_DATA,
                                                 {.singleClass = !m_classes.selectedClass}));
    };
    // The server is asked only once the latest log time has been read. If that read fails, nothing
    // is reloaded until another trigger comes.
    m_answer = m_bus.once({AttendanceEvent::GET_LATEST_LOG_DATETIME_DONE, ask},
                          {AttendanceEvent::GET_LATEST_LOG_DATETIME_FAILED, [] {}});
    m_attendance.getLatestDateTime();
}

void UploadDriver::reloadLists()
{
    m_bus.dispatch(
        AttendanceEvent::withVars(AttendanceEvent::GET_ALL_LISTS, {.selectedDate = m_attendance.currentSelectedDate,
                                                                   .singleClass = !m_classes.selectedClass}));
}

void UploadDriver::onGetListDoneOrFailed(const Text &message)
{
    m_attendance.currentTimeStamp = DateTimeManager::getCurrentTime();
    // The exchange makes the flag good for one list answer; later answers leave hasChangesIds
    // alone unless another pass has found nothing to send.
    if (std::exchange(m_isFromProcessPendingItems, false)) {
        m_attendance.hasChangesIds.reset();
        announceUnsentChanges();
    }
    m_firstLoad.onListAnswer(message);
}

// The store knows best: logs may have been recorded during the pass, or not accepted by the server.
void UploadDriver::announceUnsentChanges()
{
    // The event is sent from the callback and not right away, because its listener passes
    // hasBgProcess on to the view.
    m_pendingCheck =
        m_attendance.refreshHasBgProcess([this] { m_bus.dispatch(AttendanceEvent::PROCESSING_PENDING_LOG); });
}
