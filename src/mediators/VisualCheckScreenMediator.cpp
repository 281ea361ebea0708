/*
 * Extends the common record page with the list of checks and with the scoring of spoken answers. A
 * recording goes from the view to the bus, and its score or failure comes back the same way.
 */
#include "mediators/VisualCheckScreenMediator.h"

#include "models/AttendanceModel.h"
#include "views/screens/MainScreen.h"
#include "views/screens/VisualCheckScreen.h"

VisualCheckScreenMediator::VisualCheckScreenMediator(Context &context, VisualCheckScreen &view)
    : RecordPageMediator(context, view), m_view(view)
{}

void VisualCheckScreenMediator::onRegister()
{
    listenForVoiceAnswer();
    RecordPageMediator::onRegister();
}

// The screen offers no way to record a spoken answer. One that it raises is scored by the server.
void VisualCheckScreenMediator::listenForVoiceAnswer()
{
    passOn(m_view, AttendanceEvent::PROCESS_AUDIO_API);
    // A score without an accuracy counts as 0, so a missing value cannot pass for a good answer.
    listen(m_bus, AttendanceEvent::PROCESS_AUDIO_API_DONE,
           [this](const AttendanceEvent &score) { m_view.checkAudioAccuracy(score.searchVars.accuracy.value_or(0)); });
    listen(m_bus, AttendanceEvent::PROCESS_AUDIO_API_FAILED, [this](const AttendanceEvent &failure) {
        m_host.alertMsg(failure.message.value_or(""), AlertOptions::error());
    });
}

void VisualCheckScreenMediator::init()
{
    // The common setup comes first, and the check items are then added to the prepared page.
    RecordPageMediator::init();
    m_view.setVisualCheckList(m_attendanceModel.visualCheckItemsLists());
}
