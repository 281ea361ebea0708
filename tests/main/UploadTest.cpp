/*
 * Follows attendance logs from the tablet's store to the server: when a pass starts, what it
 * sends, and what stays pending when it fails or when something else happens meanwhile. The tests
 * save arrivals through the model, start a pass by idle time, event, login or header tap, and make
 * the server stall or fail at a chosen request. They then compare the logs the server holds with
 * the unsent mark, hasBgProcess, and the sync icon that shows it. A stalled request keeps a pass
 * open until releaseStalled(), so the order of stall, action and release is what each overlap test
 * is about.
 */
#include "events/LoadingEvent.h"
#include "main/MainScreenTest.h"
#include "models/TeacherModel.h"
#include "platform/Platform.h"

using Fault = CentreServer::Fault;

class Upload : public MainScreenTest
{
protected:
    void SetUp() override { startLoggedIn(); }

    // Saves one arrival for each id from firstChild on, so (2) gives 100001 and 100002. A count of
    // 0 saves nothing but still clears the recorded requests.
    void recordArrivals(int count, int firstChild = 100001)
    {
        for (int childId = firstChild; childId < firstChild + count; ++childId) {
            auto draft = std::make_shared<Attendance>();
            draft->childId = childId;
            draft->mode = AttendanceModeType::PRESENT;
            attendance().saveAttendanceLocalData(draft, model<TeacherModel>().teacher);
            // Lets each save finish before the next one begins.
            settle();
        }
        server.clearRequests();
    }

    // Counts the requests since the last clearRequests(), which recordArrivals() also calls.
    qsizetype count(const QString &action) { return server.requests(action).size(); }
};

TEST_F(Upload, BeginsAfter25SecondsWithoutATouchInTheForeground)
{
    recordArrivals(2);
    advance(20s);
    tapAt({5, 5});
    advance(20s);
    platform().lifecycle.setActive(false);
    advance(1h);
    platform().lifecycle.setActive(true);
    // The tap started the idle time afresh. The 20 s after it and these 4.999 s make 24.999 s, as
    // the hour in the background does not count; one more millisecond starts the upload.
    advance(4999ms);
    EXPECT_TRUE(server.logs().isEmpty());

    advance(1ms);

    EXPECT_EQ(server.logs().size(), 2);
    // The pass ends by loading the lists once.
    EXPECT_EQ(count("getAttendances"), 1);
    EXPECT_FALSE(attendance().hasBgProcess);
    EXPECT_FALSE(isShown("spinner"));
}

TEST_F(Upload, IdleWithNothingPendingReloadsOnlyWhenTheServerHasNewerData)
{
    server.clearRequests();
    advance(25s);
    EXPECT_EQ(count("checkIfServerHasLatestData"), 1);
    EXPECT_EQ(count("getAttendances"), 0);

    // Puts a log on the server that the tablet has not seen, so the next idle check finds newer
    // data and loads the lists.
    server.addLog({.childId = 100001, .action = "mode", .value = "1"});
    advance(25s);
    EXPECT_EQ(count("getAttendances"), 1);
}

TEST_F(Upload, FailedPageKeepsTheRestPendingAndTheSyncIconOn)
{
    recordArrivals(12);
    // The faults are used up in order: the first page passes, the second is refused. Of 12 logs
    // the server then holds 5, and the next pass brings the other 7.
    server.failNext(Fault::None, 1, "saveLogItems");
    server.failNext(Fault::Refuse, 1, "saveLogItems");

    advance(25s);
    EXPECT_EQ(server.logs().size(), 5);
    screenshot("upload-refused");
    EXPECT_EQ(textOf("alertBar"), CentreServer::refusalReason);
    EXPECT_TRUE(isShown("headerSyncIcon"));
    EXPECT_FALSE(isShown("spinner"));

    advance(25s);
    EXPECT_EQ(server.logs().size(), 12);
    EXPECT_FALSE(isShown("headerSyncIcon"));
}

TEST_F(Upload, LogRecordedDuringAPassIsStillMarkedAsUnsent)
{
    recordArrivals(1);
    server.failNext(Fault::Stall, 1, "saveLogItems");
    advance(25s);
    // Saved while the request for the first log is still out, so this one is not part of that
    // pass. The answer may clear the mark for what was sent only.
    recordArrivals(1, 100002);

    server.releaseStalled();
    settle();

    EXPECT_EQ(server.logs().size(), 1);
    EXPECT_TRUE(isShown("headerSyncIcon"));
}

TEST_F(Upload, ListAnswerAfterAPassWithNothingToSendKeepsALogRecordedMeanwhileMarked)
{
    advance(25s);
    // The idle pass before this found nothing to send. The answer to the list request below must
    // not bring back that finding, now that a log waits.
    recordArrivals(1);

    bus().dispatch(
        AttendanceEvent::withVars(AttendanceEvent::GET_ALL_LISTS, {.selectedDate = attendance().currentSelectedDate}));
    settle();

    EXPECT_TRUE(attendance().hasBgProcess);
    EXPECT_TRUE(isShown("headerSyncIcon"));
}

TEST_F(Upload, ServerThatIsDownSlowOrWrongKeepsTheLogsAndSaysSo)
{
    struct Failure
    {
        std::function<void()> cause;
        // How long the clock must run before the failure shows: a stalled request is given up
        // after 30 s, the others fail at once.
        std::chrono::milliseconds wait;
        const char *message;
    };
    const Failure failures[] = {
        {[this] { server.setOnline(false); }, 0s, "Text1"},
        {[this] { server.failNext(Fault::Stall, 1, "saveLogItems"); }, 30s, "Text11"},
        {[this] { server.failNext(Fault::HttpError, 1, "saveLogItems"); }, 0s, "Text11"},
        {[this] { server.failNext(Fault::Rubbish, 1, "saveLogItems"); }, 0s, "Text11"},
    };
    const auto refresh = [this] {
        bus().dispatch(AttendanceEvent::PROCESS_PENDING_LOG_ITEMS_MANUALLY);
        settle();
    };
    recordArrivals(2);
    // All rounds work on the same two logs, so a round that lost or delivered one would show in
    // the checks after the loop.
    for (const Failure &failure : failures) {
        failure.cause();
        refresh();
        advance(failure.wait);

        EXPECT_EQ(textOf("alertBar"), AppConfig::sysMsg(failure.message)) << failure.message;
        EXPECT_FALSE(isShown("spinner")) << failure.message;
        EXPECT_TRUE(isShown("headerSyncIcon")) << failure.message;
        // Ends the offline case; the other faults were set for one request and are used up by now.
        server.setOnline(true);
    }
    EXPECT_TRUE(server.logs().isEmpty());

    refresh();
    EXPECT_EQ(server.logs().size(), 2);
    EXPECT_FALSE(isShown("headerSyncIcon"));
}

TEST_F(Upload, TriggerDuringAPassSendsNothingTwice)
{
    recordArrivals(3);
    server.failNext(Fault::Stall, 1, "saveLogItems");
    advance(25s);

    // Arrives while the first pass waits for its answer. It must neither send the three logs again
    // nor queue a second request for later.
    bus().dispatch(AttendanceEvent::PROCESS_PENDING_LOG_ITEMS_MANUALLY);
    settle();
    server.releaseStalled();
    settle();

    EXPECT_EQ(count("saveLogItems"), 1);
    EXPECT_FALSE(isShown("spinner"));
}

// A card does not wait for the upload, and neither may take the other's busy indicator away.
TEST_F(Upload, TheBusyIndicatorStaysUntilBothAScanAndAnUploadHaveEnded)
{
    recordArrivals(1);
    server.failNext(Fault::Stall, 1, "saveLogItems");
    advance(25s);
    ASSERT_TRUE(isShown("spinner"));

    scan(100035);
    // The record opens while the upload is still stalled, so the end of the scan must leave the
    // indicator on.
    EXPECT_EQ(shownChild(), 100035);
    EXPECT_TRUE(isShown("spinner")) << "the upload still runs";
    screenshot("scan-during-upload");

    server.releaseStalled();
    settle();
    EXPECT_FALSE(isShown("spinner"));
    EXPECT_EQ(server.logs().size(), 1);
}

TEST_F(Upload, LogoutKeepsThePendingLogsAndTheDaysPhotosForTheNextLogin)
{
    recordArrivals(2);
    chooseFromMenu("menuLogout");
    int photoDownloads = 0;
    // Inside this test the name hides the fixture's count().
    const Subscription count = bus().on(LoadingEvent::DOWNLOAD_RESOURCES, [&] { ++photoDownloads; });

    // The test lets no idle time pass after this, so it is the login that sends the two logs.
    logIn();

    EXPECT_EQ(server.logs().size(), 2);
    EXPECT_EQ(photoDownloads, 0) << "they were downloaded earlier that day";
}

TEST_F(Upload, OfflineStartOnANewDayMakesTodaysRowsAlsoWithLogsWaiting)
{
    // The second round starts offline, as the first one left the server, and each round moves the
    // clock on by another day.
    for (const int pending : {0, 1}) {
        recordArrivals(pending);
        stop();
        server.setOnline(false);
        device.clock->setNow(device.clock->now().addDays(1));

        start();
        type("100035");

        EXPECT_EQ(shownChild(), 100035) << pending;
        // Making the new day's rows must not touch the unsent mark: it is off with no log waiting
        // and on with one.
        EXPECT_EQ(attendance().hasBgProcess, pending > 0);
        EXPECT_FALSE(isShown("spinner"));
    }
}

TEST_F(Upload, TabletLeftOnOvernightFindsTheMorningsCardsAlsoOffline)
{
    // Neither child is in the list that is still loaded from the day before, where a card is looked for first.
    for (const auto &[isOnline, childId] : {std::pair{true, 100001}, {false, 100035}}) {
        server.setOnline(isOnline);
        device.clock->setNow(device.clock->now().addDays(1));
        // Gives the idle work its 25 s on the new day before the card is read.
        advance(25s);

        type(QString::number(childId));

        EXPECT_EQ(shownChild(), childId) << isOnline;
        pressBack();
    }
}

TEST_F(Upload, TabletWokenInTheMorningFindsTheFirstCardAtOnce)
{
    platform().lifecycle.setActive(false);
    advance(24h);
    platform().lifecycle.setActive(true);
    // No idle time is granted here: coming back to the foreground must be enough to prepare the
    // new day.
    settle();

    type("100001");

    EXPECT_EQ(shownChild(), 100001);
}

TEST_F(Upload, HeaderTapSendsWaitingLogsFromTheHomeScreenOnceAPageWasSwitched)
{
    recordArrivals(1);
    tap("headerLogo");
    tap("class0");
    tap("headerTeacher");
    // Closes the menu by its own timer and stays far below the 25 s that would start an upload
    // without the tap.
    advance(2s);
    tap("headerLogo");
    EXPECT_EQ(count("saveLogItems"), 0);

    // The logo tap before this one sent nothing; this one, made from the home screen, sends the
    // log.
    tap("headerLogo");

    EXPECT_EQ(server.logs().size(), 1);
    EXPECT_FALSE(isShown("headerSyncIcon"));
}
