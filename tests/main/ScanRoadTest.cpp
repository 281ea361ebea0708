#include "main/MainScreenTest.h"
#include "models/ClassModel.h"

using testing::ElementsAre;
using Scan = MainScreenTest;

TEST_F(Scan, CardOpensItsChildByIdOrElseByUserNameInTheChildsFirstClass)
{
    startLoggedIn();

    type("100049");
    EXPECT_EQ(shownChild(), 100049);
    EXPECT_EQ(model<ClassModel>().selectedClass->id, 15);

    type("778899");
    EXPECT_EQ(shownChild(), 100040);
    EXPECT_FALSE(isShown("spinner"));
}

TEST_F(Scan, UnknownCardOrMisplacedTemperatureIsRefusedAloud)
{
    startLoggedIn();
    tap("class0");
    tap("headerLogo");

    for (const auto &[keys, message] :
         {std::pair{"999999", "Text79"}, {"000000", "Text79"}, {"000501", "Text79"}, {"36.5", "Text92"}}) {
        type(keys);
        EXPECT_EQ(textOf("alertBar"), AppConfig::sysMsg(message)) << keys;
        EXPECT_EQ(device.sound->played.last(), "error");
        EXPECT_EQ(shownChild(), 0);
        EXPECT_FALSE(isShown("spinner"));
    }
}

TEST_F(Scan, ChildOfAHiddenClassLeavesTheOpenRecordSelected)
{
    startLoggedIn();
    chooseFromMenu("menuSettings");
    tap("settingClassType2");
    tap("settingsOk");
    type("100035");

    type("100060");

    EXPECT_EQ(textOf("alertBar"), AppConfig::sysMsg("Text84"));
    EXPECT_EQ(shownChild(), 100035);
    EXPECT_EQ(attendance().selectedAttendance->childId, 100035);
}

TEST_F(Scan, TemperatureTypedDuringALookUpGoesToTheScannedChildOrToNobody)
{
    startLoggedIn();
    QStringList delivered;
    const Subscription watch = bus().on(AttendanceEvent::UPDATE_TEMPERATURE_VALUE, [&](const AttendanceEvent &reading) {
        delivered.append(QString("%1 %2").arg(shownChild()).arg(*reading.searchVars.temp));
    });

    type("10003537.810000137.999999938.0");

    EXPECT_THAT(delivered, ElementsAre("100035 37.8", "100001 37.9"));
}

TEST_F(Scan, OnlyTemperaturesFrom34To41ReachTheRecord)
{
    startLoggedIn();
    type("100035");
    QStringList delivered;
    const Subscription watch = bus().on(AttendanceEvent::UPDATE_TEMPERATURE_VALUE, [&](const AttendanceEvent &reading) {
        delivered.append(*reading.searchVars.temp);
    });

    type("33.934.041.041.13..5");

    EXPECT_THAT(delivered, ElementsAre("34.0", "41.0"));
    EXPECT_EQ(device.sound->played.last(), "TakeAgain");
}

TEST_F(Scan, PhoneNumberInARemarkIsTextButACardIsStillAScan)
{
    server.addLog({.childId = 100035, .action = "mode", .value = "1"});
    startLoggedIn();
    type("100035");
    mainScreen().setSelectedState(MainScreen::REMARKS_PAGE);

    typeByHand("Call 91234567.");
    EXPECT_EQ(textOf("txtRemark"), "Call 91234567.");

    type("100036\r");
    EXPECT_EQ(shownChild(), 100036);
    attendance().getPendingLogItems();
    settle();
    EXPECT_EQ(attendance().processes.value().at(0)->remark, "Call 91234567.");
}

TEST_F(Scan, WedgeFieldOnIOSTakesCardsAndTemperaturesWithOrWithoutTheirPoint)
{
    device.info.system = OperatingSystem::IOS;
    startLoggedIn();
    screenshot("wedge-field");
    int scans = 0;
    QStringList delivered;
    const Subscription count = mainScreen().on(AttendanceEvent::GET_STUDENT_CLASSES, [&] { ++scans; });
    const Subscription watch = bus().on(AttendanceEvent::UPDATE_TEMPERATURE_VALUE, [&](const AttendanceEvent &reading) {
        delivered.append(*reading.searchVars.temp);
    });

    type("000000100035");
    EXPECT_EQ(shownChild(), 100035);
    EXPECT_EQ(scans, 1);

    type("37.8379");
    advance(500ms);
    EXPECT_THAT(delivered, ElementsAre("37.8", "37.9"));
    EXPECT_EQ(textOf("wedgeField"), AppConfig::uiMsg("Label170"));
}

/// Yesterday's list of Arjun's class is still open when the day changes, so his card finds him there at once. His
/// record of the new day then waits for the server, under the busy indicator of its load.
class ScanOfANewDay : public MainScreenTest
{
protected:
    void scanArjunOnTheNewDay()
    {
        startLoggedIn();
        tap("class11");
        device.clock->setNow(device.clock->now().addDays(1));
        server.failAlways(CentreServer::Fault::Stall, "getAttendances");
        scan(100004);
        ASSERT_EQ(server.stalledCount(), 1);
    }

    void answer()
    {
        server.clearFaults();
        server.releaseStalled();
        settle();
    }

    /// Once the record has been left, a reading on the class screen is refused, with no beep first.
    void expectTheScanToHaveEnded()
    {
        EXPECT_FALSE(mainScreen().scanGate().isScanUnderWay);
        device.sound->played.clear();
        type("36.6");
        EXPECT_THAT(device.sound->played, ElementsAre("error"));
    }
};

// The server answers only after the back key has left the record.
TEST_F(ScanOfANewDay, LeavingTheRecordThatWaitsForTheServerEndsTheScan)
{
    scanArjunOnTheNewDay();
    pressBack();
    ASSERT_TRUE(isShown("levelClassScreen"));
    answer();
    advance(60s);
    expectTheScanToHaveEnded();
}

// Nobody could touch the record while it waited, so its idle time begins when the list request has given up after 30
// seconds and the record has come from the store.
TEST_F(ScanOfANewDay, TheRecordThatWaitsForTheServerIsLeftOnlyThirtySecondsAfterItCame)
{
    scanArjunOnTheNewDay();
    advance(31s);
    EXPECT_EQ(shownChild(), 100004);
    EXPECT_FALSE(isShown("spinner"));
    advance(28s);
    EXPECT_EQ(shownChild(), 100004);
    advance(1s);
    ASSERT_TRUE(isShown("levelClassScreen"));
    answer();
    expectTheScanToHaveEnded();
}

/// The store lacks Arjun's row, so his record waits for the server. Ava's card, and the readings typed for each of
/// them, wait their turn: each reading lands on the record of the card before it, once that record is shown.
TEST_F(Scan, LaterCardWaitsForTheRecordThatWaitsForTheServer)
{
    startLoggedIn();
    tap("class11");
    alterStore("DELETE FROM attendance WHERE child_id = 100004");
    server.failAlways(CentreServer::Fault::Stall, "getAttendances");
    scan(100004);
    ASSERT_EQ(server.stalledCount(), 1);
    QStringList delivered;
    const Subscription watch = bus().on(AttendanceEvent::UPDATE_TEMPERATURE_VALUE, [&](const AttendanceEvent &reading) {
        delivered.append(QString("%1 %2").arg(shownChild()).arg(*reading.searchVars.temp));
    });

    device.sound->played.clear();
    type("36.6");
    scan(100035);
    type("37.1");
    EXPECT_EQ(shownChild(), 0);
    EXPECT_THAT(delivered, testing::IsEmpty());
    EXPECT_TRUE(mainScreen().scanGate().isScanUnderWay);

    server.clearFaults();
    server.releaseStalled();
    settle();
    EXPECT_EQ(shownChild(), 100035);
    EXPECT_EQ(attendance().selectedAttendance->childId, 100035);
    EXPECT_THAT(delivered, ElementsAre("100004 36.6", "100035 37.1"));
    EXPECT_FALSE(device.sound->played.contains("error"));
    EXPECT_FALSE(mainScreen().scanGate().isScanUnderWay);
    EXPECT_FALSE(isShown("spinner"));
}

/// The lists load from a server that hangs: those that Arjun's record asked for before the back key left it, or those
/// that the children list's sync icon asked for. Their busy indicator covers the screen, so Amelia's card waits for
/// them to end, and then opens a record that the teacher can touch, with the reading typed after the card.
class CardDuringAListLoad : public MainScreenTest, public testing::WithParamInterface<std::function<void(AppTest &)>>
{
};

TEST_P(CardDuringAListLoad, OpensItsRecordOnceTheListsHaveCome)
{
    startLoggedIn();
    tap("class11");
    server.failAlways(CentreServer::Fault::Stall, "getAttendances");
    GetParam()(*this);
    ASSERT_EQ(server.stalledCount(), 1);
    ASSERT_TRUE(isShown("spinner"));

    scan(100001);
    type("38.1");
    EXPECT_EQ(shownChild(), 0);

    server.clearFaults();
    server.releaseStalled();
    settle();
    EXPECT_EQ(shownChild(), 100001);
    EXPECT_FALSE(isShown("spinner"));
    EXPECT_EQ(textOf("temperatureReading"), "38.1");
    EXPECT_TRUE(isEnabled("btnOk"));
}

INSTANTIATE_TEST_SUITE_P(AskedBy, CardDuringAListLoad,
                         testing::Values(
                             [](AppTest &app) {
                                 app.alterStore("DELETE FROM attendance WHERE child_id = 100004");
                                 app.type("100004");
                                 app.pressBack();
                             },
                             [](AppTest &app) { app.tap("syncIcon"); }),
                         [](const auto &road) { return road.index == 0 ? "ARecordLeftBeforeItCame" : "TheSyncIcon"; });
