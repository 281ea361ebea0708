/*
 * Loads the rows of one class and day into the children list. load() reads the store or first asks
 * the server, whose answer, good or bad, ends in another read of the store. A read holds the
 * scans, and its number tells its answer from those of other readers on the bus. start() must come
 * before load(), since the class id decides which list is read and when the server is asked.
 */
#include "mediators/lists/DayListLoader.h"

#include "core/AppConfig.h"
#include "core/DateTimeManager.h"
#include "events/PopupEvent.h"
#include "models/AttendanceModel.h"
#include "models/vo/TeacherClass.h"
#include "views/screens/ChildrenListsScreen.h"
#include "views/screens/MainScreen.h"

DayListLoader::DayListLoader(EventDispatcher &bus, ChildrenListsScreen &view, AttendanceModel &attendance)
    : m_bus(bus), m_view(view), m_attendance(attendance), m_busy(view.parentView())
{}

void DayListLoader::start(int classId)
{
    m_classId = classId;
    m_subscriptions += m_bus.on(AttendanceEvent::GET_ALL_LIST_COMPLETE, [this] { onRequestEnded(); });
    m_subscriptions += m_bus.on(AttendanceEvent::GET_ALL_LIST_FAILED, [this] { onRequestEnded(); });
    m_subscriptions += m_bus.on(AttendanceEvent::GET_ALL_LIST_RETRY_PROCESS,
                                [this](const AttendanceEvent &timeOut) { onTimeOut(timeOut.message); });
}

// Clearing m_read also releases the hold on the scans. An action waiting in m_afterRead is dropped
// without being run.
void DayListLoader::stop()
{
    m_subscriptions.clear();
    m_read.clear();
    m_isReading = false;
    m_afterRead = nullptr;
    m_retryPopUp.reset();
    m_busy.remove();
}

void DayListLoader::load(const QDateTime &date)
{
    m_date = date;
    m_attendance.currentSelectedDate = date;
    m_busy.show();
    if (isRecentList() && isRecentListStale()) {
        // Stamped when asking and not when answered, so another load within the next 30 seconds
        // reads the store instead of asking again.
        m_attendance.currentTimeStamp = DateTimeManager::getCurrentTime();
        askServer(false);
    } else {
        // An empty recent list is shown as it is, while an empty class or staff list sends one
        // request to the server.
        read(isRecentList() ? WhenEmpty::Show : WhenEmpty::AskServer);
    }
}

bool DayListLoader::isRecentList() const
{
    return m_classId == TeacherClass::RECENT_LIST_ID;
}

bool DayListLoader::isRecentListStale() const
{
    const std::chrono::milliseconds age(DateTimeManager::getCurrentTime() - m_attendance.currentTimeStamp);
    // A recent list that has not been loaded yet is not stale, whatever its time stamp. After
    // that, an age of 29 seconds still reads the store and one of 30 asks the server.
    return m_attendance.hasLoadedRecentFirsTime && age >= 30s;
}

// Returns the number of the read, which its answer carries in listRead.
int DayListLoader::startRead()
{
    constexpr int recentListLength = 20;
    const QString day = DateTimeManager::getFormattedDate(m_date);
    if (isRecentList())
        return m_attendance.getDetailsByLimit(recentListLength, day);
    if (m_classId == TeacherClass::STAFF_ID)
        return m_attendance.getTeacherAttendanceDetails(day);
    return m_attendance.getClassAttendanceDetails(m_classId, day);
}

void DayListLoader::afterRead(std::function<void()> next)
{
    if (!m_isReading)
        next();
    else if (!m_afterRead)
        m_afterRead = std::move(next);
}

// A scan and a list request read lists too, of other classes and days, and answer with the same events.
void DayListLoader::read(WhenEmpty whenEmpty)
{
    // Gives up an earlier read with its listeners and its hold, so that just the newest one is
    // shown.
    m_read.clear();
    m_read += m_view.parentView().scanGate().hold();
    m_isReading = true;
    // startRead() runs while this handler is built, before the subscriptions below, so the answer
    // has to arrive after it has returned.
    const auto onAnswer = [this, whenEmpty, number = startRead()](const AttendanceEvent &answer) {
        if (answer.searchVars.listRead != number)
            return;
        // The read is closed before its result is handled, because the handling may start the next
        // one.
        m_read.clear();
        m_isReading = false;
        m_busy.remove();
        // A class or the staff that cannot be read counts as having no rows, which the server may give.
        if (answer.is(AttendanceEvent::GET_DETAILS_COMPLETE) || !isRecentList())
            onRead(whenEmpty);
        else
            onReadFailed();
        // It may start another read; this one is over by then.
        if (const auto next = std::exchange(m_afterRead, nullptr))
            next();
    };
    m_read += m_bus.on(AttendanceEvent::GET_DETAILS_COMPLETE, onAnswer);
    m_read += m_bus.on(AttendanceEvent::GET_DETAILS_FAILED, onAnswer);
}

void DayListLoader::onRead(WhenEmpty whenEmpty)
{
    if (isRecentList())
        m_attendance.hasLoadedRecentFirsTime = true;
    showRows();
    // Tests for a missing list, not for one without entries. For a class without rows, load()
    // reads with AskServer, finds none and asks; the end of the request reads with Show, which
    // stops here even if there are still none. Reading with AskServer again would go round without
    // end.
    if (!m_attendance.attendances && whenEmpty == WhenEmpty::AskServer)
        askServer(true);
}

void DayListLoader::onReadFailed()
{
    m_view.parentView().alertMsg(AttendanceModel::LIST_READ_FAILURE, AlertOptions::error());
}

void DayListLoader::askServer(bool singleClass)
{
    m_bus.dispatch(AttendanceEvent::withVars(AttendanceEvent::GET_ALL_LISTS,
                                             {.selectedDate = m_date, .singleClass = singleClass}));
}

// The rows that the request left in the model may be those of the day or the class shown before.
void DayListLoader::onRequestEnded()
{
    if (isRecentList())
        m_attendance.hasLoadedRecentFirsTime = true;
    // Also runs after a failed request, so the user gets whatever the store holds.
    read(WhenEmpty::Show);
}

void DayListLoader::onTimeOut(const Text &message)
{
    m_busy.remove();
    // Odd time-outs bring up the question and even ones give up: the first asks, the second shows
    // the error and reads the store, the third asks again.
    if (++m_timeOuts % 2 == 0) {
        m_view.parentView().alertMsg(message.value_or(""), AlertOptions::error(1500ms));
        onRequestEnded();
        return;
    }
    m_retryPopUp = ConfirmPopUp::make();
    // Cancelling gives up waiting for the server and shows the stored rows.
    m_popUpAnswer = m_retryPopUp->once(PopupEvent::CANCEL, [this] {
        m_retryPopUp.reset();
        onRequestEnded();
    });
    m_retryPopUp->showMessage(AppConfig::uiMsg("Label180"),
                              AppConfig::sysMsg("Text114") + '\n' + AppConfig::sysMsg("Text115"), true, false);
}

void DayListLoader::showRows()
{
    m_view.setCurrentSelectedDate(m_date);
    m_view.setHasChangeIds(m_attendance.hasChangesIds);
    m_view.setAttendances(m_attendance.attendances.value_or(AttendanceList()));
    // The wish to scroll is used up here even when no row is selected, so it cannot move a later
    // list. A saved quick action sets it before the list is read again.
    if (std::exchange(m_attendance.scrollToChild, false) && m_attendance.selectedAttendance)
        m_view.scrollToChild(*m_attendance.selectedAttendance);
}
