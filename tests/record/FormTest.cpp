/*
 * Works the record screen as a teacher does: a test opens the app, scans a child, types or taps,
 * moves the test clock on, and then reads the screen's lines or the logs that the server received.
 * A normal reading saves itself after two seconds, while a fever waits for a tap. Many tests
 * therefore let time pass to tell a saved record from a draft.
 */
#include "record/RecordTest.h"

#include "models/AttendanceModel.h"

#include <QColor>
#include <QQuickItem>

using Form = RecordTest;

TEST_F(Form, AReadingIsColouredAndAnsweredByItsBand)
{
    // Colours and sounds change at different readings: 35.9 is already black but is still to be
    // taken again, and 37.3 is already orange but only beeps.
    const struct
    {
        const char *reading, *color, *sound;
    } cases[] = {
        {"35.4", "#ff0000", "TakeAgain"},
        {"35.5", "#ff4500", "TakeAgain"},
        {"35.8", "#ff4500", "TakeAgain"},
        {"35.9", "#000000", "TakeAgain"},
        {"36.0", "#000000", "beep"},
        {"37.2", "#000000", "beep"},
        {"37.3", "#ff4500", "beep"},
        {"37.4", "#ff4500", "TemperatureHigh"},
        {"37.5", "#ff4500", "TemperatureHigh"},
        {"37.6", "#ff0000", "TemperatureHigh"},
    };
    open();
    scan(100038);
    // Each reading replaces the one before it on the same open record, so 37.6 is the one left for
    // the checks below.
    for (const auto &expected : cases) {
        type(expected.reading);
        EXPECT_EQ(textOf("temperatureReading"), expected.reading);
        EXPECT_EQ(find("temperatureReading")->property("color"), QColor(expected.color)) << expected.reading;
        EXPECT_EQ(device.sound->played.last(), expected.sound) << expected.reading;
    }
    screenshot("fever");

    advance(10s);
    EXPECT_EQ(lines(), QStringList()) << "a fever waits for the teacher";
    tap("btnOk");
    EXPECT_EQ(symbolsIn("modeSmiley"), QStringList("Smiley_Sick_up"));
}

TEST_F(Form, TheWheelsDialATemperatureAndGiveWayToAReading)
{
    open();
    scan(charlotte);
    EXPECT_EQ(textOf("picker"), AppConfig::uiMsg("Label175"));
    tap("btnTemperature");
    // Opening the wheels is enough to make the record ready to confirm; closing them without a
    // reading takes that back.
    EXPECT_TRUE(isEnabled("btnOk") && isShown("btnRemarks") && isShown("btnVisualCheck"));
    tap("btnTemperature");
    EXPECT_FALSE(isEnabled("btnOk") || isShown("btnRemarks") || isShown("btnVisualCheck"));

    tap("btnTemperature");
    type("36.9");
    EXPECT_FALSE(isShown("degreesWheel"));
    EXPECT_EQ(textOf("temperatureReading"), "36.9");

    // Opening the wheels to correct the reading stops its step.
    tap("btnTemperature");
    // Longer than the two seconds after which 36.9 would have saved itself.
    advance(5s);
    screenshot("wheels");
    tap("degreesWheel/value37");
    tap("tenthsWheel/value4");
    tap("btnOk");
    EXPECT_EQ(uploaded(), QStringList({"100037 mode 1", "100037 tempcheck 37.4"}));
}

TEST_F(Form, AbsenceDropsTheTemperatureAndThePersonAndAReadingUndoesIt)
{
    open();
    scan(ava);
    tap("authorised Nadia Lee (Mother)");
    type("36.6");
    tap("status_absent");
    advance(5s);
    EXPECT_FALSE(isShown("temperatureRow") || isShown("picker") || isShown("btnRemarks"));
    screenshot("absent");
    tap("btnOk");
    EXPECT_EQ(lines(), QStringList("08:00 Status: Absent (Hannah Lim)"));

    scan(benjamin);
    tap("status_absent");
    type("36.7");
    EXPECT_EQ(uploaded(), QStringList({"100035 mode 0", "100036 mode 1", "100036 tempcheck 36.7"}));
}

TEST_F(Form, ASecondTapUnpicksAPerson)
{
    open();
    scan(ava);
    tap("authorised Nadia Lee (Mother)");
    tap("authorised Andrew Lee (Father)");
    tap("authorised Andrew Lee (Father)");
    type("36.6");
    ASSERT_EQ(uploaded().size(), 2);
    // 0 stands for nobody: unpicking Andrew does not bring back Nadia, who was picked before him.
    EXPECT_EQ(server.logs().first().authWithId, 0);
}

TEST_F(Form, CancelTheSmileyPagingAndIdlenessSaveNothing)
{
    open();
    for (const char *way : {"btnCancel", "modeSmiley", "previousDay"}) {
        scan(ava);
        type("36.6");
        tap(way);
        // Long enough for the reading to save itself if leaving the record had not stopped that.
        advance(5s);
    }
    scan(ava);
    type("38.0");
    advance(29s);
    // Any touch starts the 30 seconds anew: the record is still there 29 seconds after this tap,
    // 58 after the reading, and goes one second later.
    tap("personName");
    advance(29s);
    EXPECT_TRUE(isShown("recordScreen"));
    advance(1s);
    EXPECT_TRUE(isShown("levelClassScreen"));
    EXPECT_EQ(uploaded(), QStringList());
}

TEST_F(Form, LeavingByTheClassPictureOrTheLogoSavesFirst)
{
    open();
    scan(ava);
    // A fever does not save itself, so the log can only come from leaving by the class picture.
    type("38.0");
    tap("classPicture");
    EXPECT_EQ(symbolsIn("tile100035/modeIcon"), QStringList("Smiley_Sick_up"));

    tap("tile100036/photo");
    tap("status_absent");
    tap("headerLogo");
    EXPECT_TRUE(isShown("levelClassScreen"));
    EXPECT_EQ(uploaded(), QStringList({"100035 mode 1", "100035 tempcheck 38", "100036 mode 0"}));
}

TEST_F(Form, TheDraftComesBackFromTheRemarks)
{
    open();
    scan(ava);
    tap("authorised Nadia Lee (Mother)");
    type("36.6");
    tap("btnRemarks");
    pressBack();
    // The trip to the remarks has stopped the automatic save, so the draft is still open and needs
    // the tap on btnOk.
    advance(5s);
    EXPECT_EQ(textOf("temperatureReading"), "36.6");
    tap("btnOk");
    EXPECT_EQ(lines().filter("Nadia Lee").size(), 1);
}

TEST_F(Form, AListAnswerBringsNewLinesAndLeavesTheDraftAndItsStep)
{
    open();
    scan(ava);
    tap("authorised Nadia Lee (Mother)");
    type("36.6");
    advance(1s);
    server.addLog({.childId = ava, .action = "remarks", .value = "Comes by bus"});
    loadLists();
    // The one line is the remark from the server; the draft is not saved yet.
    EXPECT_EQ(lines().size(), 1);
    // Completes the two seconds begun before the lists came. Had their answer started the wait
    // again, the reading would not be saved yet.
    advance(1s);
    EXPECT_EQ(lines().filter("36.6").size(), 1);
    EXPECT_EQ(lines().filter("Nadia Lee").size(), 1);
}

TEST_F(Form, ASelfieGoesOnlyWithTheDepartureItWasTakenFor)
{
    // Plays the answer of a selfie camera at a moment when no selfie was taken.
    const auto deliverStrayPhoto = [this] {
        model<AttendanceModel>().wefieImageStr = "stray";
        bus().dispatch(AttendanceEvent::UPDATE_WEFIE_DATA);
        bus().dispatch(AttendanceEvent::UPDATE_ATTENDANCE_MODE);
        settle();
    };
    server.setWefieEnabled(true);
    arriveElsewhere(ava);
    arriveElsewhere(benjamin);
    open();
    switchMode();
    scan(ava);
    tap("btnOk");
    advance(1s);

    // Ava's departure was confirmed but her selfie never taken; with the next card hers goes
    // without a picture.
    scan(benjamin);
    deliverStrayPhoto();
    tap("btnOk");
    deliverStrayPhoto();
    // His arrival alone: neither stray photo, before or after the tap, may complete his departure.
    EXPECT_EQ(lines().size(), 1);

    // Parents take their time in front of the camera.
    advance(40s);
    takeSelfie();
    // Skips the two arrivals recorded elsewhere.
    ASSERT_EQ(uploaded().mid(2), QStringList({"100035 mode 2", "100036 mode 2"}));
    EXPECT_EQ(server.logs()[2].authWithImage, "");
    // More than 20 characters rules out "stray", which has five.
    EXPECT_GT(server.logs()[3].authWithImage.size(), 20);
}

TEST_F(Form, ATapThatEndsDuringTheAutomaticSaveDoesNotSaveTheReadingTwice)
{
    open();
    scan(ava);
    type("36.6");
    press("btnRemarks");
    // The automatic save falls due while the button is still held down, so the release reaches a
    // record that is already saved.
    device.clock->advance(2s);
    release();
    advance(1s);
    // Opening another record gives any draft left of Ava's the chance to be saved a second time.
    scan(benjamin);
    EXPECT_EQ(uploaded(), QStringList({"100035 mode 1", "100035 tempcheck 36.6"}));
}
