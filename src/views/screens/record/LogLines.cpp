/*
 * Builds one view per attendance log and routes the taps on it back to the screen. Both kinds of
 * tap first cancel a pending redirect. A tap on a photo is then passed on as a copy of its event,
 * while a tap on delete opens a question, and the delete event goes out only when that is
 * confirmed.
 */
#include "views/screens/record/LogLines.h"

#include "core/AppConfig.h"
#include "events/PopupEvent.h"
#include "views/screens/ChildSummaryScreen.h"
#include "views/screens/record/LogSentence.h"

void LogLines::show(const AttendanceLogList &logs)
{
    const auto onDelete = [this](const AttendanceEvent &tap) {
        stayOnRecord();
        askToDelete(tap.logItem);
    };
    const auto onPhoto = [this](const AttendanceEvent &tap) {
        stayOnRecord();
        m_screen.dispatch(tap.clone());
    };

    // The old subscriptions go before the lines they listen to are replaced.
    m_taps.clear();
    ViewList<LogItem>::Items lines;
    for (const AttendanceLogPtr &log : logs) {
        LogItem &line = *lines.emplace_back(makeView<LogItem>(log, m_screen.day(), *m_screen.teacher()));
        m_taps += line.on(AttendanceEvent::DELETE_LOG, onDelete);
        m_taps += line.on(AttendanceEvent::VIEW_ATTENDANCE_LOG_IMAGE, onPhoto);
    }
    m_lines.assign(std::move(lines));
}

void LogLines::updateLanguage()
{
    for (const auto &line : m_lines)
        line->updateLanguage();
}

void LogLines::stayOnRecord()
{
    m_screen.cancelRedirect();
    m_screen.showHideManageArea();
}

void LogLines::askToDelete(const AttendanceLogPtr &log)
{
    const QString question = LogSentence::deleteQuestion(*log);
    if (question.isEmpty())
        return;
    // The lambda holds its own copy of the pointer, since the answer comes after this call has
    // returned.
    const auto onOk = [this, log] {
        m_screen.dispatch(AttendanceEvent::withLog(AttendanceEvent::DELETE_LOG, log));
        closeQuestion();
    };
    m_question = ConfirmPopUp::make();
    m_question->data = log;
    m_answer = m_question->once({PopupEvent::OK, onOk}, {PopupEvent::CANCEL, [this] { closeQuestion(); }});
    m_question->showMessage(AppConfig::uiMsg("Label180"), question);
}
