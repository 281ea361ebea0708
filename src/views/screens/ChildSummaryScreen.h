#pragma once

#include "models/vo/AttendanceLog.h"
#include "views/screens/record/AuthorizationPicker.h"
#include "views/screens/record/LogLines.h"
#include "views/screens/record/RecordPage.h"
#include "views/screens/record/RecordTimers.h"
#include "views/screens/record/StatusArea.h"
#include "views/screens/record/TemperatureEntry.h"
#include "views/ui/custom/ShownDay.h"

/// One person's day: the form in which today's arrival, absence or departure is drafted, and the day's log lines.
class ChildSummaryScreen : public RecordPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY changed)
    Q_PROPERTY(bool isToday READ isToday NOTIFY changed)
    Q_PROPERTY(bool formShown READ isFormShown NOTIFY changed)
    Q_PROPERTY(bool asksTemperature READ asksTemperature NOTIFY changed)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY changed)
    Q_PROPERTY(bool isReturning READ isReturning NOTIFY changed)
    Q_PROPERTY(StatusArea *status READ status CONSTANT)
    Q_PROPERTY(TemperatureEntry *temperature READ temperature CONSTANT)
    Q_PROPERTY(AuthorizationPicker *picker READ picker CONSTANT)
    Q_PROPERTY(QAbstractItemModel *logLines READ logLines CONSTANT)

public:
    using RecordPage::RecordPage;

    void creationComplete() override { startIdleTimer(); }
    void updateLanguage() override;
    void cleanUp() override;

    // What is shown. The teacher, the authorised persons and the day are set before the record.
    TeacherPtr teacher() const { return m_teacher; }
    void setTeacher(const TeacherPtr &teacher) { m_teacher = teacher; }
    void setIsFromScanned(bool isFromScanned) { m_isFromScanned = isFromScanned; }
    void setAuthorizations(AuthorizationList persons) { m_picker.setAuthorizations(std::move(persons)); }
    const ShownDay &day() const { return m_day; }
    QDateTime currentSelectedDate() const { return m_day.date(); }
    void setCurrentSelectedDate(const QDateTime &date) { change(m_day, ShownDay(date)); }
    /// Shows a saved record and starts a new draft.
    void setAttendance(const AttendancePtr &attendance) override;
    /// Replaces the log lines and nothing else.
    void showLogs(const AttendanceLogList &logs) { m_logLines.show(logs); }

    // The draft
    /// Goes on with a draft that the visual check or the remarks hand back.
    void setDraftAttendance(const AttendancePtr &draft) override;
    /// Also ends a departure that was being entered.
    void dropDraft();
    int draftMode() const;
    void setDraftMode(int mode) { updateDraftAttendance(AttendanceLog::MODE, mode); }
    bool hasDraftTemperature() const;
    /// Anything but a number above 0 means none.
    void setDraftTemperature(double degrees) { updateDraftAttendance(AttendanceLog::TEMP_CHECK, degrees); }
    bool hasChanges() const override { return m_isOkEnabled; }
    void setEnableOkButton(bool isEnabled) { change(m_isOkEnabled, isEnabled); }

    // The form
    bool isFormShown() const { return m_isFormShown; }
    /// Shows it today for a person who is not marked or present, and hides it otherwise.
    void showHideManageArea();
    void hideManageArea() { change(m_isFormShown, false); }
    void toggleAttendanceMode(const Text &toggle) { m_status.toggleAttendanceMode(toggle); }
    void updateTemperatureValue(const QString &value, bool triggerSound = false);
    void clearTempValue() { m_temperature.clear(); }
    void showHideAuthorizationLists(bool isShow = false) { m_picker.showHide(isShow); }

    // What happens by itself
    /// Warns of a scan of somebody who is absent or has gone home, and returns.
    void checkIfGoneHomeOrAbsent();
    void redirectToMainPage();
    /// The step that follows a normal reading.
    void raiseLater(AttendanceEvent::Type type);
    /// Stops the return or the step, whichever waits.
    void cancelRedirect();
    Q_INVOKABLE void startIdleTimer();
    void removeIdleTimer() { m_timers.stopIdle(); }

    Q_INVOKABLE void tapPreviousDay() { page(AttendanceEvent::PREVIOUS_LIST); }
    Q_INVOKABLE void tapNextDay() { page(AttendanceEvent::NEXT_LIST); }
    Q_INVOKABLE void tapVisualCheck() { raise(AttendanceEvent::VIEW_VISUAL_CHECK); }
    Q_INVOKABLE void tapRemarks() { raise(AttendanceEvent::VIEW_REMARKS); }
    Q_INVOKABLE void tapOk() { raise(AttendanceEvent::UPDATE_ATTENDANCE_MODE); }
    Q_INVOKABLE void tapCancel();

    QString dateLabel() const { return m_day.label(); }
    bool isToday() const { return m_day.isToday(); }
    bool asksTemperature() const;
    bool isReturning() const { return m_timers.isReturning(); }
    StatusArea *status() { return &m_status; }
    TemperatureEntry *temperature() { return &m_temperature; }
    AuthorizationPicker *picker() { return &m_picker; }
    QAbstractItemModel *logLines() { return m_logLines.model(); }

signals:
    void recordShown();

private:
    void updateDraftAttendance(const QString &type, double value);
    void onDraftChanged();
    void page(AttendanceEvent::Type direction);
    void raise(AttendanceEvent::Type type);
    void onIdle();

    TeacherPtr m_teacher;
    ShownDay m_day;
    bool m_isFromScanned = false;
    bool m_isFormShown = false;
    bool m_isOkEnabled = false;

    StatusArea m_status{*this};
    TemperatureEntry m_temperature{*this};
    AuthorizationPicker m_picker{*this};
    LogLines m_logLines{*this};
    RecordTimers m_timers;
};
