/*
 * Runs the class list by loading the rows of one class and day, turning pages and acting on taps.
 * Gestures from onGesture act at once or, while the list is being read, wait for the new rows; act
 * then drops them if the scan gate is held or a scan is under way. Tiles lead either to a quick
 * action, after which the day is loaded again, or to openPage, which fetches the authorised
 * persons before it changes the page.
 */
#include "mediators/ChildrenListsScreenMediator.h"

#include "core/DateTimeManager.h"
#include "core/Screens.h"
#include "events/AppEvent.h"
#include "framework/Context.h"
#include "models/AttendanceModel.h"
#include "models/ClassModel.h"
#include "views/screens/ChildrenListsScreen.h"
#include "views/screens/MainScreen.h"

ChildrenListsScreenMediator::ChildrenListsScreenMediator(Context &context, ChildrenListsScreen &view)
    : Mediator(context), m_view(view), m_host(view.parentView()), m_attendance(context.get<AttendanceModel>()),
      m_classes(context.get<ClassModel>()), m_quickActions(context, m_bus, m_host, [this] { onQuickActionSaved(); })
{}

void ChildrenListsScreenMediator::onRegister()
{
    listenToView();
    listenToBus();
    // No record is open on the list, so a draft left by a record page must not turn up on the next
    // one.
    m_attendance.draftAttendance = nullptr;
    if (!m_classes.selectedClass)
        m_classes.selectedClass = TeacherClass::makeStaff();

    // The fallback to the staff class above guarantees a selected class, whose id the loader needs
    // below.
    m_view.setCurrentClass(m_classes.selectedClass);
    m_view.setCurrentSelectedDate(m_attendance.currentSelectedDate.value_or(DateTimeManager::now()));
    showUnsentChanges();
    m_host.setUIHasChanges(false);
    m_loader.start(m_classes.selectedClass->id);
    m_loader.load(m_view.day().date());
    m_host.updateLanguage();
}

void ChildrenListsScreenMediator::onRemove()
{
    m_loader.stop();
    // The callback sits on the host's gate, outside m_subscriptions, so it has to be cancelled by
    // hand.
    m_waitingGesture.cancel();
    m_quickActions.stop();
}

void ChildrenListsScreenMediator::listenToView()
{
    using Event = AttendanceEvent;
    passOn(m_view, Event::PROCESS_PENDING_LOG_ITEMS_MANUALLY);
    onGesture(Event::PREVIOUS_LIST, [this](const Event &) { turnPage(-1); });
    onGesture(Event::NEXT_LIST, [this](const Event &) { turnPage(1); });
    const Gesture onTile = [this](const Event &gesture) { actOnTile(gesture); };
    onGesture(Event::VIEW_RECORD, onTile);
    onGesture(Event::VIEW_VISUAL_CHECK, onTile);
    onGesture(Event::UPDATE_ATTENDANCE_MODE, onTile);
}

void ChildrenListsScreenMediator::listenToBus()
{
    listen(m_bus, AttendanceEvent::PROCESSING_PENDING_LOG, [this] { showUnsentChanges(); });
    listen(m_bus, AppEvent::CHANGE_LANGUAGE, [this] { m_view.updateLanguage(); });
    listen(m_bus, AppEvent::NAVIGATE_USING_BACK_BUTTON, [this] { m_host.switchScreen(Screens::LEVEL_CLASS_SCREEN); });
}

// A second tap, or a press that began before a scan, would mix one person's record with another's authorised persons.
// A gesture during a silent read of the list waits for its rows, which may have moved the tile's person or changed
// what the person's row allows: it then does what it would do on the new row.
void ChildrenListsScreenMediator::onGesture(AttendanceEvent::Type type, const Gesture &gesture)
{
    listen(m_view, type, [this, gesture](const AttendanceEvent &event) {
        if (!m_loader.isReading()) {
            act(gesture, event);
            return;
        }
        // The event is copied, since the original is gone when the read ends. It is routed again
        // only at the moment of acting, so that it meets the new rows.
        const auto actOnNewRows = [this, gesture, event] { act(gesture, m_view.routedAgain(event)); };
        // The gate that the read held opens a turn of the event loop later.
        m_loader.afterRead([this, actOnNewRows] {
            // Acting while the gate is still held would lose the gesture, because act drops it, so
            // it waits for the opening instead.
            if (!m_host.scanGate().isHeld()) {
                actOnNewRows();
                return;
            }
            // Only one gesture waits at a time: assigning a later one cancels the earlier.
            m_waitingGesture = m_host.scanGate().opened.add([this, actOnNewRows] {
                // Cancelling first keeps the gesture from running again the next time the gate
                // opens.
                m_waitingGesture.cancel();
                actOnNewRows();
            });
        });
    });
}

void ChildrenListsScreenMediator::act(const Gesture &gesture, const AttendanceEvent &event)
{
    const ScanGate &gate = m_host.scanGate();
    // A gesture that comes at the wrong moment is dropped here, not queued.
    if (gate.isHeld() || gate.isScanUnderWay)
        return;
    gesture(event);
}

// Two of the three tile gestures open a page. The third, UPDATE_ATTENDANCE_MODE, is saved from the
// list itself: as a check-out when isMode is set, and as a clean check otherwise.
void ChildrenListsScreenMediator::actOnTile(const AttendanceEvent &gesture)
{
    if (gesture.is(AttendanceEvent::VIEW_RECORD))
        openPage(gesture.attendance, MainScreen::CHILD_SUMMARY);
    else if (gesture.is(AttendanceEvent::VIEW_VISUAL_CHECK))
        openPage(gesture.attendance, MainScreen::VISUALCHECK_PAGE);
    else if (gesture.searchVars.isMode)
        m_quickActions.checkOut(gesture.attendance);
    else
        m_quickActions.recordCleanCheck(gesture.attendance);
}

void ChildrenListsScreenMediator::showUnsentChanges()
{
    m_view.setUIHasChanges(m_attendance.hasBgProcess);
}

void ChildrenListsScreenMediator::turnPage(int days)
{
    // The rows of the old day go before the load starts, so they cannot be taken for those of the
    // new day.
    m_attendance.attendances.reset();
    m_loader.load(m_view.day().movedBy(days));
}

// The visual check leads on to the record, so it too needs this child's authorised persons.
void ChildrenListsScreenMediator::openPage(const AttendancePtr &row, const QString &state)
{
    // With this flag false, the record page leads back to the class list when it is left.
    m_attendance.isFromScanned = false;
    m_attendance.selectedAttendance = row;
    m_attendance.currentSelectedDate = m_view.day().date();
    // The hold lasts until this mediator is removed. Until then act refuses further gestures, so a
    // second tap cannot change the selected row while the answer is awaited.
    m_subscriptions += m_host.scanGate().hold();
    // The listener is in place before the request below, so even an immediate answer is caught. It
    // captures the host itself, because setSelectedState may remove this mediator before the
    // callback has finished.
    m_subscriptions += m_bus.once(AttendanceEvent::GET_CHILD_AUTHORIZATION_LISTS, [&host = m_host, state] {
        host.setSelectedState(state);
        if (state == MainScreen::VISUALCHECK_PAGE)
            host.setIsFromChildrenLists(true);
    });
    m_attendance.getAuthorizationLists(row->childId);
}

void ChildrenListsScreenMediator::onQuickActionSaved()
{
    showUnsentChanges();
    // The same day is read again to show what was saved. Unlike turnPage, this leaves the old rows
    // in the model until the answer comes.
    m_loader.load(m_view.day().date());
}
