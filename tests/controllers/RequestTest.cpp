/*
 * Checks single requests to the server: face search, deletions, the check for newer data,
 * authorised persons, speech scoring and the upload of one log. Most tests walk one request
 * through refusal, unreadable replies and a missing connection, and expect a different text for
 * each. The multipart test needs no app and looks at the bytes of the request alone.
 */
#include "controllers/AttendanceBGProcess.h"
#include "controllers/CommandTest.h"
#include "controllers/CustomCommand.h"
#include "controllers/URLRequestWrapper.h"

#include <QRegularExpression>

class Requests : public CommandTest
{
protected:
    using E = AttendanceEvent;

    // Clears earlier requests, so the counts below cover this search only. The picture text holds
    // +, / and =, which a form field must escape to arrive unchanged.
    void searchFace()
    {
        server.clearRequests();
        raise(E::withVars(E::SEND_FACE, {.groupID = "SUNNY01", .img = "ab+c/d=="}));
    }

    // Returns a log that knows nothing but the id the server gave it.
    AttendanceLogPtr logOnServer()
    {
        auto log = std::make_shared<AttendanceLog>();
        log->logid = server.addLog({.childId = 100001, .action = "remarks", .value = "Cough"});
        return log;
    }

    const QString offline = AppConfig::sysMsg("Text1");
};

TEST_F(Requests, FaceSearchIsSentUpToFourTimes)
{
    hear({E::SEND_FACE_DONE, E::SEND_FACE_FAILED});
    // Three unreadable replies use up three tries, and the fourth succeeds.
    server.failNext(Fault::Rubbish, 3);
    searchFace();
    // Read before endedWith(), which empties `heard`.
    EXPECT_TRUE(heard.at(0).searchVars.response->contains("Results"));
    EXPECT_TRUE(endedWith(E::SEND_FACE_DONE));
    EXPECT_EQ(server.requests().last().fields["pic"], "ab+c/d==");
    EXPECT_EQ(server.requests().last().fields["groupId"], "SUNNY01");

    server.failAlways(Fault::HttpError, "searchfacebase64");
    searchFace();
    EXPECT_TRUE(endedWith(E::SEND_FACE_FAILED, offline + " (Error ID: searchfacebase64 IO Error: 401)"));
    EXPECT_EQ(server.requests("searchfacebase64").size(), 4);

    // Without a connection the text has no error id, unlike the failure after four tries.
    server.setOnline(false);
    searchFace();
    EXPECT_TRUE(endedWith(E::SEND_FACE_FAILED, offline));
}

TEST_F(Requests, SilentServerIsGivenUpAfterThirtySecondsWithoutAResend)
{
    hear({E::SEND_FACE_DONE, E::SEND_FACE_FAILED});
    server.failNext(Fault::Stall);
    searchFace();
    device.advance(29s);
    EXPECT_TRUE(isBusy());

    device.advance(1s);
    // The late reply must not add a second event; endedWith() accepts exactly one.
    server.releaseStalled();
    device.settle();

    EXPECT_TRUE(endedWith(E::SEND_FACE_FAILED, offline + " (Error ID: " + AppConfig::sysMsg("Text113") + ')'));
    // Unreadable replies are sent again, but silence is not: one request in all.
    EXPECT_EQ(server.requests("searchfacebase64").size(), 1);
}

TEST_F(Requests, FailureTextQuotesAnUnreadableReplyUnlessItCouldEchoAPassword)
{
    // Opens processAPI() to the test and keeps the error text that a command is told.
    struct Post : CustomCommand
    {
        using CustomCommand::CustomCommand;
        using CustomCommand::processAPI;
        void execute() override {}
        void onAPIFailed(bool, const QString &error) override { failure = error; }
        QString failure;
    } post(context);
    server.setReplyRewriter([](const QString &, const QJsonObject &) { return R"({"echo":"sunshine"})"; });

    post.processAPI({{"action", "other"}});
    device.settle();
    EXPECT_EQ(post.failure, R"(other Result: quillora cannot be read:{"echo":"sunshine"})");

    post.processAPI({{"action", "attlogin"}, {"password", "sunshine"}});
    device.settle();
    // The login sends a password that the reply might repeat, so the reply is left out of the
    // text; the other action quotes it in full.
    EXPECT_EQ(post.failure, "attlogin Result: quillora cannot be read:");
}

TEST_F(Requests, DeletionsAndTheNewerDataCheckTellRefusedFromBrokenFromOffline)
{
    attendance().latestDateTime = "2024-03-05 07:00:00";
    for (const auto &[request, done, failed] :
         {std::tuple{E::PROCESS_DELETE_LOG, E::DELETE_LOG_DONE, E::DELETE_LOG_FAILED},
          {E::PROCESS_TEMP_DELETE_LOG, E::TEMP_DELETE_LOG_DONE, E::TEMP_DELETE_LOG_FAILED},
          {E::CHECK_IF_SERVER_HAS_LATEST_DATA, E::CHECK_IF_SERVER_HAS_LATEST_DATA_DONE,
           E::CHECK_IF_SERVER_HAS_LATEST_DATA_FAILED}}) {
        SCOPED_TRACE(request.value);
        hear({done, failed});
        // A log of its own for each kind of request, since a deletion that succeeds at the end of
        // the round takes its log with it.
        const E event = E::withLog(request, logOnServer());

        server.failNext(Fault::Refuse);
        raise(event);
        EXPECT_TRUE(endedWith(failed, CentreServer::refusalReason));

        // Stays on until clearFaults(), so a repeated request would meet the same rubbish.
        server.failAlways(Fault::Rubbish);
        raise(event);
        EXPECT_TRUE(endedWith(failed, AppConfig::sysMsg("Text27")));
        server.clearFaults();

        server.setOnline(false);
        raise(event);
        EXPECT_TRUE(endedWith(failed, offline));
        server.setOnline(true);

        raise(event);
        EXPECT_TRUE(endedWith(done));
    }
    // Three logs were added and the two deletions removed theirs. The check for newer data left
    // its log alone.
    EXPECT_EQ(server.logs().size(), 1);
}

// A refusal still ends as done and a damaged list as failed, but neither may remove the persons
// stored by the first load.
TEST_F(Requests, AuthorisedPersonsSurviveARefusalAndADamagedList)
{
    hear({E::GET_AUTHORIZATION_LISTS_DONE, E::GET_AUTHORIZATION_LISTS_FAILED});
    raise(E(E::GET_AUTHORIZATION_LISTS));
    EXPECT_TRUE(endedWith(E::GET_AUTHORIZATION_LISTS_DONE));

    server.failNext(Fault::Refuse);
    raise(E(E::GET_AUTHORIZATION_LISTS));
    EXPECT_TRUE(endedWith(E::GET_AUTHORIZATION_LISTS_DONE));

    damageReplies("authorisationList/0/lists", 7);
    raise(E(E::GET_AUTHORIZATION_LISTS));
    EXPECT_TRUE(endedWith(E::GET_AUTHORIZATION_LISTS_FAILED));

    attendance().getAuthorizationLists(100001);
    device.settle();
    EXPECT_EQ(attendance().authorizations.value().size(), 2);
}

TEST_F(Requests, SpeechIsScoredOrFailsWithAText)
{
    hear({E::PROCESS_AUDIO_API_DONE, E::PROCESS_AUDIO_API_FAILED});
    const E request = E::withVars(E::PROCESS_AUDIO_API, {.audio = "RIFF"});
    raise(request);
    EXPECT_EQ(heard.at(0).searchVars.accuracy, 92.5);
    EXPECT_TRUE(endedWith(E::PROCESS_AUDIO_API_DONE));
    EXPECT_EQ(server.requests("speech").at(0).fields["appType"], "Darmelith");

    server.failNext(Fault::Refuse);
    raise(request);
    EXPECT_TRUE(endedWith(E::PROCESS_AUDIO_API_FAILED, CentreServer::refusalReason));

    // A single unreadable reply already fails the scoring, while the face search would try again.
    server.failNext(Fault::Rubbish);
    raise(request);
    EXPECT_TRUE(endedWith(E::PROCESS_AUDIO_API_FAILED, "error"));
}

TEST(MultipartPost, HasTheLayoutThatTheSpeechServiceReads)
{
    const HttpRequest request = URLRequestWrapper("DATA", "take", "inbox", {{"word", "No"}}).request();
    // The boundary is cut from the second header, after its last equals sign.
    const QByteArray boundary = request.headers.at(1).second.split('=').last();

    EXPECT_TRUE(QRegularExpression("^[a-y]{32}$").match(boundary).hasMatch());
    // A wrapper with other contents gives the same headers, so the boundary does not change from
    // request to request.
    EXPECT_EQ(URLRequestWrapper("", "other").request().headers, request.headers);
    // Shortens the boundary to B and the repeated header to a space, which keeps the expected
    // layout readable. Line ends are left as they are because they are part of the layout.
    EXPECT_EQ(QString(request.body).replace(boundary, "B").replace("\r\nContent-Disposition: form-data; name=", " "),
              "--B \"word\"\r\n\r\nNo\r\n--B \"Filename\"\r\n\r\ntake\r\n--B \"dir\"\r\n\r\ninbox\r\n"
              "--B \"Filedata\"; filename=\"take\"\r\nContent-Type: application/octet-stream\r\n\r\nDATA\r\n\r\n"
              "--B \"Upload\"\r\n\r\nSubmit Query\r\n--B--");
}

TEST_F(Requests, SingleLogIsUploadedOnlyToAServerInReach)
{
    checkIn(1);
    attendance().getPendingLogItems();
    device.settle();
    AttendanceBGProcess process(attendance().processes->at(0), 11);
    // The outcome is raised on the process itself and not on the app's bus, so hear() would miss
    // it.
    for (const auto type :
         {E::PROCESS_ATTENDANCE_LOG_IN_BACKGROUND_DONE, E::PROCESS_ATTENDANCE_LOG_IN_BACKGROUND_FAILED})
        subscriptions += process.on(type, [this](const E &event) { heard.push_back(event); });

    server.setOnline(false);
    process.initiate();
    device.advance(2s);
    EXPECT_TRUE(endedWith(E::PROCESS_ATTENDANCE_LOG_IN_BACKGROUND_FAILED, offline));

    server.setOnline(true);
    // The same process can be started again after a failure.
    process.initiate();
    device.advance(2s);
    EXPECT_TRUE(endedWith(E::PROCESS_ATTENDANCE_LOG_IN_BACKGROUND_DONE));
    // The reference code ties the server's copy to the local log.
    EXPECT_EQ(server.logs().at(0).referenceCode, process.logData->referenceCode);
}
