/*
 * Follows a departure from its confirmation through the prompt and the camera to the uploaded log,
 * and checks which photo, if any, it carries. The tests reach the camera from the child's own
 * page, from a tile in the class list or from the health check. They then take the photo, break
 * off or let a scan come between. What counts in the end is the departure on the server and a
 * device whose camera has been released.
 */
#include "photos/PhotosTest.h"
#include "support/CameraScenes.h"

#include <QFile>

using namespace testing;

namespace {

class SelfieTest : public PhotosTest
{
protected:
    void enterDeparture()
    {
        scan(CHILD);
        tap("status_gone_home");
    }

    void confirm()
    {
        tap("btnOk");
        // A prompt comes before the camera, so the shutter can only be tapped once this second has
        // passed.
        advance(1s);
    }

    void startQuickCheckOut()
    {
        tap("class14");
        // Holding the tile's icon starts the departure straight from the list, so callers do not
        // tap btnOk.
        hold("tile100035/modeIcon");
    }

    /// Each uploaded departure as "<child id> <its photo>".
    QStringList departures()
    {
        QStringList lines;
        for (const StoredLog &log : uploadedLogs()) {
            // Arrivals are "mode" logs too, with value 1; only value 2 is a departure.
            if (log.action == "mode" && log.value == "2")
                lines.append(QString("%1 %2").arg(log.childId).arg(describe(log.authWithImage)));
        }
        return lines;
    }

    // Asks the device as well as the screens, since a camera could stay in use after its screen
    // has closed.
    bool isAtRest() { return !isShown("cameraScreen") && !isShown("spinner") && !device.cameras->isInUse(); }
};

class SelfieOnEachSystemTest : public SelfieTest, public WithParamInterface<OperatingSystem>
{
};

TEST_P(SelfieOnEachSystemTest, DepartureCarriesTheUprightPhoto)
{
    device.info.system = GetParam();
    startLoggedIn();
    enterDeparture();
    device.cameras->holdUp(portrait());
    confirm();
    screenshot("camera");
    EXPECT_EQ(device.cameras->lastMode.index, CameraMode::FRONT);
    // Replaces the portrait that was held up for the screenshot. It must happen before the
    // shutter, or the photo would not have the red quarter that describe() looks for.
    device.cameras->holdUp(markedPicture({300, 400}));
    settle();
    tap("shutter");
    EXPECT_THAT(textsIn(), Contains(AppConfig::sysMsg("Text28")));
    advance(3s);
    EXPECT_TRUE(isAtRest());
    EXPECT_THAT(departures(), ElementsAre("100035 480x640 upright"));
}

INSTANTIATE_TEST_SUITE_P(BothSystems, SelfieOnEachSystemTest, Values(OperatingSystem::Android, OperatingSystem::IOS));

TEST_F(SelfieTest, EveryEndWithoutAPhotoLeavesTheDepartureToBeConfirmedAgain)
{
    // Each call confirms the same departure again, so it also proves that the end before it left
    // the departure open.
    const auto confirmAnd = [this](const std::function<void()> &end) {
        confirm();
        end();
        settle();
        EXPECT_TRUE(isAtRest());
        EXPECT_EQ(page(), "childSummary 100035");
    };
    startLoggedIn();
    enterDeparture();
    confirmAnd([this] { tap("cameraCancel"); });
    confirmAnd([this] { pressBack(); });
    confirmAnd([this] { device.cameras->unplug(); });
    // Nothing has to be done here: the camera is still unplugged from the step before, so the
    // attempt ends by itself.
    confirmAnd([] {});

    device.cameras->isAbsent = false;
    // From here the camera exists again but its permission is missing and refused, which ends the
    // attempt without any tap.
    device.permissions->missing = {Permission::Camera};
    device.permissions->isRefusing = true;
    confirmAnd([] {});

    device.permissions->isRefusing = false;
    device.cameras->holdUp(markedPicture({300, 400}));
    confirm();
    tap("shutter");
    // One single entry shows that none of the failed attempts saved a departure of its own.
    EXPECT_THAT(departures(), ElementsAre("100035 480x640 upright"));
}

TEST_F(SelfieTest, IosSaysWhyItsCameraIsNotAuthorised)
{
    using enum CameraAuthorisation;
    // Contains compares whole texts, so "denied" and "Error: denied" are different outcomes. The
    // last two states give the plain "denied" while the permission is being refused.
    const std::pair<CameraAuthorisation, const char *> refusals[] = {{Denied, "Error: denied"},
                                                                     {Restricted, "Error: restricted"},
                                                                     {Unknown, "Error: unknown"},
                                                                     {NotDetermined, "denied"},
                                                                     {ShouldExplain, "denied"}};
    device.info.system = OperatingSystem::IOS;
    device.permissions->isRefusing = true;
    startLoggedIn();
    enterDeparture();
    for (const auto &[status, message] : refusals) {
        device.permissions->authorisation = status;
        confirm();
        EXPECT_THAT(textsIn(), Contains(message));
        EXPECT_TRUE(isAtRest());
        advance(3s);
    }
}

TEST_F(SelfieTest, FileThatIsNoPictureIsReportedAndThePhotoAskedForAgain)
{
    // Opening the file for writing creates it and nothing is written, so it has a picture's name
    // but no picture in it.
    QFile broken(fileToChoose("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    markedPicture({600, 400}).save(fileToChoose("mum.jpg"));
    // With this flag set the photo is chosen from files, which is why entries are tapped below
    // instead of the shutter.
    device.info.isDebugger = true;
    startLoggedIn();
    enterDeparture();
    confirm();
    tap("entrybroken.jpg");
    EXPECT_THAT(textsIn(), Contains("onIOCameraError"));
    advance(1s);
    // The chooser is back without a second confirm(). The 600x400 file keeps its size.
    tap("entrymum.jpg");
    EXPECT_THAT(departures(), ElementsAre("100035 600x400 upright"));
}

class OvertakenSelfieTest : public SelfieTest, public WithParamInterface<std::chrono::milliseconds>
{
};

TEST_P(OvertakenSelfieTest, ScanEndsItAndTheDepartureIsSavedWithoutAPhoto)
{
    startLoggedIn();
    enterDeparture();
    tap("btnOk");
    advance(GetParam());
    scan(NEXT_CHILD);
    advance(5s);
    EXPECT_TRUE(isAtRest());
    EXPECT_EQ(page(), "childSummary 100036");
    EXPECT_THAT(departures(), ElementsAre("100035 none"));
}

// 500 ms falls in the prompt, before the camera opens; after 2 s the camera is open.
INSTANTIATE_TEST_SUITE_P(DuringPromptAndCamera, OvertakenSelfieTest, Values(500ms, 2s));

TEST_F(SelfieTest, ScanAfterTheShutterWaitsUntilThePhotoIsWithItsOwnDeparture)
{
    startLoggedIn();
    startQuickCheckOut();
    advance(1s);
    tap("shutter");
    // The photo has been triggered but not yet saved. The scan must neither discard it nor let it
    // end up with the next child, so the expected log pairs it with 100035.
    scan(NEXT_CHILD);
    advance(3s);
    EXPECT_TRUE(isAtRest());
    EXPECT_EQ(page(), "childSummary 100036");
    EXPECT_THAT(departures(), ElementsAre("100035 480x640 upright"));
}

TEST_F(SelfieTest, UnknownCardAndASlowParentDoNotEndIt)
{
    startLoggedIn();
    enterDeparture();
    confirm();
    scan(999999);
    // Long enough for a slow parent, yet the camera must still be open for the shutter.
    advance(28s);
    tap("shutter");
    EXPECT_THAT(departures(), ElementsAre("100035 480x640 upright"));
}

TEST_F(SelfieTest, LeavingTheListDuringThePromptOpensNoCamera)
{
    startLoggedIn();
    startQuickCheckOut();
    // Comes while the prompt still shows. The 2 s that follow go past the moment at which the
    // camera would have opened.
    pressBack();
    advance(2s);
    EXPECT_TRUE(isAtRest());
    EXPECT_EQ(page(), "home");
    EXPECT_THAT(departures(), IsEmpty());
}

TEST_F(SelfieTest, DepartureConfirmedOnTheHealthCheckTakesItsPhotoThere)
{
    startLoggedIn();
    enterDeparture();
    tap("btnVisualCheck");
    // Without a pending departure this tap leads to the list. Here the page has to stay, so that
    // the departure can be confirmed on it.
    tap("classPicture");
    EXPECT_EQ(page(), "visualCheckPage 100035");
    confirm();
    tap("shutter");
    EXPECT_THAT(departures(), ElementsAre("100035 480x640 upright"));
}

} // namespace
