#include "mediators/main/ScanRoad.h"

#include "core/AppConfig.h"
#include "core/DateTimeManager.h"
#include "core/LooseValue.h"
#include "framework/Defer.h"
#include "models/AttendanceModel.h"
#include "models/ClassModel.h"
#include "platform/Platform.h"
#include "views/screens/MainScreen.h"

namespace {

constexpr auto rearmDelay = 2s;

std::optional<int> bestCandidate(const QJsonObject &result)
{
    constexpr double minimumScore = 90;
    for (const QJsonValue candidate : result["Candidates"].toArray()) {
        if (Loose::toNumber(candidate["Score"]) >= minimumScore)
            return Loose::toInt(candidate["PersonId"]);
    }
    return std::nullopt;
}

TeacherClassPtr firstClassOf(const Attendance &child, const TeacherClassList &classes)
{
    const auto found =
        std::ranges::find_if(classes, [&](const auto &entry) { return entry->id > 0 && child.isInClass(entry->id); });
    return found == classes.end() ? nullptr : *found;
}

const char *greetingAt(int hour)
{
    if (hour < 12)
        return "GoodMorning";
    return hour < 19 ? "GoodAfternoon" : "GoodEvening";
}

} // namespace

void ScanRoad::start()
{
    using Event = AttendanceEvent;
    m_subscriptions += m_view.on(Event::GET_STUDENT_CLASSES, [this](const Event &scan) { onCodeScanned(scan); });
    m_subscriptions += m_view.on(Event::UPDATE_TEMPERATURE_VALUE, [this](const Event &reading) {
        enqueue({.take = [this, reading] { deliverReading(reading); }});
    });
    m_subscriptions += m_view.on(Event::SEND_FACE, [this](const Event &face) {
        m_isFaceOvertaken = false;
        m_bus.dispatch(face.clone());
    });
    m_subscriptions += m_bus.on(Event::SEND_FACE_DONE, [this](const Event &answer) {
        onFaceAnswer(answer.searchVars.response.value_or(QJsonObject()));
    });
    m_subscriptions += m_bus.on(Event::SEND_FACE_FAILED,
                                [this](const Event &failure) { searchFacesAgain(failure.message.value_or("")); });
    m_subscriptions += m_view.scanGate().opened.add([this] { takeNext(); });
    for (const Event::Type listEnd :
         {Event::GET_ALL_LIST_COMPLETE, Event::GET_ALL_LIST_FAILED, Event::GET_ALL_LIST_RETRY_PROCESS}) {
        m_subscriptions += m_bus.on(listEnd, [this] {
            if (!m_waiting.empty())
                m_next = defer([this] { takeNext(); });
        });
    }
    // A scan whose record never came, and whatever waits behind it, must end or go on when the page is left.
    m_pageChange = QObject::connect(&m_view, &UiView::changed, [this] {
        if (!m_waiting.empty() || m_view.scanGate().isScanUnderWay || m_scanned)
            m_next = defer([this] { takeNext(); });
    });
}

// Nothing of a scan outlives the visit of the main screen, and an answer that comes later touches nothing.
void ScanRoad::stop()
{
    QObject::disconnect(m_pageChange);
    m_subscriptions.clear();
    m_lookup.cancel();
    m_answer.cancel();
    m_rearm.cancel();
    m_next.cancel();
    m_waiting.clear();
    m_isLookingUp = false;
    m_busy.remove();
    m_failureWindow.cancel();
    m_failedOver = nullptr;
    endScan();
}

void ScanRoad::enqueue(Input input)
{
    m_waiting.push_back(std::move(input));
    takeNext();
}

void ScanRoad::enqueueScan(std::function<void()> find)
{
    m_failureWindow.cancel();
    m_failedOver = nullptr;
    m_view.scanGate().isScanUnderWay = true;
    enqueue({.isScan = true, .take = [this, find = std::move(find)] {
                 m_isLookingUp = true;
                 m_busy.show();
                 find();
             }});
}

void ScanRoad::takeNext()
{
    while (!m_isLookingUp && !m_view.scanGate().isHeld()) {
        // The look-up is over, but the record may still wait for the server. What came after the card waits for it.
        if (awaitsScannedRecord()) {
            m_view.scanGate().isScanUnderWay = std::ranges::any_of(m_waiting, &Input::isScan);
            return;
        }
        if (m_waiting.empty()) {
            noteFailedScan();
            endScan();
            return;
        }
        // The lists' busy indicator would cover the card's record and take the touches that it waits for.
        if (m_waiting.front().isScan && m_attendance.isLoadingLists)
            return;
        const Input input = std::move(m_waiting.front());
        m_waiting.pop_front();
        input.take();
    }
}

void ScanRoad::endScan()
{
    m_view.scanGate().isScanUnderWay = false;
    m_scanned.reset();
}

// The record may wait for the server before it shows the scanned child, and meanwhile still shows the one before.
bool ScanRoad::awaitsScannedRecord() const
{
    if (!m_scanned || !*m_scanned || !m_view.isRecordPageShown())
        return false;
    const AttendancePtr &selected = m_attendance.selectedAttendance;
    return selected && selected->isSamePerson(**m_scanned) && !showsRecordOf(*m_scanned);
}

bool ScanRoad::showsRecordOf(const AttendancePtr &person) const
{
    const AttendancePtr shown = m_view.activeScreen()->shownRecord();
    return person && shown && shown->isSamePerson(*person);
}

// A wedge types the card and the temperature behind it one key at a time, so the scan may have failed before the
// temperature comes. That temperature is the scanned child's, and must not land on the record still shown.
void ScanRoad::noteFailedScan()
{
    const AttendancePtr shown = m_view.activeScreen()->shownRecord();
    if (!m_scanned || !shown || showsRecordOf(*m_scanned))
        return;
    m_failedOver = shown;
    m_failureWindow = platform().clock->after(rearmDelay, [this] { m_failedOver = nullptr; });
}

void ScanRoad::onCodeScanned(const AttendanceEvent &scan)
{
    m_isFaceOvertaken = true;
    if (scan.username)
        enqueueScan([this, username = *scan.username] { findByUsername(username); });
    else
        enqueueScan([this, childId = scan.childId] { findById(childId); });
}

void ScanRoad::onFaceAnswer(const QJsonObject &response)
{
    // A slow answer would push the card's child off the screen, and take the temperature meant for that child.
    if (m_isFaceOvertaken)
        return;
    const QJsonArray results = response["Results"].toArray();
    if (results.isEmpty()) {
        m_view.restartCameraView();
        return;
    }
    const std::optional<int> childId = bestCandidate(results.first().toObject());
    if (!childId) {
        searchFacesAgain(AppConfig::sysMsg("Text112"));
        return;
    }
    // The search names an id. Trying it as a user name too could open another child's record.
    enqueueScan(
        [this, id = *childId] { m_lookup.findById(id, [this](const AttendancePtr &child) { pickClass(child); }); });
}

void ScanRoad::searchFacesAgain(const QString &message)
{
    m_view.alertMsg(message, AlertOptions::error());
    m_view.restartCameraView();
}

// A reading that waited for the record's save may find the record page left by that save.
void ScanRoad::deliverReading(const AttendanceEvent &reading)
{
    const bool isForAnother = m_scanned ? !showsRecordOf(*m_scanned) : showsRecordOf(m_failedOver);
    if (isForAnother || !m_view.isRecordPageShown()) {
        m_view.temperatureInput().refuse();
        return;
    }
    m_bus.dispatch(reading.clone());
}

// A card may carry a six-digit user name, so an unknown id gets a second try as a name.
void ScanRoad::findById(int childId)
{
    m_lookup.findById(childId, [this, childId](const AttendancePtr &child) {
        if (child)
            pickClass(child);
        else
            findByUsername(QString::number(childId));
    });
}

void ScanRoad::findByUsername(const QString &username)
{
    m_lookup.findByUsername(username, [this](const AttendancePtr &child) { pickClass(child); });
}

void ScanRoad::pickClass(const AttendancePtr &child)
{
    if (!child) {
        fail("Text79");
        return;
    }
    m_view.removeFaceRecognition();
    m_view.removeScanner();

    const TeacherClassPtr teacherClass = firstClassOf(*child, m_classes.classes.value_or(TeacherClassList()));
    if (!teacherClass) {
        if (!m_view.isRecordPageShown())
            m_attendance.selectedAttendance = child;
        fail("Text84");
        return;
    }
    // The class's rows are for the lists to show; the record opens also when they cannot be read.
    const int read = m_attendance.getClassAttendanceDetails(teacherClass->id, DateTimeManager::today());
    m_answer = m_attendance.awaitListRead(read, [=, this](bool) { readAuthorizations(child, teacherClass); });
}

void ScanRoad::readAuthorizations(const AttendancePtr &child, const TeacherClassPtr &teacherClass)
{
    m_answer =
        m_bus.once(AttendanceEvent::GET_CHILD_AUTHORIZATION_LISTS, [=, this] { openRecord(child, teacherClass); });
    m_attendance.getAuthorizationLists(child->childId);
}

// The selection changes only here, all at once, so no screen ever sees half of it.
void ScanRoad::openRecord(const AttendancePtr &child, const TeacherClassPtr &teacherClass)
{
    // The open record may have begun to save itself during the look-up.
    if (m_view.scanGate().isHeld()) {
        m_answer = m_view.scanGate().opened.add([=, this] { openRecord(child, teacherClass); });
        return;
    }
    m_answer.cancel();

    if (m_attendance.selectedAttendance)
        m_attendance.previousMode = m_attendance.selectedAttendance->mode;
    m_attendance.selectedAttendance = child;
    m_attendance.isFromScanned = true;
    m_attendance.redirectToMainPage = false;
    m_attendance.draftAttendance = nullptr;
    m_attendance.currentSelectedDate = DateTimeManager::now();
    m_attendance.selectedLevel = teacherClass->level;
    m_classes.selectedClass = teacherClass;

    m_busy.remove();
    if (m_view.isRecordPageShown())
        m_bus.dispatch(AttendanceEvent::UPDATE_SUMMARY_PAGE);
    else
        m_view.setSelectedState(MainScreen::CHILD_SUMMARY);

    if (m_view.scannerSettings().isFaceMode())
        m_view.playGreetingSound(greetingAt(DateTimeManager::getCurrentHour()));
    m_rearm = platform().clock->after(rearmDelay, [this] { m_view.showIOSBarcodeScanner(); });
    finish(child);
}

void ScanRoad::fail(const QString &messageKey)
{
    m_busy.remove();
    m_view.refuse(AppConfig::sysMsg(messageKey));
    m_rearm = platform().clock->after(rearmDelay, [this] { m_view.returnScannerEvent(); });
    finish(nullptr);
}

void ScanRoad::finish(const AttendancePtr &child)
{
    m_scanned = child;
    m_isLookingUp = false;
    m_next = defer([this] { takeNext(); });
}
