#include "models/AttendanceModel.h"
#include "soak/Monkey.h"
#include "soak/SlowDisk.h"
#include "soak/SoakTest.h"
#include "soak/Witness.h"
#include "views/screens/MainScreen.h"

#include <QMetaObject>

using testing::IsEmpty;

/// Random taps, long presses, cards, readings, back keys and waits, some of them faster than the app can follow.
///
/// A hurried deed gives the app only a few turns of the event loop, while the store, the decoders and the server answer
/// on threads of their own. So two runs of one seed may differ in what the app has done by the time of a deed, and with
/// it in what the monkey finds on the screen. Everything else is decided in a fixed order: each round and each deed
/// draws from dice of its own, so that the runs of a seed go on doing the same deeds after such a difference.
class RandomUse : public SoakTest, public testing::WithParamInterface<OperatingSystem>
{
protected:
    static constexpr int childCount = 12;

    RandomUse()
    {
        device.info.system = GetParam();
        device.bluetooth->putInRange(FakeThermometer::blue());
        device.bluetooth->putInRange(FakeThermometer::pink());
        server.setCentre(generatedCentre(childCount, 3, 4));
        server.setFaceCandidate(FIRST_CHILD, 95);
        server.setRecording(false);
        startLoggedIn();
        attend();
    }

    void playRound(int round)
    {
        m_round = round;
        dice.beginStep({round});
        if (dice.oneIn(25))
            changeNetwork();
        if (dice.oneIn(300))
            beginNextDay();

        if (dice.oneIn(3))
            actInAHurry();
        else
            act("");
        settle();
        witness.look();

        expectNothingStuck();
        witness.checkNewLogs();
        if (std::exchange(m_hasExited, false))
            startAgain();
    }

    void TearDown() override
    {
        if (HasFailure())
            std::cout << "The run ended with:\n" << qPrintable(m_diary.join('\n')) << '\n';
    }

    Witness witness{*this};
    QSet<QString> pagesSeen;

private:
    void act(const QString &manner, int deed = 0)
    {
        dice.beginStep({m_round, deed});
        note(manner + m_monkey.act());
        witness.look();
    }

    // The plan is made first, since what happens during a deed may ask the dice more or less often.
    void actInAHurry()
    {
        enum class Disk { AsBefore, Quick, Slow };
        QList<Disk> plan(dice.between(2, 8));
        for (Disk &disk : plan)
            disk = !dice.oneIn(2) ? Disk::AsBefore : dice.oneIn(3) ? Disk::Quick : Disk::Slow;

        isHurried = true;
        std::unique_ptr<SlowDisk> slowDisk;
        for (int deed = 0; deed < plan.size(); ++deed) {
            if (plan[deed] != Disk::AsBefore)
                slowDisk = plan[deed] == Disk::Slow ? std::make_unique<SlowDisk>() : nullptr;
            act(slowDisk ? "hurried, slow disk: " : "hurried: ", deed);
        }
        isHurried = false;
    }

    void attend()
    {
        witness.attend();
        m_exit = platform().lifecycle.exitRequested.add([this] { m_hasExited = true; });
    }

    void startAgain()
    {
        note("restart");
        restart();
        attend();
    }

    // With or without a restart, since a tablet may be left on overnight.
    void beginNextDay()
    {
        note("next day");
        device.clock->setNow(device.clock->now().addDays(1));
        server.setWefieEnabled(dice.oneIn(2));
        if (dice.oneIn(2))
            startAgain();
    }

    void expectNothingStuck()
    {
        // A selfie takes three seconds to read. The run goes on into some of those.
        if (isHoldingBackCards() && dice.oneIn(2))
            return;
        if (isHoldingBackCards())
            advance(3s);
        EXPECT_FALSE(isShown("spinner") && server.stalledCount() == 0 && !isWaitingForSelfie())
            << "The busy indicator shows, and nothing is waited for.";
        // A card waits for the lists, and they may wait for a request that the server holds.
        const bool waitsForHeldLists = model<AttendanceModel>().isLoadingLists && server.stalledCount() > 0;
        EXPECT_FALSE(isHoldingBackCards() && !waitsForHeldLists);
    }

    void note(const QString &deed)
    {
        constexpr int diaryLength = 40;
        const QString page = mainScreen() ? mainScreen()->activeScreen()->metaObject()->className() : "";
        pagesSeen.insert(page);
        m_diary.append(QString("%1 -> %2 %3").arg(deed, page, textOf("personName")));
        if (m_diary.size() > diaryLength)
            m_diary.removeFirst();
    }

    Monkey m_monkey{*this, witness, childCount};
    QStringList m_diary;
    int m_round = 0;
    Subscription m_exit;
    bool m_hasExited = false;
};

TEST_P(RandomUse, NothingSticksAndNoLogIsLostOrOnTheWrongPerson)
{
    for (int round = 0; round < dice.scaled(700); ++round) {
        playRound(round);
        ASSERT_FALSE(HasFailure()) << "In round " << round;
    }
    EXPECT_THAT(pagesSeen, testing::IsSupersetOf({"LevelClassScreen", "ChildrenListsScreen", "ChildSummaryScreen",
                                                  "VisualCheckScreen", "RemarksScreen"}));

    // The monkey may have left the app anywhere, with any window open.
    restart();
    letUploadFinish();
    EXPECT_THAT(without(fingerprintsOf(witness.keptLogs()), fingerprintsOf(server.logs())), IsEmpty());
    EXPECT_THAT(fingerprintsOf(store().pendingLogs()), IsEmpty());
    std::cout << witness.logCount() << " logs\n";
}

INSTANTIATE_TEST_SUITE_P(On, RandomUse, testing::Values(OperatingSystem::Android, OperatingSystem::IOS),
                         [](const auto &run) { return run.param == OperatingSystem::IOS ? "IOS" : "Android"; });
