#pragma once

#include "events/AttendanceEvent.h"
#include "framework/EventDispatcher.h"
#include "views/screens/main/BusyIndicator.h"
#include "views/ui/popup/ConfirmPopUp.h"

class AttendanceModel;
class ChildrenListsScreen;

/// Brings the rows of one class and day to the children list: always from the store, which the server fills when it
/// has none.
class DayListLoader
{
public:
    DayListLoader(EventDispatcher &bus, ChildrenListsScreen &view, AttendanceModel &attendance);

    void start(int classId);
    void stop();
    /// A read of the store is under way, and holds the scans. Shown rows are then about to be replaced.
    bool isReading() const { return m_isReading; }
    /// Runs once the read under way has answered and its rows are shown, or at once when none is under way. Only the
    /// first of several calls during one read is kept, as a second tap counts for nothing while the first is acted on.
    void afterRead(std::function<void()> next);
    /// The screen takes the date together with its rows, so that it never shows one day under the name of another.
    void load(const QDateTime &date);

private:
    enum class WhenEmpty { AskServer, Show };

    bool isRecentList() const;
    bool isRecentListStale() const;
    int startRead();
    void read(WhenEmpty whenEmpty);
    void onRead(WhenEmpty whenEmpty);
    void onReadFailed();
    void askServer(bool singleClass);
    void onRequestEnded();
    void onTimeOut(const Text &message);
    void showRows();

    EventDispatcher &m_bus;
    ChildrenListsScreen &m_view;
    AttendanceModel &m_attendance;
    BusyIndicator m_busy;
    int m_classId = 0;
    QDateTime m_date;
    Subscriptions m_subscriptions;
    /// The answers to the read under way, and its hold on the scans.
    Subscriptions m_read;
    bool m_isReading = false;
    std::function<void()> m_afterRead;
    int m_timeOuts = 0;
    ViewPtr<ConfirmPopUp> m_retryPopUp;
    Subscription m_popUpAnswer;
};
