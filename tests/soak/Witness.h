#pragma once

#include "framework/Subscription.h"
#include "standin/StoredLog.h"

#include <QJsonObject>
#include <QPoint>
#include <QSet>

class Attendance;
class MainScreen;
class SoakTest;

/// Looks over a user's shoulder: notes whose record was shown and what was entered for whom, and holds every new log
/// against that. A person is a child's id or a staff member's negated.
class Witness
{
public:
    explicit Witness(SoakTest &app) : m_app(app) {}

    /// After each start of the app.
    void attend();
    void look();
    /// A touch on a tile may act on its person without showing a record.
    void noteTouch(QPoint point);
    /// A text that belongs in this person's remarks only.
    static QString remarkFor(int person);

    /// With the app at rest. While nobody is logged in, the check waits for the next login.
    void checkNewLogs();
    /// Of all the logs that were seen in the store, those that the user cannot have deleted.
    const QList<StoredLog> &keptLogs() const { return m_kept; }
    int logCount() const { return int(m_known.size()); }

private:
    void listenTo(MainScreen &screen);
    void onReading(const QString &temperature, bool followsScan);
    /// The scanned child is selected, and the record page still shows the one before, or nobody.
    bool awaitsScannedRecord(const MainScreen &screen);
    void onFaceAnswer(const QJsonObject &response);
    void onSaved(const Attendance &draft);
    void check(const StoredLog &log);

    SoakTest &m_app;
    Subscriptions m_listeners;

    int m_lastScanned = 0;
    /// A face was sent to the search, and no card has been scanned since.
    bool m_isFaceAwaited = false;
    /// Whose record was shown last, or whose tiles were touched since and before the app came to rest.
    QSet<int> m_chosen;
    bool m_hasRested = false;
    /// Since the last check.
    QSet<int> m_saved;
    /// Persons and tenths of degrees, for as long as a draft can hold them.
    QSet<std::pair<int, int>> m_temperatures;

    int m_lastRow = 0;
    QSet<QString> m_known;
    QList<StoredLog> m_kept;
};
