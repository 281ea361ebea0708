/*
 * Saves a draft in two steps and tells the caller whether it was stored. DraftSave::start wraps
 * the caller's callback so that it can be dropped, then hands it to a Run, which holds the scan
 * gate and waits for the model's events, first for the logs and then for the store.
 */
#include "mediators/record/DraftSave.h"

#include "framework/Context.h"
#include "models/AttendanceModel.h"
#include "models/TeacherModel.h"
#include "views/screens/main/ScanGate.h"

namespace {

/// One save. Its listeners on the shared bus own it, so it outlives the screen that started it.
class Run : public std::enable_shared_from_this<Run>
{
public:
    Run(AttendanceModel &model, AttendancePtr draft, Subscription gateHold, DraftSave::Done done)
        : m_model(model), m_draft(std::move(draft)), m_gateHold(std::move(gateHold)), m_done(std::move(done))
    {}

    void start(const TeacherPtr &teacher)
    {
        await(AttendanceEvent::GET_ATTENDANCE_LOG_LOCAL_RECORD_DETAILS_DONE, [this, teacher] { store(teacher); });
        if (m_draft->isStaff())
            m_model.getTeacherLogs(m_draft);
        else
            m_model.getChildLogs(m_draft);
    }

private:
    void store(const TeacherPtr &teacher)
    {
        // Whichever answer comes first clears both listeners, so finish runs once.
        await(AttendanceEvent::PROCESS_ATTENDANCE_LOG_ITEM_DONE, [this] { finish(true); });
        await(AttendanceEvent::PROCESS_ATTENDANCE_LOG_ITEM_FAILED, [this] { finish(false); });
        m_model.saveAttendanceLocalData(m_draft, teacher);
    }

    void finish(bool isSaved)
    {
        // The gate opens before the caller is told, so that the callback does not run under this
        // save's hold.
        m_gateHold.cancel();
        m_done(isSaved);
    }

    // A record's load and other saves answer with the same events.
    void await(AttendanceEvent::Type type, std::function<void()> next)
    {
        const auto onAnswer = [self = shared_from_this(), next = std::move(next)](const AttendanceEvent &answer) {
            if (answer.attendance != self->m_draft)
                return;
            // Cleared before next and not after it, because store adds its own listeners to
            // m_answers, which a later clear would remove.
            self->m_answers.clear();
            next();
        };
        m_answers += m_model.eventDispatcher.on(type, onAnswer);
    }

    AttendanceModel &m_model;
    AttendancePtr m_draft;
    Subscription m_gateHold;
    DraftSave::Done m_done;
    Subscriptions m_answers;
};

} // namespace

DraftSave::DraftSave(Context &context, ScanGate &gate)
    : m_attendance(context.get<AttendanceModel>()), m_teachers(context.get<TeacherModel>()), m_gate(gate)
{}

void DraftSave::start(const AttendancePtr &draft, Done done)
{
    if (isUnderWay())
        return;
    // m_answer and tell share this state. dropAnswer ends it, which silences tell but leaves the
    // run to finish.
    auto waiting = std::make_shared<Subscription::State>();
    m_answer = Subscription(waiting);
    const auto tell = [waiting, done = std::move(done)](bool isSaved) {
        if (!waiting->isActive())
            return;
        // Ended before the callback, so that isUnderWay is already false there and another save
        // may start.
        waiting->end();
        done(isSaved);
    };
    std::make_shared<Run>(m_attendance, draft, m_gate.hold(), tell)->start(m_teachers.teacher);
}
