/*
 * Drives the health check page as staff would: open it by card or from the list, tick findings,
 * photograph some and leave by one of several ways. The tests then compare the page reached with
 * what was uploaded. A check saved in one round comes back ticked when it is opened again, so the
 * later steps of a test often depend on the earlier ones. Failed saves, scans at awkward moments,
 * file choosing and spoken answers are covered as well.
 */
#include "events/AppEvent.h"
#include "models/AttendanceModel.h"
#include "photos/PhotosTest.h"
#include "views/screens/MainScreen.h"
#include "views/screens/VisualCheckScreen.h"

using namespace testing;

namespace {

// A check with one finding, in the form uploaded() gives it: the person, the action, then a JSON
// list pairing each item's code with its title.
constexpr auto cough = R"(100035 visualcheck [{"VC2":"Cough"}])";

class VisualCheckTest : public PhotosTest
{
protected:
    void openCheck(int childId = CHILD)
    {
        scan(childId);
        tap("btnVisualCheck");
    }

    void openCheckFromList(int classId, int personId)
    {
        tap(QString("class%1").arg(classId));
        tap(QString("tile%1/visualCheckIcon").arg(personId));
    }

    bool isTicked(const QString &item) { return symbolsIn(item).contains("Checked"); }

    // The item must be ticked already and be of a kind that takes photos, or it has no photo
    // button. Taking another photo of the same item replaces the first.
    void photograph(const QString &item)
    {
        tap(item + "/photoButton");
        tap("shutter");
    }
};

TEST_F(VisualCheckTest, FindingsAndTheirPhotosAreSavedInListOrderAndComeBackTicked)
{
    startLoggedIn();
    openCheck();
    EXPECT_EQ(device.sound->played.last(), "Symptoms_update");
    EXPECT_FALSE(isShown("itemVC1") || isShown("itemVC6") || isShown("itemVC8"));
    screenshot("check-empty");

    // Ticked from the bottom up, so that the saved order can only come from the list and not from
    // the taps.
    for (const auto *item : {"itemVC11", "itemVC10", "itemVC5", "itemVC2"})
        tap(item);
    // The first of these is ticked and still has no button, so a tick alone does not bring one.
    EXPECT_FALSE(isShown("itemVC2/photoButton") || isShown("itemVC13/photoButton"));
    photograph("itemVC10");
    photograph("itemVC11");
    photograph("itemVC5");
    // By default mirrored() flips top to bottom, which moves the red quarter to the bottom left.
    // The second photo of this item therefore reads as "turned" and can be told from the first.
    device.cameras->holdUp(markedPicture({300, 400}).mirrored());
    photograph("itemVC10");
    // Unticking throws the item's photo away, and ticking it again does not bring the photo back.
    tap("itemVC11");
    tap("itemVC11");
    EXPECT_EQ(describe(pictureIn("itemVC11/itemPhoto")), "none");
    screenshot("check-ticked");

    tap("btnOk");
    EXPECT_EQ(page(), "childSummary 100035");
    EXPECT_THAT(device.sound->stopped, Contains("Symptoms_update"));
    advance(3s);
    EXPECT_EQ(page(), "home");

    const QList<StoredLog> logs = uploadedLogs();
    ASSERT_EQ(logs.size(), 1);
    EXPECT_EQ(logs[0].value,
              R"([{"VC2":"Cough"},{"VC5":"Rash"},{"VC10":"Blisters or mouth ulcers"},{"VC11":"Cuts or bruises"}])");
    const QStringList photos = logs[0].visualCheckImages.split(AttendanceLog::PHOTO_SEPARATOR);
    // Four findings but two photos: VC2 takes none and VC11 lost its own. The photos follow the
    // list order too, so VC5 comes first and then the retaken, flipped one of VC10.
    ASSERT_EQ(photos.size(), 2);
    EXPECT_EQ(describe(photos[0]), "480x640 upright");
    EXPECT_EQ(describe(photos[1]), "480x640 turned");

    openCheck();
    EXPECT_TRUE(isTicked("itemVC2") && isShown("itemVC5/photoButton"));
    EXPECT_FALSE(isTicked("itemVC3"));
}

TEST_F(VisualCheckTest, EachWayOutSavesOrNotAndLeadsWhereItSays)
{
    const struct
    {
        std::function<void()> leave;
        const char *page;
        // The log expected from this round alone, since uploaded() leaves out what earlier rounds
        // have reported.
        QStringList saved;
    } ways[] = {
        {[this] { tap("btnCancel"); }, "childSummary 100035", {}},
        {[this] { pressBack(); }, "childSummary 100035", {}},
        {[this] { tap("personName"); }, "childSummary 100035", {cough}},
        {[this] { tap("classPicture"); }, "list", {cough}},
        {[this] { tap("headerLogo"); }, "home", {cough}},
        {[this] { scan(NEXT_CHILD); }, "childSummary 100036", {cough}},
    };
    startLoggedIn();
    for (const auto &way : ways) {
        SCOPED_TRACE(&way - ways);
        openCheck();
        // The first round that saves is the third, so from the fourth on the item comes back
        // ticked. Tapping it then would untick it and save an empty check.
        if (!isTicked("itemVC2"))
            tap("itemVC2");
        way.leave();
        advance(5s);
        EXPECT_EQ(page(), way.page);
        EXPECT_EQ(uploaded(), way.saved);
    }
}

TEST_F(VisualCheckTest, LeavingWithNothingTickedRecordsACleanCheckOnlyOnceButOkAlwaysDoes)
{
    server.addLog({.childId = CHILD, .action = "visualcheck", .value = R"([{"VC2":"Cough"}])"});
    startLoggedIn();
    openCheck();
    // The cough from the server is ticked on opening, so this tap clears it. Leaving then records
    // the change to an empty check.
    tap("itemVC2");
    tap("personPicture");
    EXPECT_THAT(uploaded(), ElementsAre("100035 visualcheck"));

    openCheck();
    // The last check is already empty, so leaving adds nothing, whereas btnOk below records
    // another one.
    tap("headerLogo");
    EXPECT_THAT(uploaded(), IsEmpty());

    openCheck();
    tap("btnOk");
    EXPECT_THAT(uploaded(), ElementsAre("100035 visualcheck"));
}

TEST_F(VisualCheckTest, OpenedFromTheListItCancelsToTheListAndLeadsToItsOwnChildsPersons)
{
    startLoggedIn();
    // Visiting the first child beforehand leaves a record that could wrongly be shown again once
    // the second child's check is closed.
    scan(CHILD);
    tap("headerLogo");
    openCheckFromList(14, NEXT_CHILD);
    tap("btnCancel");
    EXPECT_EQ(page(), "list");

    tap("tile100036/visualCheckIcon");
    // From the same list the back key leads to the child's summary, where btnCancel returned to
    // the list.
    pressBack();
    EXPECT_EQ(page(), "childSummary 100036");
    tap("status_gone_home");
    // The persons offered must belong to the child whose tile was tapped, not to the one scanned
    // earlier.
    EXPECT_TRUE(isShown("authorised Anita Chua (Mother)"));
    EXPECT_FALSE(isShown("authorised Nadia Lee (Mother)"));
}

TEST_F(VisualCheckTest, StaffMembersCheckIsSavedUnderTheStaffId)
{
    server.addLog({.staffId = 502, .action = "mode", .value = "1"});
    startLoggedIn();
    // Staff members are found under class 0 of the list.
    openCheckFromList(0, 502);
    EXPECT_EQ(textOf("personName"), "Daniel Reyes");
    tap("btnOk");
    EXPECT_THAT(uploaded(), ElementsAre("-502 visualcheck"));
}

TEST_F(VisualCheckTest, LanguageChangeRelabelsTheRowsButKeepsTicksAndTitles)
{
    startLoggedIn();
    openCheck();
    tap("itemVC2");
    mainScreen().dispatch(AppEvent::CHANGE_LANGUAGE, AppConfig::CHINESE_LANGUAGE);
    settle();
    EXPECT_EQ(textOf("itemVC2"), "咳嗽");
    tap("btnOk");
    // Only the label on the row is translated; the log still carries the English title.
    EXPECT_THAT(uploaded(), ElementsAre(cough));
}

TEST_F(VisualCheckTest, FailedSaveKeepsTheTicksWithTheirChildEvenWhenAScanAskedForIt)
{
    startLoggedIn();
    openCheck();
    tap("itemVC2");
    setStoreFull(true);
    // The scan asks the page to save first. As that fails, the page stays with the first child,
    // and the ticks cannot pass to the next one.
    scan(NEXT_CHILD);
    EXPECT_THAT(textsIn(), Contains("Insert Error"));
    EXPECT_EQ(page(), "visualCheckPage 100035");

    setStoreFull(false);
    advance(3s);
    tap("btnOk");
    EXPECT_EQ(page(), "childSummary 100035");
    EXPECT_THAT(uploaded(), ElementsAre(cough));
}

TEST_F(VisualCheckTest, CameraLeftWithoutAPhotoKeepsTheOldOneAndAScanClosesIt)
{
    startLoggedIn();
    openCheck();
    tap("itemVC5");
    photograph("itemVC5");
    tap("itemVC5/photoButton");
    pressBack();
    EXPECT_EQ(describe(pictureIn("itemVC5/itemPhoto")), "480x640 upright");

    tap("itemVC5/photoButton");
    // One scan has to do three things here: close the camera, save the check with its earlier
    // photo and move on to the next child.
    scan(NEXT_CHILD);
    EXPECT_FALSE(isShown("cameraScreen") || device.cameras->isInUse());
    EXPECT_EQ(page(), "childSummary 100036");
    EXPECT_THAT(uploaded(), ElementsAre(R"(100035 visualcheck [{"VC5":"Rash"}])"));
}

TEST_F(VisualCheckTest, IosPhotoComesFromTheFrontCameraAndEndsUpright)
{
    device.info.system = OperatingSystem::IOS;
    // The user has not been asked yet and nothing refuses, so the photo must still come about from
    // this state.
    device.permissions->authorisation = CameraAuthorisation::NotDetermined;
    startLoggedIn();
    openCheck();
    tap("itemVC5");
    photograph("itemVC5");
    EXPECT_EQ(device.cameras->lastMode.index, CameraMode::FRONT);
    EXPECT_EQ(describe(pictureIn("itemVC5/itemPhoto")), "480x640 upright");
}

class ChosenFileTest : public VisualCheckTest, public WithParamInterface<OperatingSystem>
{
};

TEST_P(ChosenFileTest, IsReducedButNeverEnlargedOrTurned)
{
    const std::pair<QSize, const char *> sizes[] = {
        {{2000, 1500}, "640x480 upright"}, {{641, 300}, "640x299 upright"}, {{500, 300}, "500x300 upright"}};
    device.info.system = GetParam();
    device.info.isDebugger = true;
    // Choosing a file has to work even though the camera permission is missing and refused.
    device.permissions->missing = {Permission::Camera};
    device.permissions->isRefusing = true;
    startLoggedIn();
    openCheck();
    tap("itemVC5");
    for (const auto &[size, expected] : sizes) {
        // Each round overwrites the same file, so a picture remembered from the round before would
        // show up as a wrong size.
        markedPicture(size).save(fileToChoose("rash.jpg"));
        tap("itemVC5/photoButton");
        screenshot("chooser");
        // Goes up one folder and back down, so that moving between folders is tested too.
        tap("entry..");
        tap("entrydocuments");
        tap("entryrash.jpg");
        EXPECT_EQ(describe(pictureIn("itemVC5/itemPhoto")), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSystems, ChosenFileTest, Values(OperatingSystem::Android, OperatingSystem::IOS));

TEST_F(VisualCheckTest, HandedOverReadingOutlastsAFailedSaveThatTheChildsOwnCardAskedFor)
{
    startLoggedIn();
    scan(CHILD);
    type("36.6");
    tap("btnVisualCheck");
    setStoreFull(true);
    // The child's own card asks for a save, which the full store refuses. The reading typed before
    // the check must survive that and be back on the summary after btnCancel.
    scan(CHILD);
    tap("btnCancel");
    EXPECT_EQ(textOf("temperatureReading"), "36.6");
}

TEST_F(VisualCheckTest, SpokenAnswerIsScoredOrItsFailureShown)
{
    startLoggedIn();
    openCheck();
    // Casting to a reference throws if another screen is active, so the test cannot go on with the
    // wrong one.
    auto &check = dynamic_cast<VisualCheckScreen &>(*mainScreen().activeScreen());
    const auto speak = [&] {
        check.dispatch(AttendanceEvent::withVars(AttendanceEvent::PROCESS_AUDIO_API, {.audio = "RIFF"}));
        settle();
    };
    speak();
    EXPECT_EQ(check.audioAccuracy(), 92.5);

    // Makes just the next speech request fail, after the one above has been scored.
    server.failNext(CentreServer::Fault::Refuse, 1, "speech");
    speak();
    EXPECT_EQ(textOf("alertBar"), CentreServer::refusalReason);
}

} // namespace
