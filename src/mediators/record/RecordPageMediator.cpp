/*
 * Has the page's draft saved and then moves the main screen on. redirectToSetPage and
 * onUpdateAttendanceMode both do nothing during a save, let the page process its draft, and reach
 * processSavingLocalAttendanceData if there is something to save or the teacher confirmed. The
 * result goes to onSaved, which opens the next state, or to onSaveFailed, which restores the model
 * and leaves the page open.
 */
#include "mediators/record/RecordPageMediator.h"

#include "core/LooseValue.h"
#include "events/AppEvent.h"
#include "framework/Context.h"
#include "models/AttendanceModel.h"
#include "models/ClassModel.h"
#include "models/TeacherModel.h"
#include "models/vo/Centre.h"
#include "views/screens/record/RecordPage.h"

RecordPageMediator::RecordPageMediator(Context &context, RecordPage &page)
    : Mediator(context), m_host(page.parentView()), m_attendanceModel(context.get<AttendanceModel>()),
      m_classModel(context.get<ClassModel>()), m_teacherModel(context.get<TeacherModel>()),
      m_save(context, m_host.scanGate()), m_page(page)
{}

void RecordPageMediator::onRegister()
{
    const auto onRedirect = [this](const AppEvent &event) {
        if (event.screen == MainScreen::CLASS_LIST)
            m_attendanceModel.scrollToChild = true;
        redirectToSetPage(event.screen.value_or(""));
    };
    listen(m_page, AttendanceEvent::UPDATE_ATTENDANCE_MODE, [this] { onUpdateAttendanceMode(); });
    listen(m_page, AppEvent::REDIRECT_TO_UI, onRedirect);
    listen(m_bus, AppEvent::REDIRECT_TO_MAINPAGE, onRedirect);
    listen(m_bus, AppEvent::NAVIGATE_USING_BACK_BUTTON, [this] { onNavigateUsingBackButton(); });
    listen(m_bus, AttendanceEvent::UPDATE_SUMMARY_PAGE, [this] { onUpdateSummaryPage(); });
    listen(m_bus, AppEvent::CHANGE_LANGUAGE, [this] { m_page.updateLanguage(); });

    m_host.setUIHasChanges(false);
    // Called here and not in the constructor, where a derived class's override of init would not
    // run yet.
    init();
    m_host.updateLanguage();
}

void RecordPageMediator::onRemove()
{
    // The callback given to the save uses this mediator, so it must not be called after the
    // removal. The save itself goes on.
    m_save.dropAnswer();
    m_selfie.cancel();
    // onSaved leaves the indicator up while the state changes, so it goes here.
    m_saveBusy.remove();
}

void RecordPageMediator::init()
{
    // Kept so that onSaveFailed can put it back into the model.
    m_handedOver = m_attendanceModel.draftAttendance;
    m_page.setCurrentClass(m_classModel.selectedClass);
    m_page.setDraftAttendance(m_handedOver);
    m_page.setAttendance(m_attendanceModel.selectedAttendance);
}

bool RecordPageMediator::hasUnsavedChanges() const
{
    if (m_page.hasChanges())
        return true;
    const AttendancePtr draft = m_page.draftAttendance();
    // A temperature of 36.8 counts as a change. Without one, a draft set to PRESENT counts only if
    // the saved mode is something else.
    return draft
           && (Loose::number(draft->tempCheck) > 0
               || (draft->mode != Attendance::NO_MODE && draft->mode != m_page.savedMode()));
}

void RecordPageMediator::onNavigateUsingBackButton()
{
    // Makes no check for changes; the model's draftAttendance stays as it is.
    m_host.setSelectedState(MainScreen::CHILD_SUMMARY);
}

void RecordPageMediator::onUpdateSummaryPage()
{
    redirectToSetPage(MainScreen::CHILD_SUMMARY);
}

void RecordPageMediator::redirectToSetPage(const QString &state)
{
    if (m_save.isUnderWay())
        return;
    // Comes before the check, which looks at the page's draft.
    m_page.processDraftAttendance();
    if (hasUnsavedChanges()) {
        m_redirectScreen = state;
        processSavingLocalAttendanceData();
    } else {
        m_attendanceModel.draftAttendance = nullptr;
        m_host.setSelectedState(state);
    }
}

void RecordPageMediator::onUpdateAttendanceMode()
{
    if (m_save.isUnderWay())
        return;
    m_page.processDraftAttendance();
    if (!isSelfieDue()) {
        saveAndReturn();
        return;
    }
    const AttendancePtr draft = m_page.draftAttendance();
    m_selfie.ask(draft, [this, draft](const QString &photo) {
        // The photo arrives later. By then the page may hold another draft or another mode, and
        // the photo must not be saved with that.
        if (draft != m_page.draftAttendance() || !isSelfieDue())
            return;
        m_page.setWefieData(photo);
        saveAndReturn();
    });
}

bool RecordPageMediator::isSelfieDue() const
{
    const AttendancePtr draft = m_page.draftAttendance();
    const CentrePtr &centre = m_teacherModel.teacher->centre;
    // Due only on the step from PRESENT to GONE_HOME, and only if the teacher's centre has it
    // switched on.
    return m_page.savedMode() == AttendanceModeType::PRESENT && draft && draft->mode == AttendanceModeType::GONE_HOME
           && centre && centre->isEnableWefieInAttendance;
}

void RecordPageMediator::saveAndReturn()
{
    m_attendanceModel.redirectToMainPage = true;
    processSavingLocalAttendanceData();
}

void RecordPageMediator::processSavingLocalAttendanceData()
{
    // A redirect can start the save while a selfie is still awaited; its late answer must not
    // start another one.
    m_selfie.cancel();
    m_attendanceModel.previousMode = m_page.savedMode();
    m_host.currentStatusGoneHome = false;
    m_saveBusy.show();
    m_page.editDraft();
    m_save.start(m_page.draftAttendance(), [this](bool isSaved) {
        if (isSaved)
            onSaved();
        else
            onSaveFailed();
    });
}

void RecordPageMediator::onSaved()
{
    // A redirect whose save failed still counts here: if the teacher wanted CLASS_LIST and then
    // confirms, the class list opens and not the record.
    const QString state = m_redirectScreen.value_or(MainScreen::CHILD_SUMMARY);
    // Left standing, the return would be taken by the next person's record.
    if (state != MainScreen::CHILD_SUMMARY)
        m_attendanceModel.redirectToMainPage = false;
    // Cleared before the change of state, so that the next page is not handed a draft already
    // stored.
    m_attendanceModel.draftAttendance = nullptr;
    m_host.setSelectedState(state);
}

void RecordPageMediator::onSaveFailed()
{
    m_saveBusy.remove();
    m_attendanceModel.redirectToMainPage = false;
    m_attendanceModel.draftAttendance = m_handedOver;
    m_host.alertMsg("Insert Error", AlertOptions::error());

    // The page stays, so a scan that asked for this save is undone, and must be heard to have failed.
    if (!m_attendanceModel.selectedAttendance->isSamePerson(*m_page.attendance())) {
        // Reached only if the selected person is no longer the page's. Person and class go back
        // together, so that the model matches the open page again.
        m_attendanceModel.selectedAttendance = m_page.attendance();
        m_classModel.selectedClass = m_page.currentClass();
        m_host.playErrorSound();
    }
}
