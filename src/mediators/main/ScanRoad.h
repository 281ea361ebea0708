#pragma once

#include "mediators/main/PersonLookup.h"
#include "platform/Clock.h"

#include <QObject>

#include <deque>

/// Leads from a card, code or face to that child's record, and from a temperature to the record it was taken for.
///
/// Scans and temperatures are handled one at a time in the order in which they came, each only once the record of the
/// scan before it is on the screen, or until that record's road has failed or been left. A card also waits while the
/// lists load, since their busy indicator would cover its record.
class ScanRoad : public MainScreenPart
{
public:
    using MainScreenPart::MainScreenPart;
    ~ScanRoad() { QObject::disconnect(m_pageChange); }

    void start();
    void stop();

private:
    struct Input
    {
        bool isScan = false;
        std::function<void()> take;
    };

    void enqueue(Input input);
    void enqueueScan(std::function<void()> find);
    void takeNext();
    /// Every way in which the last scan ends comes here, so that nothing of it holds back what comes next.
    void endScan();
    void noteFailedScan();
    bool awaitsScannedRecord() const;
    /// True when a record page shows this person, who may be null.
    bool showsRecordOf(const AttendancePtr &person) const;

    void onCodeScanned(const AttendanceEvent &scan);
    void onFaceAnswer(const QJsonObject &response);
    void searchFacesAgain(const QString &message);
    void deliverReading(const AttendanceEvent &reading);

    void findById(int childId);
    void findByUsername(const QString &username);
    void pickClass(const AttendancePtr &child);
    void readAuthorizations(const AttendancePtr &child, const TeacherClassPtr &teacherClass);
    void openRecord(const AttendancePtr &child, const TeacherClassPtr &teacherClass);
    void fail(const QString &messageKey);
    void finish(const AttendancePtr &child);

    PersonLookup m_lookup{m_bus, m_view, m_attendance, m_classes};
    std::deque<Input> m_waiting;
    bool m_isLookingUp = false;
    /// A card or code was scanned after the last face was sent.
    bool m_isFaceOvertaken = false;
    /// Whom the temperatures that waited behind a scan are for: its child, or null when it failed.
    std::optional<AttendancePtr> m_scanned;
    /// For a moment after a scan failed, the record that was shown then: a temperature for it came after the scan.
    AttendancePtr m_failedOver;
    Timer m_failureWindow;
    QMetaObject::Connection m_pageChange;
    Timer m_rearm;
    Subscription m_next;
};
