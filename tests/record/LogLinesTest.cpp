/*
 * Checks the log lines of the record screen: their wording, how they follow a language change, who
 * may delete them, and paging to another day. Logs that exist beforehand are put on the test
 * server before open(), and others arise from scanning and typing while the app runs. Screen state
 * is checked before uploaded(), because that call lets 90 seconds pass before it reads the
 * server's logs. Where timing matters, a request is stalled and released by hand, so that a scan
 * or a reading falls between the request and its answer.
 */
#include "record/RecordTest.h"

#include "core/ImageCodec.h"

#include <QQuickItem>

using LogLinesAndDays = RecordTest;
using Fault = CentreServer::Fault;

TEST_F(LogLinesAndDays, EveryKindOfLogReadsAsASentenceWhateverItHolds)
{
    // Each row pairs a stored log with the sentence expected for it; %5 and %2 are filled in below
    // with the configured texts of VC5 and VC2. Some visual checks hold brackets or "},{" inside a
    // string, where cutting the text at those characters would yield wrong items. An empty check
    // reads as all clear, but a broken one as "?", so damaged data does not pass for a healthy
    // child.
    const struct
    {
        StoredLog log;
        QString reads;
    } cases[] = {
        {{.action = "mode", .value = "1", .authWith = R"(Pat O\'Neil (Aunt))", .authWithImage = "rubbish"},
         "Status: Present (Mia) accompanied by Pat O'Neil (Aunt)"},
        {{.action = "tempcheck", .value = "warm"}, "Temperature: warm °C (Mia)"},
        {{.action = "remarks", .value = "<b>Bus</b> & 5 > 3 \\ \"ok\""}, R"(Remark: <b>Bus</b> & 5 > 3 \ "ok" (Mia))"},
        {{.action = "visualcheck", .value = ""}, "Health check: All clear (Mia)"},
        {{.action = "visualcheck", .value = R"([{"VC5":"a [b]"},{"VC2":"},{"}])"}, "Health check: %5,%2 (Mia)"},
        {{.action = "visualcheck", .value = R"([{"title":"[x]","value":"VC2","checked":1}])"},
         "Health check: %2 (Mia)"},
        {{.action = "visualcheck", .value = "[{", .visualCheckImages = "rubbish"}, "Health check: ? (Mia)"},
    };
    int second = 0;
    for (const auto &entry : cases) {
        StoredLog log = entry.log;
        log.childId = ava;
        log.teacherId = 502;
        log.teacherName = "Mia";
        // The rows get 07:30:00, 07:30:01 and so on, which fixes their order although they all
        // read as 07:30. The pattern has room for one digit, so an eleventh row would get a
        // malformed time.
        log.datetime = QString("2024-03-05 07:30:0%1").arg(second++);
        server.addLog(log);
    }
    open();
    scan(ava);

    QStringList expected;
    // The screen lists the latest log first, so the last row of the table has to end up at the
    // top.
    for (const auto &entry : cases)
        expected.prepend("07:30 " + entry.reads);
    expected.replaceInStrings("%5", AppConfig::visualCheck()["VC5"].text);
    expected.replaceInStrings("%2", AppConfig::visualCheck()["VC2"].text);
    EXPECT_EQ(lines(), expected);
    // Comparing the text alone would not notice a line drawn as rich text, where the <b> of the
    // remark would turn into formatting.
    for (const QQuickItem *line : findAll("logText"))
        EXPECT_EQ(line->property("textFormat").toInt(), int(Qt::PlainText)) << "a remark is shown as typed";
}

TEST_F(LogLinesAndDays, ALanguageChangeRewritesTheLinesAndKeepsTheirPhotos)
{
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::darkYellow);
    const QStringList photos{server.pictureUrl("girl-100035.png").toString(), server.url().toString() + "/gone.jpg",
                             ImageCodec::toBase64Jpeg(photo)};
    server.addLog({.childId = ava, .action = "mode", .value = "1", .authWithImage = photos.last()});
    // No value is given, which reads as all clear, as in the table above. This log carries all
    // three photos in one joined string, the arrival only the last.
    server.addLog({.childId = ava, .action = "visualcheck", .visualCheckImages = photos.join("|=||=|")});
    open();
    scan(ava);
    tap("headerTeacher");
    // The record stays open during the change, so lines already on the screen have to be rewritten
    // without another scan.
    tap("menuLanguage");
    EXPECT_EQ(lines().filter("健康检查: 一切正常").size(), 1);
    EXPECT_EQ(textOf("dateLabel"), "今天 (5日3月2024年)");
    EXPECT_EQ(findAll("thumbnail").size(), 2);
    screenshot("photos");
    tap("thumbnail");
    EXPECT_TRUE(isShown("photoViewer"));
}

TEST_F(LogLinesAndDays, AnOrdinaryTeacherMayDeleteOnlyHerOwnLogsOfAChild)
{
    QJsonObject centre = server.centre();
    // toObject() returns a copy, so the changed login must be put back into the centre, and the
    // centre back into the server, before open() logs in. Staff member 502 is then the one logged
    // in.
    QJsonObject login = centre["login"].toObject();
    login["staffId"] = 502;
    centre["login"] = login;
    server.setCentre(centre);
    server.addLog({.childId = ava, .action = "mode", .value = "1", .teacherId = 503});
    server.addLog({.childId = ava, .action = "remarks", .value = "Mine", .teacherId = 502});
    open();
    scan(ava);
    // Two logs are listed, by 503 and 502, and just one of them offers deletion.
    EXPECT_EQ(findAll("btnDelete").size(), 1);
    deleteLine("Mine");
    EXPECT_EQ(uploaded(), QStringList("100035 mode 1"));
}

TEST_F(LogLinesAndDays, DeletingAnUnsentArrivalOfflineUnmarksTheChild)
{
    open();
    server.setOnline(false);
    scan(ava);
    type("36.6");
    advance(2s);
    tap("btnDelete");
    screenshot("question");
    // Five seconds would be enough for the idle return after a save, so this shows that the open
    // question holds the record in place. Closing it then deletes nothing.
    advance(5s);
    tap("messageBoxClose");
    EXPECT_EQ(lines().size(), 2);

    // Deleting the arrival also removes the temperature saved with it. Neither had been sent, so
    // nothing may reach the server once it is online again.
    deleteLine("Present");
    EXPECT_EQ(lines(), QStringList());
    EXPECT_TRUE(isShown("status_absent"));
    server.setOnline(true);
    EXPECT_EQ(uploaded(), QStringList());
}

TEST_F(LogLinesAndDays, ADeletionThatFailsSaysWhy)
{
    arriveElsewhere(ava);
    server.addLog({.childId = ava, .action = "remarks", .value = "Sent"});
    open();
    scan(ava);

    // The same line is deleted three times, failing in a different place each time: no connection,
    // the local store, the server's refusal. The first two failures must leave the line on the
    // screen, as deleteLine() demands exactly one match.
    server.setOnline(false);
    deleteLine("Sent");
    EXPECT_EQ(textOf("alertBar"), AppConfig::sysMsg("Text1"));
    server.setOnline(true);

    // The trigger aborts each delete on attendance_log. It has to be dropped before the last case,
    // or the local error could hide the server's answer.
    alterStore("CREATE TRIGGER stuck BEFORE DELETE ON attendance_log BEGIN SELECT RAISE(ABORT, 'stuck'); END");
    deleteLine("Sent");
    EXPECT_EQ(textOf("alertBar"), "Log Deletion Error. Please try again");
    alterStore("DROP TRIGGER stuck");

    server.failNext(Fault::Refuse, 1, "deleteStatusLog");
    deleteLine("Sent");
    EXPECT_EQ(textOf("alertBar"), CentreServer::refusalReason);
    EXPECT_EQ(lines().size(), 1) << "the record is read again";
    EXPECT_FALSE(isShown("spinner"));
}

// The server takes the whole day along only with an arrival written exactly "1"; any other form of it goes alone.
TEST_F(LogLinesAndDays, DeletingAnArrivalTheServerWroteOtherwiseKeepsTheRestOfTheDay)
{
    server.addLog({.childId = ava, .action = "mode", .value = "1.0"});
    server.addLog({.childId = ava, .action = "remarks", .value = "Sent"});
    open();
    scan(ava);
    // The child already counts as present, so saving adds a temperature but no second arrival:
    // three lines in all.
    type("36.6");
    tap("btnOk");
    ASSERT_EQ(lines().size(), 3);

    deleteLine("Present");
    EXPECT_EQ(lines().size(), 2);
    EXPECT_THAT(lines().filter("Present"), testing::IsEmpty());
    EXPECT_EQ(uploaded(), QStringList({"100035 remarks Sent", "100035 tempcheck 36.6"}));
}

TEST_F(LogLinesAndDays, TheNextChildIsNotDisturbedByTheDeletionBefore)
{
    arriveElsewhere(ava);
    open();
    scan(ava);
    // This only raises the question. The next scan must take it away unanswered, which leaves the
    // arrival there for the deletion below.
    tap("btnDelete");
    scan(benjamin);
    EXPECT_FALSE(isShown("messageBox"));

    scan(ava);
    server.failNext(Fault::Stall, 1, "deleteStatusLog");
    deleteLine("Present");
    scan(benjamin);
    type("36.6");
    // The answer to Ava's deletion comes while Benjamin's reading is still a draft. It must remove
    // her arrival without costing him his entry.
    server.releaseStalled();
    EXPECT_EQ(uploaded(), QStringList({"100036 mode 1", "100036 tempcheck 36.6"}));
}

// On the server, deleting an arrival takes the child's whole day along, so what was recorded since must wait for it.
TEST_F(LogLinesAndDays, AnArrivalRecordedAgainWhileTheServerDeletesTheFirstIsKept)
{
    arriveElsewhere(ava);
    open();
    scan(ava);
    server.failNext(Fault::Stall, 1, "deleteStatusLog");
    deleteLine("Present");
    scan(ava);
    type("36.6");
    // Two seconds save the new entry and three more lead back to the classes, all while the first
    // deletion is still held.
    advance(5s);
    ASSERT_TRUE(isShown("levelClassScreen"));
    tap("headerLogo");
    server.releaseStalled();
    EXPECT_EQ(uploaded(), QStringList({"100035 mode 1", "100035 tempcheck 36.6"}));
}

// Here the card's record waits for the server too, whose request shows a busy indicator of its own beside the
// record's.
TEST_F(LogLinesAndDays, ACardDuringADeletionKeepsItsBusyIndicatorUntilItsRecordIsShown)
{
    arriveElsewhere(ava);
    open();
    scan(ava);
    // Without a row of today in the local store, Benjamin's record has to be asked from the
    // server, which gives the second request to stall.
    alterStore(QString("DELETE FROM attendance WHERE child_id = %1").arg(benjamin));
    server.failNext(Fault::Stall, 1, "deleteStatusLog");
    deleteLine("Present");
    server.failNext(Fault::Stall, 1, "getAttendances");
    scan(benjamin);
    ASSERT_EQ(server.stalledCount(), 2);
    ASSERT_EQ(findAll("spinner").size(), 2);

    // The deletion is answered first and alone: its end must not clear the indicators of the card
    // still waiting, nor bring up that record early.
    server.releaseStalled("deleteStatusLog");
    settle();
    EXPECT_EQ(findAll("spinner").size(), 2) << "the record is still being read";
    EXPECT_EQ(shownName(), "Ava Lee");

    server.releaseStalled();
    settle();
    EXPECT_EQ(shownName(), "Benjamin Chua");
    EXPECT_FALSE(isShown("spinner"));
}

TEST_F(LogLinesAndDays, AnEarlierDayIsFetchedAndOnlyRead)
{
    server.addLog({.childId = ava, .action = "mode", .value = "0", .datetime = "2024-03-04 09:15:00"});
    open();
    scan(ava);
    EXPECT_FALSE(isShown("nextDay"));
    tap("previousDay");
    screenshot("yesterday");
    EXPECT_EQ(textOf("dateLabel"), "04 Mar 2024");
    EXPECT_EQ(lines().filter("09:15 Status: Absent").size(), 1);
    EXPECT_FALSE(isShown("form") || isShown("modeSmiley") || isShown("btnDelete"));
    // A reading typed on a past day must be dropped. If it were kept or saved, today would show a
    // line or an enabled OK button below.
    type("36.6");
    advance(5s);

    tap("nextDay");
    EXPECT_EQ(lines(), QStringList());
    EXPECT_TRUE(isShown("status_present") && !isEnabled("btnOk"));
}

TEST_F(LogLinesAndDays, PagingOutlastsASilentServerAndGivesWayToAScan)
{
    open();
    scan(ava);
    server.failAlways(Fault::Stall, "getAttendances");
    tap("previousDay");
    advance(29s);
    // A tap one second before the 30-second limit must not prolong the wait: the spinner is gone
    // at 29 + 1 seconds.
    tapAt({320, 700});
    advance(1s);
    EXPECT_FALSE(isShown("spinner"));

    scan(ava);
    type("38.0");
    tap("previousDay");
    scan(benjamin);
    type("36.6");
    // The late answer for Ava's previous day must not pull the screen away from Benjamin. Her
    // unconfirmed 38.0 is not among the uploads.
    server.clearFaults();
    server.releaseStalled();
    settle();
    EXPECT_EQ(shownName(), "Benjamin Chua");
    EXPECT_EQ(uploaded(), QStringList({"100036 mode 1", "100036 tempcheck 36.6"}));
}
