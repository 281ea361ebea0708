/*
 * Plays whole days at a generated centre and compares what was entered with what reached the
 * server. spendDay() restarts the app on a new morning, plans the arrivals, derives the departures
 * from them and passes both to receive(), which repeats visits until they are answered or found in
 * the store. Answers come over the event bus and are gathered in m_answered. Staff have negated
 * ids throughout, so that a single number tells whom a visit, an answer or a plan means.
 */
#include "events/AttendanceEvent.h"
#include "models/vo/Attendance.h"
#include "soak/DoorTeacher.h"
#include "soak/SoakTest.h"

using namespace AttendanceModeType;
using testing::IsEmpty;

/// Everybody arrives and goes home again, while the network fails and the app is restarted. The scale is in days.
class SchoolDay : public SoakTest
{
protected:
    static constexpr int childCount = 300;
    static constexpr int staffCount = 30;

    SchoolDay()
    {
        server.setCentre(withoutPictures(generatedCentre(childCount, staffCount)));
        server.setWefieEnabled(false);
        server.setRecording(false);
        startLoggedIn();
    }

    void spendDay(int dayNumber, QDate day)
    {
        dice.beginStep({dayNumber});
        m_expected.clear();
        // The app is down while the clock jumps, and it starts on whatever network the dice have
        // just chosen.
        stop();
        device.clock->setNow({day, QTime(6, 30)});
        changeNetwork();
        startAndListen();

        const QList<Visit> arrivals = planArrivals();
        const QList<Visit> departures = planDepartures(arrivals);
        receive(arrivals, {dayNumber, 1});
        receive(departures, {dayNumber, 2});

        letUploadFinish();
        QList<StoredLog> logs = server.logs();
        // The server keeps the logs of earlier days, while m_expected starts afresh each morning.
        logs.removeIf([this](const StoredLog &log) { return log.date != today(); });
        EXPECT_THAT(without(m_expected, entriesOf(logs)), IsEmpty()) << "These were saved and are not on the server.";
        EXPECT_THAT(without(entriesOf(logs), m_expected), IsEmpty()) << "These were never entered, or only once.";
        expectStoreAgreesWithServer();
    }

    int m_restarts = 0;

private:
    QString normalTemperature() { return QString("36.%1").arg(dice.between(1, 9)); }

    QList<Visit> planArrivals()
    {
        using enum Visit::Ending;
        QList<Visit> visits;
        for (int index = 0; index < childCount + staffCount; ++index) {
            // Indexes 0 to 299 give the children 100001 to 100300, and 300 to 329 give the staff
            // -501 to -530.
            const int person = index < childCount ? FIRST_CHILD + index : -(FIRST_STAFF + index - childCount);
            if (dice.oneIn(20))
                visits.append({person, ABSENT});
            else
                visits.append({person, PRESENT, normalTemperature(),
                               dice.pick(std::array{NextCard, NextCard, NextCard, BackKey, OkButton, Waiting})});
        }
        return dice.shuffled(visits);
    }

    // Whoever was absent in the morning has nothing to leave. The others keep their ending, and
    // one that ends by waiting always gets a temperature.
    QList<Visit> planDepartures(QList<Visit> visits)
    {
        visits.removeIf([](const Visit &visit) { return visit.mode == ABSENT; });
        for (Visit &visit : visits) {
            visit.mode = GONE_HOME;
            visit.temperature = visit.ending == Visit::Ending::Waiting || dice.oneIn(3) ? normalTemperature() : "";
        }
        return dice.shuffled(visits);
    }

    // Those whose save was not answered come again, unless the tablet shows that it was stored after all.
    void receive(QList<Visit> visits, std::pair<int, int> phase)
    {
        // An answer to somebody's arrival must not count for the departure.
        m_answered.clear();
        for (const Visit &visit : visits)
            m_expected += visit.entries();
        for (int round = 0; !visits.isEmpty(); ++round) {
            // The assertion leaves only receive(); spendDay() still lets the upload finish and
            // compares.
            ASSERT_LT(round, 20) << "This cannot be recorded: " << qPrintable(visits[0].entries().join(", "));
            for (const Visit &visit : visits) {
                // Dice of its own for each visit keep its draws apart from how many the visits
                // before it made.
                dice.beginStep({phase.first, phase.second, round, visit.person});
                receiveOne(visit);
            }
            m_teacher.goHome();
            const QStringList stored = entriesOf(store().logs(QString("date = '%1'").arg(today())));
            visits.removeIf([&](const Visit &visit) {
                return m_answered.contains(visit.person) || stored.contains(visit.entries().first());
            });
        }
    }

    void receiveOne(const Visit &visit)
    {
        if (dice.oneIn(12))
            changeNetwork();
        // Drawn before the save, because confirm() is hurried when a restart follows: the app then
        // gets only a few turns of the event loop, and the stop may come in the middle of the
        // save.
        const bool isRestartDue = dice.oneIn(40);
        if (m_teacher.enter(visit)) {
            isHurried = isRestartDue;
            m_teacher.confirm(visit);
            isHurried = false;
        }
        if (isRestartDue) {
            ++m_restarts;
            stop();
            startAndListen();
        } else if (dice.oneIn(15)) {
            m_teacher.goHome();
            advance(dice.upTo(2min));
        } else {
            // The extra millisecond makes the clock move even when the dice give zero.
            advance(dice.upTo(1500ms) + 1ms);
        }
    }

    // Used for every start, so that m_saves listens to the run that has just begun and replaces
    // the subscription of the one before.
    void startAndListen()
    {
        start();
        m_saves = bus().on(AttendanceEvent::PROCESS_ATTENDANCE_LOG_ITEM_DONE, [this](const AttendanceEvent &answer) {
            const Attendance &draft = *answer.attendance;
            // The same sign as in Visit::person, or staff would never count as answered.
            m_answered.insert(draft.isStaff() ? -draft.teacherId : draft.childId);
        });
    }

    DoorTeacher m_teacher{*this};
    QStringList m_expected;
    QSet<int> m_answered;
    Subscription m_saves;
};

TEST_F(SchoolDay, EverySaveReachesTheServerOnceAndOnTheRightPerson)
{
    // Day 1 is the day after the login, so no visits fall on the login day itself. The first day
    // that fails ends the run.
    const QDate dayOfLogin = device.clock->now().date();
    for (int day = 1; day <= dice.scaled(1) && !HasFailure(); ++day)
        spendDay(day, dayOfLogin.addDays(day));
    std::cout << server.logs().size() << " logs, " << m_restarts << " restarts\n";
}
