#pragma once

#include "mediators/record/LogDeletion.h"
#include "mediators/record/RecordLoad.h"
#include "mediators/record/RecordPageMediator.h"

class ChildSummaryScreen;

/// The flow of the record screen: loading and paging the day, saving the draft, and deleting log lines.
class ChildSummaryScreenMediator final : public RecordPageMediator
{
public:
    ChildSummaryScreenMediator(Context &context, ChildSummaryScreen &view);

    void onRegister() override;

private:
    void onRemove() override;
    void init() override { loadAttendanceRecord(); }
    bool hasUnsavedChanges() const override;
    void onNavigateUsingBackButton() override;
    void onUpdateSummaryPage() override;
    void processSavingLocalAttendanceData() override;
    void onSaved() override;

    void listenToView();
    void listenToBus();
    /// The alert is shown once the record is, since showing a scanned record clears the alert bar.
    void loadAttendanceRecord(const Text &alert = {});
    void loadDataOnView(const AuthorizationList &persons);
    void onListAnswer();
    void navigateAttendanceDate(int days);
    void handOverTo(const QString &state);
    /// With the failure's message when the lists could not be read.
    void onClassRead(const Text &failure = {});
    void onDeleteLog(const AttendanceLogPtr &log);
    void deleteLogDone(Person person, const Text &failure);
    bool isSaving() const { return m_save.isUnderWay() || m_classRead.isActive(); }
    /// The page state to which leaving the record leads.
    QString origin() const;

    ChildSummaryScreen &m_view;
    RecordLoad m_load{m_bus, m_host.scanGate(), m_attendanceModel};
    BusyIndicator m_loadBusy{m_host};
    LogDeletion m_deletion{m_bus, m_host, m_attendanceModel};
    Subscription m_classRead;
    Subscription m_gateHold;
};
