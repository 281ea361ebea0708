/*
 * Works through the first list answer: if its message is the one under "Text1", child rows and
 * then staff rows are sought before the photos, otherwise the photos come at once. Each step
 * starts from the answer to the one before, and they share m_answer, so one answer is awaited at a
 * time.
 */
#include "mediators/main/FirstLoadChain.h"

#include "core/AppConfig.h"
#include "core/DateTimeManager.h"
#include "events/LoadingEvent.h"
#include "models/AttendanceModel.h"
#include "views/screens/MainScreen.h"

bool FirstLoadChain::ranOnAnotherDay() const
{
    return hasRun() && m_day != DateTimeManager::today();
}

void FirstLoadChain::onListAnswer(const Text &message)
{
    // Static, because the spans kept in the waiting callbacks still point into these arrays after
    // this method has returned.
    static constexpr Source childSources[] = {&AttendanceModel::getAllAttendanceRecords,
                                              &AttendanceModel::setDefaultChildDataFromPreviousAttendance,
                                              &AttendanceModel::setDefaultChildDataFromRecord};
    static constexpr Source staffSources[] = {&AttendanceModel::getAllTeacherAttendanceDetails,
                                              &AttendanceModel::setDefaultTeacherDataFromPreviousAttendance,
                                              &AttendanceModel::setDefaultTeacherDataFromRecord};

    if (hasRun())
        return;
    // Set before any source is called, so a list answer that arrives meanwhile already stops at
    // hasRun().
    m_day = DateTimeManager::today();
    const auto downloadPhotos = [this] { processDownloadStudentPhotos(); };
    if (message == AppConfig::sysMsg("Text1"))
        ensureRows(childSources, [=, this] { ensureRows(staffSources, downloadPhotos); });
    else
        downloadPhotos();
}

void FirstLoadChain::ensureRows(std::span<const Source> sources, const std::function<void()> &next)
{
    // Listens before it calls the source, so an answer sent during the call is heard too. With
    // three sources, answers without rows leave two, then one; the last answer leads to next()
    // even without rows.
    m_answer = m_bus.once(AttendanceEvent::SET_LOCAL_DATA_DEFAULT_DONE, [=, this](const AttendanceEvent &answer) {
        if (answer.searchVars.rows || sources.size() == 1)
            next();
        else
            ensureRows(sources.subspan(1), next);
    });
    (m_attendance.*sources.front())();
}

void FirstLoadChain::processDownloadStudentPhotos()
{
    if (m_attendance.checkIfHasDownloadedResources())
        return;
    m_busy.show("Text113");
    m_answer = m_bus.once(LoadingEvent::DOWNLOAD_RESOURCES_DONE, [this] { m_busy.remove(); });
    m_bus.dispatch(LoadingEvent::DOWNLOAD_RESOURCES);
}
