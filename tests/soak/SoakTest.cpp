/*
 * Gives the soak tests a network that fails at random, a way to hurry the app, and a comparison of
 * its store with the server. The faults set by changeNetwork() last until its next call or until
 * letUploadFinish() clears them. That one should run before expectStoreAgreesWithServer(), which
 * counts every log still pending as a failure.
 */
#include "soak/SoakTest.h"

#include "views/screens/MainScreen.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

using testing::IsEmpty;

QJsonObject SoakTest::withoutPictures(const QJsonObject &centre)
{
    // Relies on the indented form that toJson() writes by default, with a space after the colon;
    // compact JSON would not match.
    static const QRegularExpression picture(R"("picture": "[^"]*")");
    const QString text = QString(QJsonDocument(centre).toJson()).replace(picture, R"("picture": "")");
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

void SoakTest::settle()
{
    if (!isHurried) {
        AppTest::settle();
        return;
    }
    // Between no turn at all and three, so a deed may meet an app that has not yet noticed the one
    // before.
    for (int turns = dice.between(0, 3); turns > 0; --turns) {
        QCoreApplication::processEvents();
        // processEvents() alone may leave objects given to deleteLater() alive, so their deletion
        // is asked for explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Goes by the name on the page, children before staff, and the first match wins. The names at the
// centre must therefore differ for the id to be right.
int SoakTest::shownPerson()
{
    const QString name = textOf("personName");
    for (const auto &[list, sign] : {std::pair("children", 1), std::pair("staff", -1)}) {
        const QJsonArray people = server.centre().value(list).toArray();
        for (const QJsonValue person : people) {
            if (person["name"] == name)
                return sign * person["id"].toInt();
        }
    }
    return 0;
}

MainScreen *SoakTest::mainScreen()
{
    return qobject_cast<MainScreen *>(screen());
}

bool SoakTest::isHoldingBackCards()
{
    return mainScreen() && (mainScreen()->scanGate().isHeld() || mainScreen()->scanGate().isScanUnderWay);
}

bool SoakTest::isWaitingForSelfie()
{
    return mainScreen() && (mainScreen()->isWefiePromptShown() || mainScreen()->photoCapture().isScreenOpen());
}

void SoakTest::changeNetwork()
{
    using Fault = CentreServer::Fault;
    // Otherwise requests stalled earlier stay held through the change.
    if (dice.oneIn(2))
        server.releaseStalled();
    server.setOnline(!dice.oneIn(5));
    // The chooser has a generator of its own, so the number of requests does not shift what the
    // test draws next. With 1 in failuresInTen only a draw of 0 out of 0 to 9 fails, with 0 none
    // does, and with 5 every second request on average.
    server.setFaultChooser([failuresInTen = dice.pick(std::array{0, 1, 1, 5}),
                            generator = dice.fork()](const ServerRequest &request) mutable {
        constexpr std::array faults{Fault::Refuse, Fault::HttpError, Fault::Stall, Fault::Rubbish, Fault::DropReply};
        const Fault fault = generator.bounded(10) < failuresInTen ? faults.at(generator.bounded(5)) : Fault::None;
        // Hundreds of pictures are fetched in a row, so stalling those would take the whole day.
        return fault == Fault::Stall && request.action == "picture" ? Fault::None : fault;
    });
}

void SoakTest::waitUntilFree()
{
    // Time runs in steps of five seconds, and the wait gives up once more than ten minutes have
    // passed.
    for (auto waited = 0s; isShown("spinner"); waited += 5s) {
        if (waited > 10min)
            throw std::runtime_error("The busy indicator stays.");
        advance(5s);
    }
    if (isShown("messageBoxClose"))
        tap("messageBoxClose");
}

void SoakTest::logInWhereAsked()
{
    if (!isShown("loadingScreen") && !isShown("loginScreen"))
        return;
    waitUntilFree();
    if (isShown("loginScreen"))
        logIn();
}

void SoakTest::letUploadFinish()
{
    // Faults go before the stalled requests are released, so that whatever their replies set off
    // meets a working network.
    server.clearFaults();
    server.setReplyRewriter({});
    server.setOnline(true);
    server.releaseStalled();
    settle();
    logInWhereAsked();
    // An open record closes after 30 seconds, and the upload starts after 25 more.
    advance(90s);
}

void SoakTest::expectStoreAgreesWithServer(const QList<StoredLog> &keptAsStored)
{
    QList<StoredLog> logsOnServer = server.logs();
    logsOnServer.removeIf([&](const StoredLog &log) { return log.date != today(); });
    for (StoredLog &log : logsOnServer) {
        // Server id and person must both match before the copy in keptAsStored replaces the
        // server's log for the comparison.
        const auto kept = std::ranges::find_if(keptAsStored, [&](const StoredLog &stored) {
            return stored.logid == log.logid && stored.person() == log.person();
        });
        if (kept != keptAsStored.end())
            log = *kept;
    }
    const QStringList onServer = fingerprintsOf(logsOnServer);
    const QStringList inStore = fingerprintsOf(store().logs(QString("date = '%1'").arg(today())));

    EXPECT_THAT(fingerprintsOf(store().pendingLogs()), IsEmpty()) << "These are still pending.";
    EXPECT_THAT(without(inStore, onServer), IsEmpty()) << "The server lacks these, or the store has them twice.";
    EXPECT_THAT(without(onServer, inStore), IsEmpty()) << "The store lacks these.";
}
