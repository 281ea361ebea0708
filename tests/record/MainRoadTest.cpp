#include "record/RecordTest.h"

#include "database/DBConnection.h"
#include "events/AppEvent.h"
#include "events/AttendanceEvent.h"
#include "models/AttendanceModel.h"
#include "models/ClassModel.h"

#include <QQuickWindow>
#include <QtTest/qtestkeyboard.h>

using MainRoad = RecordTest;

TEST_F(MainRoad, CardAndTemperatureAreSavedAfterTwoSecondsAndUploaded)
{
    open();
    scan(ava);
    EXPECT_EQ(shownName(), "Ava Lee");
    EXPECT_FALSE(isEnabled("btnOk"));
    screenshot("arrival");

    tap("authorised Andrew Lee (Father)");
    type("36.6");
    advance(1999ms);
    EXPECT_EQ(textOf("temperatureReading"), "36.6");
    EXPECT_EQ(lines(), QStringList());
    screenshot("reading");

    advance(1ms);
    EXPECT_FALSE(isShown("form"));
    screenshot("saved");
    EXPECT_EQ(lines(), QStringList({"08:00 Temperature: 36.6 °C (Hannah Lim)",
                                    "08:00 Status: Present (Hannah Lim) accompanied by Andrew Lee (Father)"}));
    advance(3s);
    EXPECT_TRUE(isShown("levelClassScreen"));
    ASSERT_EQ(uploaded(), QStringList({"100035 mode 1", "100035 tempcheck 36.6"}));
    EXPECT_EQ(server.logs().first().authWith, "Andrew Lee (Father)");
}

TEST_F(MainRoad, AStaffMemberArrivesAndLeavesWithoutAnAccompanyingPerson)
{
    open();
    server.setOnline(false);
    tap("class0");
    tap("tile502/photo");
    EXPECT_EQ(shownName(), "Daniel Reyes");
    EXPECT_FALSE(isShown("picker"));
    screenshot("staff");
    type("36.4");
    advance(4s);

    tap("modeSmiley");
    tap("status_gone_home");
    EXPECT_FALSE(isShown("picker"));
    pressBack();
    EXPECT_EQ(symbolsIn("tile502/modeIcon"), QStringList("Smiley_Home_up"));
    server.setOnline(true);
    EXPECT_EQ(uploaded(), QStringList({"-502 mode 1", "-502 tempcheck 36.4", "-502 mode 2"}));
}

// Another device or an older server may write a mode that is no number. It must not pass for an absence.
TEST_F(MainRoad, AModeThatIsNoNumberCountsForNothing)
{
    const auto addMode = [this](int childId, const QString &value, const QString &time) {
        server.addLog({.childId = childId,
                       .action = "mode",
                       .value = value,
                       .datetime = "2024-03-05 " + time,
                       .teacherId = 502,
                       .teacherName = "Mia"});
    };
    addMode(ava, "x", "07:30:00");
    addMode(benjamin, "1", "07:30:00");
    addMode(benjamin, "x", "07:40:00");
    open();
    scan(ava);
    EXPECT_FALSE(isShown("alertBar"));
    EXPECT_FALSE(device.sound->played.contains("error"));
    EXPECT_EQ(symbolsIn("modeSmiley"), QStringList("Smiley_NotDone_up"));
    EXPECT_EQ(lines(), QStringList("07:30 Status: " + AppConfig::uiMsg("Label84") + " (Mia)"));
    screenshot("mode-no-number");

    type("36.6");
    advance(2s);
    EXPECT_EQ(symbolsIn("modeSmiley"), QStringList("Smiley_Present_up"));
    scan(benjamin);
    EXPECT_EQ(symbolsIn("modeSmiley"), QStringList("Smiley_Present_up")) << "his arrival still stands";
    tap("classPicture");
    EXPECT_EQ(symbolsIn("tile100035/modeIcon"), QStringList("Smiley_Present_up"));
    EXPECT_EQ(symbolsIn("tile100036/modeIcon"), QStringList("Smiley_Present_up"));
    EXPECT_EQ(uploaded(), QStringList({"100035 mode x", "100036 mode 1", "100036 mode x", "100035 mode 1",
                                       "100035 tempcheck 36.6"}));
}

// A staff member's day comes from the server's row, which carries the value of the latest mode log as it stands.
TEST_F(MainRoad, AStaffModeThatIsNoNumberCountsForNothing)
{
    server.addLog({.staffId = 502,
                   .action = "mode",
                   .value = "x",
                   .datetime = "2024-03-05 07:30:00",
                   .teacherId = 502,
                   .teacherName = "Mia"});
    open();
    tap("class0");
    EXPECT_EQ(symbolsIn("tile502/modeIcon"), QStringList("Smiley_NotDone_up"));

    tap("tile502/photo");
    EXPECT_EQ(symbolsIn("modeSmiley"), QStringList("Smiley_NotDone_up"));
    EXPECT_TRUE(isShown("status_present"));
    EXPECT_EQ(lines(), QStringList("07:30 Status: " + AppConfig::uiMsg("Label84") + " (Mia)"));
    type("36.4");
    advance(2s);
    EXPECT_EQ(symbolsIn("modeSmiley"), QStringList("Smiley_Present_up"));
}

/// The pause before each card and each temperature; none means that all keys arrive in one burst.
class QueueAtTheDoor : public RecordTest, public testing::WithParamInterface<int>
{
};

// The longer pauses outlast the idle return, and let the automatic step and the return fall between the children.
TEST_P(QueueAtTheDoor, EveryChildGetsItsOwnTemperature)
{
    open();
    server.setOnline(false);
    QStringList inputs;
    QStringList expected;
    for (int position = 0; position < 13; ++position) {
        const QString card = QString::number(100005 + 4 * position);
        const QString reading = QString::number(36.1 + 0.1 * (position % 9));
        inputs << card << reading;
        expected << card + " mode 1" << card + " tempcheck " + reading;
    }
    if (GetParam() == 0)
        inputs = {inputs.join("")};
    for (const QString &input : inputs) {
        advance(std::chrono::milliseconds(GetParam()));
        type(input);
    }
    server.setOnline(true);
    EXPECT_EQ(uploaded(), expected);
    EXPECT_FALSE(device.sound->played.contains("error"));
}

INSTANTIATE_TEST_SUITE_P(Pause, QueueAtTheDoor, testing::Values(0, 1400, 2500, 5000));

TEST_F(MainRoad, InDismissalModeEachScanSendsTheChildBeforeHome)
{
    arriveElsewhere(ava);
    arriveElsewhere(benjamin);
    open();
    switchMode();
    scan(ava);
    tap("previousDay");
    tap("classPicture");
    EXPECT_TRUE(isShown("form")) << "a departure is being entered";

    scan(benjamin);
    screenshot("departure");
    type("36.5");
    advance(2s);
    EXPECT_FALSE(isShown("alertBar"));

    scan(ava);
    EXPECT_EQ(textOf("alertBar"), AppConfig::sysMsg("Text95"));
    EXPECT_EQ(device.sound->played.last(), "error");
    screenshot("warning");
    advance(3s);
    EXPECT_TRUE(isShown("levelClassScreen"));
    EXPECT_EQ(uploaded().mid(2), QStringList({"100035 mode 2", "100036 tempcheck 36.5", "100036 mode 2"}));
}

TEST_F(MainRoad, AFailedSaveKeepsTheDraftOnItsChildEvenWhenAScanAskedForIt)
{
    open();
    setStoreFull(true);
    scan(ava);
    type("36.6");
    advance(2s);
    EXPECT_EQ(textOf("alertBar"), "Insert Error");
    EXPECT_FALSE(isShown("spinner"));

    type("10003637.1");
    EXPECT_EQ(shownName(), "Ava Lee");
    EXPECT_EQ(textOf("temperatureReading"), "36.6");

    setStoreFull(false);
    tap("btnOk");
    EXPECT_EQ(shownName(), "Ava Lee");
    EXPECT_EQ(uploaded(), QStringList({"100035 mode 1", "100035 tempcheck 36.6"}));
}

// A wedge's keys come one by one, so the scan may have failed before the temperature behind it is typed.
TEST_F(MainRoad, ATemperatureThatFollowsAFailedScanIsRefused)
{
    open();
    scan(ava);
    type("36.6");
    setStoreFull(true);
    advance(2s);
    EXPECT_EQ(textOf("alertBar"), "Insert Error");

    type("100036");
    type("37.1");
    EXPECT_EQ(shownName(), "Ava Lee");
    EXPECT_EQ(textOf("temperatureReading"), "36.6");
    EXPECT_EQ(textOf("alertBar"), AppConfig::sysMsg("Text92"));

    type("999999");
    type("37.2");
    EXPECT_EQ(textOf("temperatureReading"), "36.6") << "a code that matches nobody";

    advance(2s);
    type("36.8");
    EXPECT_EQ(textOf("temperatureReading"), "36.8") << "later readings are the shown child's again";
}

TEST_F(MainRoad, ASaveIsFinishedWhenItsScreenGoes)
{
    open();
    scan(ava);
    type("36.6");
    device.clock->advance(2s);
    bus().dispatch(AppEvent::SWITCH_UI, "levelClassScreen");
    settle();
    EXPECT_FALSE(isShown("spinner"));

    scan(benjamin);
    EXPECT_TRUE(isShown("form"));
    EXPECT_EQ(uploaded(), QStringList({"100035 mode 1", "100035 tempcheck 36.6"}));
}

TEST_F(MainRoad, AFailedSaveLeavesNoPageChangeBehindForTheNextChild)
{
    open();
    scan(ava);
    type("38.0");
    setStoreFull(true);
    tap("classPicture");
    tap("btnOk");
    setStoreFull(false);

    scan(benjamin);
    advance(5s);
    EXPECT_EQ(shownName(), "Benjamin Chua");
    EXPECT_TRUE(isShown("form"));
    EXPECT_EQ(uploaded(), QStringList({"100035 mode 1", "100035 tempcheck 38"}));
}

// A class filter may leave no class selected while a record is open.
TEST_F(MainRoad, ARecordIsSavedWhenNoClassIsSelectedAnyMore)
{
    open();
    scan(ava);
    type("38.0");
    model<ClassModel>().selectedClass = nullptr;
    tap("btnOk");
    EXPECT_FALSE(isShown("spinner"));
    advance(3s);
    EXPECT_EQ(uploaded(), QStringList({"100035 mode 1", "100035 tempcheck 38"}));
}

// The store fails for the one read of the class that follows the save, and for nothing else.
TEST_F(MainRoad, ARecordSavedWhileItsClassCannotBeReadSaysSoAndLetsTheNextCardIn)
{
    open();
    scan(ava);
    Subscriptions faults;
    const auto queue = [&faults](const QString &statement) {
        faults +=
            DBConnection::conn()->write({statement, {}}, [](const SqlResult &result) { EXPECT_FALSE(result.error); });
    };
    faults += bus().once(AttendanceEvent::PROCESS_ATTENDANCE_LOG_ITEM_DONE,
                         [&] { queue("ALTER TABLE attendance RENAME TO hidden"); });
    faults +=
        bus().once(AttendanceEvent::GET_DETAILS_FAILED, [&] { queue("ALTER TABLE hidden RENAME TO attendance"); });
    type("36.6");
    advance(2s);

    EXPECT_FALSE(isShown("spinner"));
    EXPECT_EQ(textOf("alertBar"), AttendanceModel::LIST_READ_FAILURE);
    EXPECT_EQ(lines(), QStringList({"08:00 Temperature: 36.6 °C (Hannah Lim)", "08:00 Status: Present (Hannah Lim)"}));
    screenshot("class-unreadable");

    scan(benjamin);
    EXPECT_EQ(shownName(), "Benjamin Chua");
    EXPECT_EQ(uploaded(), QStringList({"100035 mode 1", "100035 tempcheck 36.6"}));
}

/// Benjamin has no row of today, so his record waits for the server, which stays silent. Meanwhile Ava's record, whose
/// fever was saved by his card, is on the screen, and his temperature has been typed.
class ServerWait : public RecordTest
{
protected:
    void scanBenjaminAndTypeHisTemperature()
    {
        open();
        scan(ava);
        type("38.0");
        alterStore("DELETE FROM attendance WHERE child_id = 100036");
        server.failAlways(CentreServer::Fault::Stall, "getAttendances");
        scan(benjamin);
        type("36.6");
        EXPECT_EQ(server.stalledCount(), 1);
    }

    void answer()
    {
        server.clearFaults();
        server.releaseStalled();
        settle();
    }
};

TEST_F(ServerWait, ATemperatureWaitsForItsChildsRecord)
{
    scanBenjaminAndTypeHisTemperature();
    answer();
    EXPECT_EQ(shownName(), "Benjamin Chua");
    EXPECT_EQ(textOf("temperatureReading"), "36.6");
    advance(2s);
    EXPECT_EQ(uploaded(),
              QStringList({"100035 mode 1", "100035 tempcheck 38", "100036 mode 1", "100036 tempcheck 36.6"}));
}

TEST_F(ServerWait, ATemperatureWhoseRecordWasLeftBehindIsRefused)
{
    scanBenjaminAndTypeHisTemperature();
    pressBack();
    EXPECT_TRUE(isShown("levelClassScreen"));
    EXPECT_EQ(textOf("alertBar"), AppConfig::sysMsg("Text92"));

    answer();
    scan(charlotte);
    type("36.7");
    EXPECT_EQ(shownName(), "Charlotte Yeo");
    EXPECT_EQ(textOf("temperatureReading"), "36.7");
}

// The thermometer beeped while the record was shown, but its reading waited for the save, which left the record.
TEST_F(MainRoad, AReadingThatFindsTheRecordLeftByItsSaveIsRefused)
{
    open();
    scan(ava);
    type("38.0");
    type("\x1b"
         "36.6");

    EXPECT_TRUE(isShown("levelClassScreen"));
    EXPECT_EQ(textOf("alertBar"), AppConfig::sysMsg("Text92"));
    EXPECT_EQ(device.sound->played.last(), "error");
    EXPECT_EQ(uploaded(), QStringList({"100035 mode 1", "100035 tempcheck 38"}));
}

/// Elijah has no row of today, so his record waits for the server's list, which hangs. Charlotte's card and her fever,
/// typed a second later, wait for his record: it comes when the server answers, or without the list once the request
/// gives up. Then her record opens as a teacher can answer it, and her fever is hers alone.
class CardBehindAWait : public RecordTest, public testing::WithParamInterface<bool>
{
};

TEST_P(CardBehindAWait, WaitsForTheRecordBeforeItAndOpensAsOneThatCanBeConfirmed)
{
    const bool serverAnswers = GetParam();
    scanElijahBehindAvasRecord();
    advance(1s);
    scan(charlotte);
    type("38.1");
    EXPECT_NE(shownName(), "Charlotte Yeo") << "her record opened under the list request's spinner";

    server.clearFaults();
    if (serverAnswers)
        server.releaseStalled();
    settle();
    // Meanwhile the record before stays under the spinner, where its idle return waits. The list request gives up 30
    // seconds after it began.
    for (int second = 1; second <= 30 && shownName() != "Charlotte Yeo"; ++second) {
        advance(1s);
        EXPECT_FALSE(shownName() == "Charlotte Yeo" && isShown("spinner")) << "under the spinner at " << second << " s";
    }
    ASSERT_EQ(shownName(), "Charlotte Yeo");
    EXPECT_FALSE(isShown("spinner"));
    EXPECT_EQ(textOf("temperatureReading"), "38.1");
    screenshot(serverAnswers ? "card-behind-a-wait" : "card-behind-a-failed-wait");

    tap("btnOk");
    EXPECT_EQ(uploaded(), QStringList({"100037 mode 1", "100037 tempcheck 38.1"}));
}

INSTANTIATE_TEST_SUITE_P(Server, CardBehindAWait, testing::Bool(),
                         [](const auto &server) { return server.param ? "Answers" : "FailsAfterItsLimit"; });
