#include "soak/Witness.h"

#include "models/AttendanceModel.h"
#include "models/vo/Attendance.h"
#include "models/vo/AttendanceLog.h"
#include "soak/SoakTest.h"
#include "views/screens/MainScreen.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QRegularExpression>

namespace {

// In a generated centre each child has one authorised person.
constexpr int parentIdOffset = 600000;

} // namespace

void Witness::attend()
{
    const auto onView = [this](View &view) {
        if (auto *screen = qobject_cast<MainScreen *>(&view))
            listenTo(*screen);
    };
    m_listeners.clear();
    m_isFaceAwaited = false;
    onView(*m_app.screen());
    m_listeners += Stage::current().viewAdded.add(onView);

    using E = AttendanceEvent;
    m_listeners += m_app.bus().on(E::PROCESS_ATTENDANCE_LOG_ITEM_DONE, [this](const E &e) { onSaved(*e.attendance); });
    m_listeners += m_app.bus().on(E::SEND_FACE_DONE, [this](const E &answer) {
        onFaceAnswer(answer.searchVars.response.value_or(QJsonObject()));
    });
    // Deleting an arrival takes the person's other logs along.
    m_listeners += m_app.bus().on(E::DELETE_LOG_COMPLETE, [this](const E &deletion) {
        m_kept.removeIf([&log = *deletion.logItem](const StoredLog &kept) {
            return kept.childId == log.childId && kept.staffId == log.staffId && kept.date == log.date;
        });
    });
}

void Witness::listenTo(MainScreen &screen)
{
    using E = AttendanceEvent;
    m_listeners += screen.on(E::GET_STUDENT_CLASSES, [this](const E &scan) {
        m_lastScanned = scan.childId;
        m_isFaceAwaited = false;
    });
    m_listeners += screen.on(E::SEND_FACE, [this] { m_isFaceAwaited = true; });
    m_listeners += screen.on(E::UPDATE_TEMPERATURE_VALUE, [this, &screen](const E &reading) {
        onReading(reading.searchVars.temp.value_or(""),
                  screen.scanGate().isScanUnderWay || awaitsScannedRecord(screen));
    });
}

// The scanned child's record may wait for the server. The scan's look-up is over by then, but a reading taken
// meanwhile is still the scanned child's.
bool Witness::awaitsScannedRecord(const MainScreen &screen)
{
    const AttendancePtr &selected = m_app.model<AttendanceModel>().selectedAttendance;
    return screen.isRecordPageShown() && selected && !selected->isStaff() && selected->childId == m_lastScanned
           && m_app.shownPerson() != m_lastScanned;
}

void Witness::look()
{
    const int shown = m_app.shownPerson();
    if (shown == 0)
        return;
    m_chosen = {shown};
    if (m_app.isShown("degreesWheel")) {
        const QObject &wheels = *m_app.find("temperatureRow")->property("view").value<QObject *>();
        m_temperatures.insert({shown, 10 * wheels.property("degrees").toInt() + wheels.property("tenths").toInt()});
    }
}

void Witness::noteTouch(QPoint point)
{
    const QQuickItem *grid = m_app.find("tileGrid");
    if (!grid)
        return;
    const auto *content = grid->property("contentItem").value<QQuickItem *>();
    const QPointF inGrid = content->mapFromScene(point);
    const QQuickItem *tile = content->childAt(inGrid.x(), inGrid.y());
    if (!tile)
        return;
    if (std::exchange(m_hasRested, false))
        m_chosen.clear();
    const int id = tile->objectName().remove("tile").toInt();
    m_chosen.insert(id < SoakTest::FIRST_CHILD ? -id : id);
}

QString Witness::remarkFor(int person)
{
    // One letter, since a touch may put the cursor into the middle of anything longer.
    return QChar(person > 0 ? 'A' + person - SoakTest::FIRST_CHILD : 'Z' + person + SoakTest::FIRST_STAFF);
}

void Witness::onReading(const QString &temperature, bool followsScan)
{
    look();
    for (const int person : followsScan ? QSet{m_lastScanned} : m_chosen)
        m_temperatures.insert({person, qRound(10 * temperature.toDouble())});
}

// The child at the door is the one whose card was scanned last, so a face search that a card overtook names nobody.
// Nor does an answer without a good enough candidate.
void Witness::onFaceAnswer(const QJsonObject &response)
{
    constexpr double leastScore = 90;
    if (!std::exchange(m_isFaceAwaited, false))
        return;
    const QJsonArray candidates = response["Results"][0]["Candidates"].toArray();
    const auto match = std::ranges::find_if(candidates, [](const QJsonValue &candidate) {
        return candidate["Score"].toVariant().toDouble() >= leastScore;
    });
    if (match != candidates.end())
        m_lastScanned = match->toObject()["PersonId"].toVariant().toInt();
}

void Witness::onSaved(const Attendance &draft)
{
    const int person = draft.isStaff() ? -draft.teacherId : draft.childId;
    look();
    EXPECT_THAT(m_chosen, testing::Contains(person)) << "The save is not for the person on the screen.";
    m_saved.insert(person);
    // On a real clock no two saves share a millisecond, and with it their reference code.
    m_app.device.clock->setNow(m_app.device.clock->now().addMSecs(1));
}

void Witness::checkNewLogs()
{
    // A logout keeps only the logs that wait for the server, and the next login brings the others back from there. So
    // what was saved and taken before the logout is held against the logs found after that login.
    if (!m_app.mainScreen())
        return;
    for (const StoredLog &log : m_app.store().logs(QString("id > %1").arg(m_lastRow))) {
        const QString fingerprint = fingerprintsOf({log}).first();
        if (m_known.contains(fingerprint))
            continue;
        SCOPED_TRACE(qPrintable(fingerprint));
        check(log);
        m_known.insert(fingerprint);
        m_kept.append(log);
    }
    m_lastRow = m_app.store().value("SELECT MAX(id) FROM attendance_log").toInt();
    m_saved.clear();
    m_hasRested = !m_app.isShown("spinner") && !m_app.isHoldingBackCards() && !m_app.isWaitingForSelfie();
    if (m_hasRested && m_app.shownPerson() == 0)
        m_temperatures.clear();
}

void Witness::check(const StoredLog &log)
{
    static const QRegularExpression remark("[A-Z]");
    EXPECT_TRUE(m_saved.contains(log.person())) << "No save was answered for this person.";
    EXPECT_THAT(log.authWithId, testing::AnyOf(0, log.childId + parentIdOffset)) << "That is another child's parent.";
    if (log.action == AttendanceLog::TEMP_CHECK) {
        EXPECT_TRUE(m_temperatures.contains({log.person(), qRound(10 * log.value.toDouble())}))
            << "This temperature was not taken of this person.";
    }
    if (log.action != AttendanceLog::REMARKS)
        return;
    for (const QRegularExpressionMatch &match : remark.globalMatch(log.value))
        EXPECT_EQ(match.captured(), remarkFor(log.person())) << "This remark was typed for somebody else.";
}
