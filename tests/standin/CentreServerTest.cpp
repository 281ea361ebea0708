/*
 * Talks to a CentreServer over HTTP as a client would, and checks its replies, the logs it stores
 * and the faults it can be told to make. Most tests build a form with upload() or dayOf(), send it
 * with ask() or send(), and compare the parsed reply with what the server object itself reports.
 * That server lives in the test's own process, so waiting for a reply goes through pumpUntil().
 * The last test starts the server as a separate program instead.
 */
#include "standin/CentreServer.h"

#include "support/Testing.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using Fault = CentreServer::Fault;
using Form = QList<std::pair<QString, QString>>;

// Day, teacher and reference code are fixed, so two of these logs differ only in what the caller
// passes. The day is 5 March 2024, the one that dayOf() asks for.
QJsonObject childLog(int childId, const QString &action, const QString &value, const QString &time)
{
    return {{"childId", childId},      {"action", action},        {"remark", value},
            {"teacherId", 501},        {"date", "05 March 2024"}, {"datetime", "2024-03-05 " + time},
            {"referenceCode", "tab_1"}};
}

Form upload(const QJsonArray &logs)
{
    return {{"action", "saveLogItems"}, {"logItems", QJsonDocument(logs).toJson()}};
}

// With its offset this moment is already 6 March in UTC, yet the tests expect the rows of "05
// March 2024": the day counts as it is written.
Form dayOf(const QString &classIds)
{
    return {{"action", "getAttendances"}, {"classIds", classIds}, {"date", "Tue Mar 5 23:30:17 GMT-0700 2024"}};
}

class StandIn : public testing::Test
{
protected:
    QNetworkReply *post(const QUrl &url, const QByteArray &body,
                        const QByteArray &type = "application/x-www-form-urlencoded")
    {
        QNetworkRequest request(url);
        request.setRawHeader("Content-Type", type);
        return m_network.post(request, body);
    }

    // The values are percent-encoded, so that a plus, an ampersand or an equals sign in them
    // survives. The names are not, and must be plain.
    QNetworkReply *send(const Form &form)
    {
        QByteArrayList pairs;
        for (const auto &[name, value] : form)
            pairs.append(name.toUtf8() + '=' + QUrl::toPercentEncoding(value));
        return post(m_server->requestUrl(), pairs.join('&'));
    }

    // Returns the reply even if it did not finish, after failing the test. The network manager
    // owns its replies, so no caller has to delete one.
    static QNetworkReply *finished(QNetworkReply *reply)
    {
        EXPECT_TRUE(pumpUntil([reply] { return reply->isFinished(); }));
        return reply;
    }

    // A body that is not JSON gives a null document, which the tests of lost and spoiled replies
    // rely on.
    static QJsonDocument json(QNetworkReply *reply) { return QJsonDocument::fromJson(finished(reply)->readAll()); }
    QJsonValue ask(const Form &form) { return json(send(form))["quillora"]; }
    QNetworkReply *get(const QUrl &url) { return finished(m_network.get(QNetworkRequest(url))); }

    // Optional so that a test can restart the server: emplace() destroys the old one before it
    // builds the next. Being declared before the network manager, it also outlives the manager and
    // its replies.
    std::optional<CentreServer> m_server{std::in_place};
    QNetworkAccessManager m_network;
};

TEST_F(StandIn, LoginBringsTheCentreWithPicturesThatLoad)
{
    const QJsonValue app = ask(
        {{"action", "attlogin"}, {"username", m_server->username()}, {"password", m_server->password()}})["teacherApp"];
    EXPECT_EQ(app["user"]["role_id"].toString(), "3");
    EXPECT_EQ(app["children"].toArray().size(), 60);
    EXPECT_EQ(app["children"][42]["classIds"].toString(), "|14||16|");

    const QJsonValue mother =
        ask({{"action", "getAuthorisationLists"}, {"classIds", "11"}})["authorisationList"][0]["lists"][0];
    // The query after each address must not keep the picture from being found.
    for (const QJsonValue &address : {app["user"]["image"], app["centre"]["logo"], app["classInfo"][0]["iconPath"],
                                      app["children"][0]["img"], mother["photo"]})
        EXPECT_EQ(QImage::fromData(get(address.toString() + "?date=1")->readAll()).width(), 192);
    EXPECT_EQ(get(m_server->pictureUrl("nobody.png"))->error(), QNetworkReply::ContentNotFoundError);
}

// In a form body a bare plus stands for a blank, so the first login sends "a b" and is refused.
// Only %2B brings the plus of the password across.
TEST_F(StandIn, UnencodedPlusIsABlank)
{
    m_server->setPassword("a+b");
    const QByteArray login = "action=attlogin&username=teacher%40example.com&password=";
    // The default of -1 tells a real 0 from a missing result.
    EXPECT_EQ(json(post(m_server->requestUrl(), login + "a+b"))["quillora"]["result"].toInt(-1), 0);
    EXPECT_EQ(json(post(m_server->requestUrl(), login + "a%2Bb"))["quillora"]["result"].toInt(), 1);
}

TEST_F(StandIn, DayRowsFollowTheLogsUntilTheArrivalIsDeleted)
{
    const QJsonValue items = ask(
        upload({childLog(100001, "mode", "1", "08:00:00"), childLog(100001, "remarks", "Teddy", "08:00:01")}))["items"];
    // Goes straight into the server's store, and stays there as the one log that the deletion
    // below must spare.
    m_server->addLog({.staffId = 502, .action = "mode", .value = "1", .datetime = "2024-03-05 07:00:00"});

    const QJsonValue day = ask(dayOf("11"));
    EXPECT_EQ(day["date"].toString(), "05 March 2024");
    EXPECT_EQ(day["attendanceList"][0]["Remark"].toString(), "Teddy");
    EXPECT_EQ(day["attendanceList"][0]["lastUpdated"].toString(), "2024-03-05 08:00:01");
    // The second child has no log, and its row says so with a zero date.
    EXPECT_EQ(day["attendanceList"][1]["lastUpdated"].toString(), "0000-00-00 00:00:00");
    EXPECT_EQ(day["teachersAttendanceList"][1]["attendance"].toString(), "1");
    EXPECT_EQ(day["logs"][1]["status"].toString(), "Teddy");
    EXPECT_TRUE(ask(dayOf("0"))["attendanceList"].toArray().isEmpty());

    // The remark of 08:00:01 is newer than the time asked about, hence the 1. Once the arrival is
    // deleted and has taken the remark along, only the staff member's log of 07:00:00 is left,
    // which is older, hence the 0.
    const Form check{{"action", "checkIfServerHasLatestData"}, {"classIds", "11"}, {"datetime", "2024-03-05 08:00:00"}};
    EXPECT_EQ(ask(check)["result"].toInt(), 1);
    ask({{"action", "deleteStatusLog"},
         {"logId", items[0]["logid"].toString()},
         {"isDeleteOtherRelatedIfPresent", "true"}});
    EXPECT_EQ(ask(check)["result"].toInt(-1), 0);
    ASSERT_EQ(m_server->logs().size(), 1);
    EXPECT_EQ(m_server->logs().first().staffId, 502);
}

TEST_F(StandIn, LogWhoseReplyWasLostIsStoredOnceAcrossARestart)
{
    const QTemporaryDir folder;
    const CentreServerOptions options{.stateFile = folder.filePath("logs")};
    // Large enough to arrive in many pieces, as a photo does.
    const QString remark(300'000, 'x');
    const Form page = upload({childLog(100001, "remarks", remark, "08:00:00")});
    m_server.emplace(options);
    // A log deleted before the restart must not come back with it; the count of one at the end
    // would show that.
    const int deleted = m_server->addLog({.childId = 100002, .action = "mode", .value = "0"});
    ask({{"action", "tempDeleteStatusLog"}, {"logId", QString::number(deleted)}});

    m_server->failNext(Fault::DropReply);
    // Now and then Qt takes a reply whose connection ends half-way through its body for a whole one. Either way the
    // client has no answer that it can read.
    QNetworkReply *lost = finished(send(page));
    const QByteArray body = lost->readAll();
    EXPECT_TRUE(lost->error() != QNetworkReply::NoError || QJsonDocument::fromJson(body).isNull())
        << body.size() << " bytes of " << lost->rawHeader("Content-Length").constData();
    // The request did arrive and its log was stored; just the reply was lost. A client cannot know
    // this and sends the page again.
    EXPECT_EQ(m_server->requests("saveLogItems").size(), 1);
    const int logid = m_server->logs().value(0).logid;

    // The new server has nothing but the state file to recognise the repeated log by, and must
    // answer with the id given before.
    m_server.emplace(options);
    EXPECT_EQ(ask(page)["items"][0]["logid"].toString().toInt(), logid);
    ASSERT_EQ(m_server->logs().size(), 1);
    // Compared inside EXPECT_TRUE, so that a failure does not print 300,000 characters twice.
    EXPECT_TRUE(m_server->logs().first().value == remark);
}

// Three faults wait in line for saveLogItems, one request each. The request for the day passes
// untouched, the next three uploads meet the faults in the order they were set, and the fourth is
// stored.
TEST_F(StandIn, FaultsHitOnlyTheirActionInOrderAndStoreNothing)
{
    const Form page = upload({childLog(100001, "mode", "1", "08:00:00")});
    for (const Fault fault : {Fault::Refuse, Fault::HttpError, Fault::Rubbish})
        m_server->failNext(fault, 1, "saveLogItems");

    EXPECT_EQ(ask(dayOf("11"))["result"].toInt(), 1);
    EXPECT_EQ(ask(page)["reason"].toString(), CentreServer::refusalReason);
    EXPECT_EQ(finished(send(page))->error(), QNetworkReply::InternalServerError);
    EXPECT_TRUE(json(send(page)).isNull());
    EXPECT_TRUE(m_server->logs().isEmpty());
    EXPECT_EQ(ask(page)["result"].toInt(), 1);
}

TEST_F(StandIn, StalledRequestIsAnsweredLateUnlessItsClientLeft)
{
    m_server->failAlways(Fault::Stall);
    QNetworkReply *patient = send(upload({childLog(100001, "mode", "1", "08:00:00")}));
    QNetworkReply *impatient = send(upload({childLog(100002, "mode", "1", "08:00:00")}));
    ASSERT_TRUE(pumpUntil([this] { return m_server->stalledCount() == 2; }));
    impatient->abort();
    // The server has to notice that the client left before the stalled requests are released, or
    // it might still store the second log.
    ASSERT_TRUE(pumpUntil([this] { return m_server->stalledCount() == 1; }));

    m_server->releaseStalled();
    EXPECT_EQ(json(patient)["quillora"]["result"].toInt(), 1);
    EXPECT_EQ(m_server->logs().size(), 1);
}

// The address is taken once, before the first round, so a server that came back on another port
// would not be reached. The refused requests never arrive, which leaves the two HEAD requests to
// be counted as probes.
TEST_F(StandIn, OfflineRefusesConnectionsAndComesBackOnTheSamePort)
{
    const QUrl address = m_server->requestUrl();
    for (int round = 0; round < 2; ++round) {
        m_server->setOnline(false);
        EXPECT_EQ(get(address)->error(), QNetworkReply::ConnectionRefusedError);
        m_server->setOnline(true);
        EXPECT_EQ(finished(m_network.head(QNetworkRequest(address)))->error(), QNetworkReply::NoError);
    }
    EXPECT_EQ(m_server->requests("probe").size(), 2);
}

TEST_F(StandIn, FaceSearchAndSpeechScoringAnswer)
{
    m_server->setFaceCandidate(100007, 91);
    const QJsonDocument face = json(post(m_server->faceUrl(), "action=searchfacebase64&groupId=G&pic=AAAA"));
    EXPECT_EQ(face["Response"]["Results"][0]["Candidates"][0]["PersonId"].toString(), "100007");

    // A multipart body written by hand, with boundary "b": a text field, then a file.
    const QByteArray parts =
        "--b\r\nContent-Disposition: form-data; name=\"word\"\r\n\r\nNo\r\n"
        "--b\r\nContent-Disposition: form-data; name=\"Filedata\"; filename=\"r\"\r\n\r\nRIFF\r\n--b--";
    EXPECT_EQ(json(post(m_server->speechUrl(), parts, "multipart/form-data; boundary=b"))["status"].toString(),
              "success");
    EXPECT_EQ(m_server->requests("speech").value(0).fields["word"], "No");
}

TEST_F(StandIn, GeneratedCentreFillsClassesOfTheChosenSize)
{
    m_server->setCentre(generatedCentre(300, 30, 40));
    const QJsonValue day = ask(dayOf("11,18"));
    // 300 children in classes of 40 fill seven classes and leave 20 for the eighth. Class 11 is
    // the first and class 18 the eighth.
    EXPECT_EQ(day["attendanceList"].toArray().size(), 40 + 20);
    EXPECT_EQ(day["teachersAttendanceList"].toArray().size(), 30);
}

TEST_F(StandIn, ProgramAnnouncesItsAddressAndEndsCleanly)
{
    QProcess program;
    program.start(CENTRE_SERVER_PROGRAM, QStringList());
    ASSERT_TRUE(pumpUntil([&] { return program.canReadLine(); }));
    const QString address = QString::fromUtf8(program.readLine()).remove("Listening on ").trimmed();
    EXPECT_EQ(get(address + ServerPath::request)->error(), QNetworkReply::NoError);

    // On Unix this sends SIGTERM. The program has to handle it and return 0, since a process that
    // the signal itself ends counts as crashed.
    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
