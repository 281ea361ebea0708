#include "soak/Witness.h"
#include "core/MyConstants.h"
#include "events/AttendanceEvent.h"
#include "platform/KeyValueStore.h"
#include "soak/SlowDisk.h"
#include "soak/SoakTest.h"
#include "support/CameraScenes.h"

using testing::Contains;

/// The witness of random use must see what the app does, or a failure of the soak says nothing about the app.
class WitnessOfRandomUse : public SoakTest
{
protected:
    WitnessOfRandomUse()
    {
        server.setCentre(generatedCentre(12, 3, 4));
        server.setFaceCandidate(FIRST_CHILD, 95);
        KeyValueStore(device.folders.storage).setValue(MyConstants::SCANNER_STATE_SO, "state", "face");
        startLoggedIn();
        witness.attend();
    }

    Witness witness{*this};
};

// The card came after the face had been sent, so the search's late answer names nobody: the reading typed after the
// card is that card's child's.
TEST_F(WitnessOfRandomUse, FaceAnswerThatACardOvertookNamesNobody)
{
    server.failNext(CentreServer::Fault::Stall, 1, "searchfacebase64");
    tap("btnCamera");
    device.cameras->holdUp(portrait());
    settle();
    ASSERT_EQ(server.stalledCount(), 1);
    device.cameras->takeAway();
    {
        // The card's look-up is still under way when the answer and the reading come.
        const SlowDisk slowDisk;
        isHurried = true;
        type("100008");
        bool isAnswered = false;
        const Subscription answer = bus().on(AttendanceEvent::SEND_FACE_DONE, [&] { isAnswered = true; });
        server.releaseStalled();
        ASSERT_TRUE(pumpUntil([&] { return isAnswered; }));
        type("37.3");
        type("100002");
        isHurried = false;
    }
    settle();
    witness.checkNewLogs();

    EXPECT_THAT(entriesOf(store().logs()), Contains(QString("100008 tempcheck 37.3")));
}

// A logout keeps only the logs that wait for the server. The next login brings the others back from there.
TEST_F(WitnessOfRandomUse, LogsThatTheLogoutTookAndTheServerBroughtBackWereSaved)
{
    type("100010");
    type("36.6");
    witness.look();
    tap("btnOk");
    advance(3s);
    ASSERT_TRUE(isShown("levelClassScreen"));
    tap("headerTeacher");
    ASSERT_EQ(server.logs().size(), 2);
    tap("menuLogout");
    witness.checkNewLogs();

    logIn();
    witness.checkNewLogs();
    EXPECT_THAT(entriesOf(store().logs()), Contains(QString("100010 tempcheck 36.6")));
}
