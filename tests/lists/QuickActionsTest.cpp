/*
 * The tests press tiles in the lists and check what is recorded: the icons show the effect on the
 * tablet, and upload shows which logs reach the server. A long press on the smiley or the check
 * icon records at once where the row allows it; other gestures open the person's record. Several
 * tests have the list read again during a gesture, and there the order of press, event, settle and
 * release decides which case is tested.
 */
#include "lists/ListsTest.h"
#include "models/AttendanceModel.h"
#include "views/screens/MainScreen.h"

#include <QQuickWindow>
#include <QtTest/qtestmouse.h>

namespace {

class QuickAction : public ListsTest
{
public:
    QuickAction()
    {
        // Without the photo a long press records at once; with it, the camera opens first. Both
        // children are present from the start, so a departure can be recorded for them.
        server.setWefieEnabled(false);
        arrive(100035);
        arrive(100036);
    }

    /// Sends what waits, and gives the logs that this added on the server.
    QList<StoredLog> upload()
    {
        // Taken before the upload, so that mid() returns only the logs appended by it.
        const qsizetype known = server.logs().size();
        bus().dispatch(AttendanceEvent::PROCESS_PENDING_LOG_ITEMS_MANUALLY);
        settle();
        return server.logs().mid(known);
    }

    void openCameraFor(int childId)
    {
        // Half a second is already enough for a long press.
        hold(tile(childId) + "/modeIcon", 500ms);
        advance(1s);
    }
};

TEST_F(QuickAction, ALongPressOnTheSmileyRecordsTheDeparture)
{
    startAtClass(14);
    hold("tile100035/modeIcon");
    // The exclamation mark stands for a log that has not been sent yet, and it goes with the
    // upload.
    EXPECT_EQ(iconsOf(100035), "Smiley_Home_up Exclamation");
    EXPECT_EQ(symbolsIn("syncIcon"), QStringList("btnRefresh_Alert_up"));
    EXPECT_FALSE(isShown("spinner"));

    const QList<StoredLog> logs = upload();
    ASSERT_EQ(logs.size(), 1);
    EXPECT_EQ(logs[0].childId, 100035);
    EXPECT_EQ(logs[0].value, "2");
    EXPECT_EQ(iconsOf(100035), "Smiley_Home_up");
    EXPECT_EQ(symbolsIn("syncIcon"), QStringList("btnRefresh_up"));
}

// Every list request that ends, whoever made it, has the list read again without a busy indicator. Here the rows come
// back in another order, so that each tile's place is another person's.
TEST_F(QuickAction, AGestureDuringASilentReadOfTheListIsActedOnForItsPersonOnceTheRowsAreIn)
{
    startAtClass(14);
    alterStore("UPDATE attendance SET childName = 'Aaron Lee' WHERE child_id = 100036");
    const auto duringSilentRead = [this](const QString &target, std::chrono::milliseconds duration) {
        press(target);
        bus().dispatch(AttendanceEvent(AttendanceEvent::GET_ALL_LIST_COMPLETE));
        // Moves the clock without settle(), so the finger lifts while the read is still open.
        device.clock->advance(duration);
        release();
    };

    duringSilentRead(tile(100035) + "/modeIcon", 600ms);
    // The new name brings 100036 to the front, so the place where 100035 was pressed now belongs
    // to 100038.
    EXPECT_EQ(idsOf("tile").first(3), Ids({100036, 100038, 100035}));
    EXPECT_EQ(iconsOf(100035), "Smiley_Home_up Exclamation");
    EXPECT_EQ(iconsOf(100036), "Smiley_Present_up Visual_Check_up");

    duringSilentRead(tile(100037) + "/photo", 0ms);
    EXPECT_EQ(mainScreen().selectedState(), MainScreen::CHILD_SUMMARY);
    EXPECT_EQ(model<AttendanceModel>().selectedAttendance->childId, 100037);

    const QList<StoredLog> logs = upload();
    ASSERT_EQ(logs.size(), 1);
    EXPECT_EQ(logs[0].childId, 100035);
    EXPECT_EQ(logs[0].value, "2");
}

// Here the read answers while the finger is still down, and moves the held tile: the rows come in another order, and
// one child has left the class.
TEST_F(QuickAction, AGestureThatOutlastsASilentReadOfTheListStaysWithItsPerson)
{
    startAtClass(14);
    const auto acrossSilentRead = [this](const QString &target, std::chrono::milliseconds duration) {
        press(target);
        bus().dispatch(AttendanceEvent(AttendanceEvent::GET_ALL_LIST_COMPLETE));
        // Lets the read finish while the finger is still down, unlike the test above.
        settle();
        advance(duration);
        release();
    };
    const Ids before = idsOf("tile");
    alterStore("UPDATE attendance SET childName = 'Aaron Lee' WHERE child_id = 100036");
    alterStore("UPDATE attendance SET classIds = '|99|' WHERE child_id = 100037");

    acrossSilentRead(tile(100035) + "/modeIcon", 600ms);
    ASSERT_TRUE(isShown("childrenScreen")) << "the long press was taken for one on the photo";
    // Makes sure that the pressed tile has really moved, since the test would prove nothing
    // otherwise.
    EXPECT_NE(idsOf("tile").indexOf(100035), before.indexOf(100035));
    EXPECT_FALSE(idsOf("tile").contains(100037));
    EXPECT_EQ(iconsOf(100035), "Smiley_Home_up Exclamation");

    // Now the first tile is sent further back while it is being tapped.
    alterStore("UPDATE attendance SET childName = 'Fiona Tan' WHERE child_id = 100038");
    acrossSilentRead(tile(100038) + "/photo", 0ms);
    EXPECT_NE(model<AttendanceModel>().attendances->front()->childId, 100038) << "the first tile has moved";
    EXPECT_EQ(mainScreen().selectedState(), MainScreen::CHILD_SUMMARY);
    EXPECT_EQ(model<AttendanceModel>().selectedAttendance->childId, 100038);

    const QList<StoredLog> logs = upload();
    ASSERT_EQ(logs.size(), 1);
    EXPECT_EQ(logs[0].childId, 100035);
    EXPECT_EQ(logs[0].value, "2");
}

// Another tablet's departure has reached the store by the time the list is read again. A gesture made while the read
// runs is then what it would be on the new row: the child has gone home, so it opens the record.
TEST_F(QuickAction, AGestureDuringASilentReadIsRoutedByTheRowThatTheReadBrings)
{
    // In the first three rows the read is still open when the finger lifts; in the last it answers
    // during the press.
    const struct
    {
        int childId;
        const char *zone;
        std::chrono::milliseconds duration;
        bool readAnswersFirst;
    } gestures[] = {
        {100035, "modeIcon", 600ms, false},
        {100036, "visualCheckIcon", 600ms, false},
        {100037, "visualCheckIcon", 0ms, false},
        {100039, "visualCheckIcon", 600ms, true},
    };
    arrive(100037);
    arrive(100039);
    startAtClass(14);

    for (const auto &gesture : gestures) {
        SCOPED_TRACE(gesture.childId);
        // Copies the child's arrival as a departure, value '2', one minute later. The new id is
        // 90000 plus the child's, so 190035 for 100035. The log goes straight into the store, and
        // the list learns of it only by the next read.
        alterStore(
            QString("INSERT INTO attendance_log (attlog_id, child_id, staff_id, remark, date, time, action, status, "
                    "datetime) SELECT 90000 + child_id, child_id, 0, '2', date, time, 'mode', 1, "
                    "datetime(datetime, '+1 minute') FROM attendance_log WHERE child_id = %1 AND action = 'mode'")
                .arg(gesture.childId));
        press(tile(gesture.childId) + "/" + gesture.zone);
        bus().dispatch(AttendanceEvent(AttendanceEvent::GET_ALL_LIST_COMPLETE));
        if (gesture.readAnswersFirst)
            settle();
        device.clock->advance(gesture.duration);
        release();
        EXPECT_EQ(mainScreen().selectedState(), MainScreen::CHILD_SUMMARY);
        EXPECT_EQ(model<AttendanceModel>().selectedAttendance->childId, gesture.childId);
        mainScreen().setSelectedState(MainScreen::CLASS_LIST);
        settle();
    }
    // None of the gestures may have recorded a departure or a check of its own.
    EXPECT_TRUE(upload().isEmpty());
}

TEST_F(QuickAction, ACleanCheckReplacesFindingsAndMovesTheChildUpTheRecentList)
{
    addLog(100035, "visualcheck", R"([{"VC2":"Cough"}])");
    // Arrives after the finding, so 100037 is ahead in the recent list until the clean check, a
    // minute later, puts 100035 first.
    arrive(100037);
    startAtClass(-1);
    device.clock->setNow(device.clock->now().addSecs(60));
    hold("tile100035/visualCheckIcon");
    EXPECT_EQ(iconsOf(100035), "Smiley_Present_up Visual_CheckDone_up");
    EXPECT_EQ(idsOf("tile").first(), 100035);
    EXPECT_TRUE(listRequests().isEmpty());
}

TEST_F(QuickAction, AStaffTileRecordsForTheStaffMember)
{
    server.addLog({.staffId = 502, .action = "mode", .value = "1"});
    startAtClass(0);
    // Offline, the logs stay on the tablet, so the exclamation mark can be seen.
    server.setOnline(false);
    hold("tile502/visualCheckIcon");
    advance(2s);
    hold("tile502/modeIcon");
    EXPECT_EQ(iconsOf(502), "Smiley_Home_up Exclamation Visual_CheckDone_up");

    server.setOnline(true);
    const QList<StoredLog> logs = upload();
    ASSERT_EQ(logs.size(), 2);
    for (const StoredLog &log : logs)
        EXPECT_EQ(log.person(), -502);
}

TEST_F(QuickAction, ThePhotoGoesOnlyWithTheDepartureItWasTakenFor)
{
    // Undoes the fixture's setting, so that a departure now goes by way of the camera.
    server.setWefieEnabled(true);
    startAtClass(14);
    openCameraFor(100035);
    // Cancelling must drop the departure as well as the photo: the upload below holds a single
    // log, for 100036.
    tap("cameraCancel");
    EXPECT_FALSE(isShown("spinner"));

    openCameraFor(100036);
    tap("shutter");
    advance(3s);
    EXPECT_FALSE(isShown("spinner"));

    const QList<StoredLog> logs = upload();
    ASSERT_EQ(logs.size(), 1);
    EXPECT_EQ(logs[0].childId, 100036);
    EXPECT_FALSE(logs[0].authWithImage.isEmpty());
}

TEST_F(QuickAction, ScrollingFromASmileyRecordsNothing)
{
    startAtClass(14);
    QQuickItem *smiley = find("tile100036/modeIcon");
    const QPoint start = smiley->mapToScene(smiley->boundingRect().center()).toPoint();
    pressAt(start);
    // Drags upwards in steps of 5 pixels, as a finger would, and then rests longer than a long
    // press needs.
    for (int distance = 5; distance <= 25; distance += 5)
        QTest::mouseMove(&window(), start - QPoint(0, distance));
    advance(1s);
    release();
    EXPECT_TRUE(isShown("childrenScreen"));
    EXPECT_TRUE(upload().isEmpty());
}

TEST_F(QuickAction, AFailedSaveSaysSoAndLeavesTheTile)
{
    startAtClass(14);
    // Only after the list is open, so that nothing but the save itself can fail.
    setStoreFull(true);
    hold("tile100035/modeIcon");
    EXPECT_EQ(textOf("alertBar"), "Update Error");
    EXPECT_EQ(iconsOf(100035), "Smiley_Present_up Visual_Check_up");
    EXPECT_FALSE(isShown("spinner"));
}

TEST_F(QuickAction, AListLeftOpenPastMidnightRecordsNothingForTheNewDay)
{
    startAtClass(14);
    // The open list still shows the old day, so the gesture that would record a departure opens
    // the record instead.
    device.clock->setNow(device.clock->now().addDays(1));
    hold("tile100035/modeIcon");
    EXPECT_EQ(mainScreen().selectedState(), MainScreen::CHILD_SUMMARY);
    EXPECT_TRUE(upload().isEmpty());
}

// The upload may take the mark away under the teacher's finger.
TEST_F(QuickAction, APendingMarkThatGoesWhileHeldEndsThePress)
{
    startAtClass(14);
    hold("tile100035/modeIcon");
    press("tile100035/pendingMark");
    // Takes the mark off the tile between press and release. The release must then not count as a
    // tap, which would leave the list.
    upload();
    release();
    EXPECT_EQ(iconsOf(100035), "Smiley_Home_up");
    EXPECT_TRUE(isShown("childrenScreen"));
}

} // namespace
