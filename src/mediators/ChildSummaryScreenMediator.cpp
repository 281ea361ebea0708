/*
 * Runs the record screen, where a load starts in loadAttendanceRecord and ends in loadDataOnView,
 * which fills the view from the models. A save goes on through onSaved, which reads the class's
 * rows again, to onClassRead, which either reloads the record or leaves for the page in
 * m_redirectScreen. The attendance model carries the draft and the redirect flag from one page to
 * the next. Answers about lists and deletions check isSaving() first, so that they do not replace
 * the view's data in the middle of a save.
 */
#include "mediators/ChildSummaryScreenMediator.h"

#include "core/DateTimeManager.h"
#include "events/AppEvent.h"
#include "models/AttendanceModel.h"
#include "models/ClassModel.h"
#include "models/TeacherModel.h"
#include "views/screens/ChildSummaryScreen.h"

#include <utility>

ChildSummaryScreenMediator::ChildSummaryScreenMediator(Context &context, ChildSummaryScreen &view)
    : RecordPageMediator(context, view), m_view(view)
{}

void ChildSummaryScreenMediator::onRegister()
{
    listenToView();
    listenToBus();
    // The listeners come first, so that an event raised while the base class registers already
    // finds them.
    RecordPageMediator::onRegister();
}

void ChildSummaryScreenMediator::onRemove()
{
    m_load.cancel();
    m_loadBusy.remove();
    m_deletion.cancel();
    // The mediator is deleted some time after its removal, and a hold kept until then would block
    // scans on the next page.
    m_gateHold.cancel();
    RecordPageMediator::onRemove();
}

void ChildSummaryScreenMediator::listenToView()
{
    listen(m_view, AttendanceEvent::NEXT_LIST, [this] { navigateAttendanceDate(1); });
    listen(m_view, AttendanceEvent::PREVIOUS_LIST, [this] { navigateAttendanceDate(-1); });
    listen(m_view, AttendanceEvent::VIEW_VISUAL_CHECK, [this] { handOverTo(MainScreen::VISUALCHECK_PAGE); });
    listen(m_view, AttendanceEvent::VIEW_REMARKS, [this] { handOverTo(MainScreen::REMARKS_PAGE); });
    listen(m_view, AppEvent::NAVIGATE_USING_BACK_BUTTON, [this] { m_host.setSelectedState(origin()); });
    listen(m_view, AttendanceEvent::DELETE_LOG, [this](const AttendanceEvent &event) { onDeleteLog(event.logItem); });
    passOn(m_view, AttendanceEvent::VIEW_ATTENDANCE_LOG_IMAGE);
}

void ChildSummaryScreenMediator::listenToBus()
{
    listen(m_bus, AttendanceEvent::GET_ALL_LIST_COMPLETE, [this] { onListAnswer(); });
    listen(m_bus, AttendanceEvent::GET_ALL_LIST_FAILED, [this] { onListAnswer(); });
    listen(m_bus, AttendanceEvent::UPDATE_TEMPERATURE_VALUE, [this](const AttendanceEvent &event) {
        m_view.updateTemperatureValue(event.searchVars.temp.value_or(""), true);
    });
    listen(m_bus, AttendanceEvent::TOGGLE_ATTENDANCE_MODE,
           [this] { m_view.toggleAttendanceMode(m_attendanceModel.toggleMode); });
    // The selfie could not be read. That is no reason to save anybody else's draft.
    listen(m_bus, AttendanceEvent::UPDATE_ATTENDANCE_MODE, [this] {
        if (m_selfie.isAwaitedBy(m_view.draftAttendance()))
            onUpdateAttendanceMode();
    });
}

void ChildSummaryScreenMediator::loadAttendanceRecord(const Text &alert)
{
    // Scans and readings go on during a wait for the server, and must not find the old draft.
    const auto closeForm = [this] {
        m_view.hideManageArea();
        m_view.setEnableOkButton(false);
    };
    // A redirect or a selfie still awaited belongs to the record shown so far and must not act on
    // the next one.
    m_view.cancelRedirect();
    m_selfie.cancel();
    m_loadBusy.show();
    // The alert is copied into the callback, since the caller's text may be gone when the answer
    // comes.
    m_load.start(closeForm, [this, alert](const AuthorizationList &persons) {
        loadDataOnView(persons);
        if (alert)
            m_host.alertMsg(*alert, AlertOptions::error());
    });
}

void ChildSummaryScreenMediator::loadDataOnView(const AuthorizationList &persons)
{
    const AttendancePtr record = m_attendanceModel.selectedAttendance;
    // The draft and the redirect flag are taken out of the model, so they count for this load only
    // and do not turn up again at the next change of day.
    const AttendancePtr handedBack = std::exchange(m_attendanceModel.draftAttendance, nullptr);
    const bool followsSave = std::exchange(m_attendanceModel.redirectToMainPage, false);

    m_loadBusy.remove();
    m_view.setCurrentClass(m_classModel.selectedClass);
    m_view.setTeacher(m_teacherModel.teacher);
    // After a save the record no longer counts as freshly scanned in the view, though the model
    // keeps its flag for origin().
    m_view.setIsFromScanned(m_attendanceModel.isFromScanned && !followsSave);
    m_view.setAuthorizations(persons);
    m_view.setCurrentSelectedDate(m_attendanceModel.currentSelectedDate.value_or(DateTimeManager::now()));
    m_view.setAttendance(record);
    // A draft handed back by another page is used only if it belongs to the person shown.
    // Otherwise it is dropped, as the model has already given it up.
    if (Person::of(*record).owns(handedBack))
        m_view.setDraftAttendance(handedBack);
    m_view.checkIfGoneHomeOrAbsent();
    if (followsSave) {
        m_view.hideManageArea();
        m_view.redirectToMainPage();
    }
    m_view.toggleAttendanceMode(m_attendanceModel.toggleMode);
}

// Person and day are still those on the screen, so the draft and a waiting step are left alone.
void ChildSummaryScreenMediator::onListAnswer()
{
    // A load under way brings the authorised persons itself, and after a save onClassRead reloads
    // the record or leaves the page.
    if (isSaving() || m_load.isUnderWay())
        return;
    m_load.startWithoutRow([this](const AuthorizationList &persons) {
        m_view.setAuthorizations(persons);
        // A record without a log shows an empty list.
        m_view.showLogs(m_attendanceModel.selectedAttendance->checkLog.value_or(AttendanceLogList()));
    });
}

void ChildSummaryScreenMediator::navigateAttendanceDate(int days)
{
    // The new day is counted from the one on the screen, since the model's date may be unset. It
    // must be stored before the load, because loadDataOnView reads it back from the model.
    m_attendanceModel.currentSelectedDate = m_view.day().movedBy(days);
    m_view.setCurrentSelectedDate(*m_attendanceModel.currentSelectedDate);
    loadAttendanceRecord();
}

void ChildSummaryScreenMediator::handOverTo(const QString &state)
{
    // The busy indicator does not stop a touch that began before it, and by now the draft may be spoken for.
    if (isSaving() || !m_attendanceModel.selectedAttendance->isSamePerson(*m_view.attendance()))
        return;
    // Mode and draft go into the model before the state changes, so that the next page can find
    // them. The draft comes back through loadDataOnView.
    m_attendanceModel.previousMode = m_view.savedMode();
    m_attendanceModel.draftAttendance = m_view.draftAttendance();
    m_host.setSelectedState(state);
}

bool ChildSummaryScreenMediator::hasUnsavedChanges() const
{
    return m_view.hasChanges();
}

QString ChildSummaryScreenMediator::origin() const
{
    // Only a record that was not opened by a scan leads back to the class list.
    return m_attendanceModel.isFromScanned ? "" : MainScreen::CLASS_LIST;
}

void ChildSummaryScreenMediator::onNavigateUsingBackButton()
{
    redirectToSetPage(origin());
}

void ChildSummaryScreenMediator::onUpdateSummaryPage()
{
    // With no redirect target and no redirect flag, a save started below ends in a reload of this
    // record instead of a change of page.
    m_redirectScreen.reset();
    m_attendanceModel.redirectToMainPage = false;
    m_host.setUIHasChanges(false);
    // The choice rests on the view's own changes, so clearing the host's flag just before does not
    // lose a draft.
    if (hasUnsavedChanges())
        processSavingLocalAttendanceData();
    else
        loadAttendanceRecord();
}

void ChildSummaryScreenMediator::processSavingLocalAttendanceData()
{
    // A load that answered during the save would fill the view anew under the draft being saved,
    // and a waiting redirect could leave the page.
    m_load.cancel();
    m_view.cancelRedirect();
    RecordPageMediator::processSavingLocalAttendanceData();
    // The cancelled load never reaches loadDataOnView, which would otherwise remove this
    // indicator.
    m_loadBusy.remove();
}

// The class's rows are read again so that the lists show the new state.
void ChildSummaryScreenMediator::onSaved()
{
    m_view.setEnableOkButton(false);
    // A class filter may have left no class to show, and so no rows to read.
    if (!m_classModel.selectedClass) {
        onClassRead();
        return;
    }
    // The gate stays held until onClassRead, so that no scan changes the selected record while the
    // rows are read.
    m_gateHold = m_host.scanGate().hold();

    const QString day =
        DateTimeManager::getFormattedDate(m_attendanceModel.currentSelectedDate.value_or(DateTimeManager::now()));
    const int classId = m_classModel.selectedClass->id;
    // Staff rows have a read of their own, while any other class is read by its id.
    const int read = classId == TeacherClass::STAFF_ID ? m_attendanceModel.getTeacherAttendanceDetails(day)
                                                       : m_attendanceModel.getClassAttendanceDetails(classId, day);
    // While this subscription is active isSaving() stays true, which holds back handovers to other
    // pages and list answers until the rows are read.
    m_classRead = m_attendanceModel.awaitListRead(
        read, [this](bool isRead) { onClassRead(isRead ? Text() : Text(AttendanceModel::LIST_READ_FAILURE)); });
}

// The record is saved whether or not the lists could be read again.
void ChildSummaryScreenMediator::onClassRead(const Text &failure)
{
    m_gateHold.cancel();
    if (!m_redirectScreen) {
        loadAttendanceRecord(failure);
        // The save indicator goes only after the reload has put up its own, so the screen is not
        // left open to touches in between.
        m_saveBusy.remove();
        return;
    }
    // The redirect flag outranks the stored target. It is cleared here so that the next record
    // loaded does not take it for its own.
    const bool goesHome = std::exchange(m_attendanceModel.redirectToMainPage, false);
    m_host.setSelectedState(goesHome ? "" : *m_redirectScreen);
    if (failure)
        m_host.alertMsg(*failure, AlertOptions::error());
}

void ChildSummaryScreenMediator::onDeleteLog(const AttendanceLogPtr &log)
{
    m_deletion.start(log, [this](Person person, const Text &failure) { deleteLogDone(person, failure); });
}

// While the server was asked, the teacher may have gone on to another child.
void ChildSummaryScreenMediator::deleteLogDone(Person person, const Text &failure)
{
    // A reload shows the new log and carries the failure along. During a save, or with another
    // person selected, the record is left alone and only the failure is reported.
    if (!isSaving() && person.owns(m_attendanceModel.selectedAttendance)) {
        loadAttendanceRecord(failure);
        return;
    }
    if (failure)
        m_host.alertMsg(*failure, AlertOptions::error());
}
