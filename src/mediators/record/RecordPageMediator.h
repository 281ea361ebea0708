#pragma once

#include "framework/Mediator.h"
#include "mediators/record/DraftSave.h"
#include "mediators/record/SelfieRequest.h"
#include "views/screens/MainScreen.h"

class ClassModel;
class RecordPage;

/// What the mediators of the record, the visual check and the remarks share: saving the page's draft, with the selfie
/// where one is due, and leaving the page without losing it.
///
/// It hears the page's UPDATE_ATTENDANCE_MODE and REDIRECT_TO_UI, the logo, the back key, scans and the language. As
/// they stand, the virtual steps are those of a page that the record opens.
class RecordPageMediator : public Mediator
{
public:
    RecordPageMediator(Context &context, RecordPage &page);

    void onRegister() override;

protected:
    void onRemove() override;

    /// Gives the page the class, the handed-over draft and the saved record.
    virtual void init();
    /// Whether leaving would lose something: the page's own changes, or a temperature or status handed over to it.
    virtual bool hasUnsavedChanges() const;
    virtual void onNavigateUsingBackButton();
    /// A scanned person has become the selected one; the page still holds the draft of the person before.
    virtual void onUpdateSummaryPage();
    /// Saves the page's draft behind the busy indicator. Not to be called during a save.
    virtual void processSavingLocalAttendanceData();
    /// The draft is stored and the busy indicator still shows. Opens the waiting page, or else the record.
    virtual void onSaved();

    /// The teacher confirmed: takes the selfie if one is due, then saves.
    void onUpdateAttendanceMode();
    /// Opens the page of this state, after saving any changes.
    void redirectToSetPage(const QString &state);

    MainScreen &m_host;
    AttendanceModel &m_attendanceModel;
    ClassModel &m_classModel;
    TeacherModel &m_teacherModel;
    /// The save's share of the busy indicator.
    BusyIndicator m_saveBusy{m_host};
    DraftSave m_save;
    SelfieRequest m_selfie{m_bus, m_host, m_attendanceModel};
    /// The page state that waits for a save. It outlasts a failed one.
    Text m_redirectScreen;

private:
    bool isSelfieDue() const;
    void saveAndReturn();
    void onSaveFailed();

    RecordPage &m_page;
    AttendancePtr m_handedOver;
};
