/*
 * Takes the whole app through logging in, against a test server and a test device. A test prepares
 * the server's answers or the device first, then starts or restarts the app and checks which
 * screen and message come up. What the device has stored outlives stop() and restart(), and this
 * is how the tests tell a remembered login from a forgotten one. Requests are counted where the
 * number sent matters.
 */
#include "database/DBConnection.h"
#include "events/LoadingEvent.h"
#include "models/AttendanceModel.h"
#include "models/ClassModel.h"
#include "models/TeacherModel.h"
#include "support/app/AppTest.h"

#include <QDirIterator>

using Fault = CentreServer::Fault;

class LoginRoad : public AppTest
{
protected:
    bool isOnMainScreen() { return isShown("mainScreen") && !isShown("spinner"); }
    QString loginMessage() { return textOf("loginScreen/lblMessage"); }

    /// Leaves the device with a remembered login whose classes the store has lost.
    void rememberLoginWithoutClasses()
    {
        // The login has to succeed first so that it is remembered; only then are the classes
        // emptied. The app is left stopped, so the test can prepare the server before its own
        // start().
        startLoggedIn();
        model<ClassModel>().init({});
        stop();
    }

    /// The login screen of a device on which the demo teacher is logged in and remembered.
    void returnToLoginScreen()
    {
        // Goes to the login screen by event and not by logging out, so the login stays remembered.
        bus().dispatch(LoadingEvent::PROCEED_LOGIN_VIEW);
        settle();
    }
};

TEST_F(LoginRoad, TypedLoginLeadsToTheMainScreenAndLeavesNoPasswordInTheClear)
{
    // Holds the characters that have a meaning in form data, a space and some outside ASCII. The
    // login succeeds only if all of them reach the server unchanged.
    server.setPassword("sun+shine &=%20太阳");
    start();
    screenshot("login");
    EXPECT_EQ(server.requests("getapplatestversion").size(), 1);
    EXPECT_FALSE(isEnabled("btnSubmit"));

    // The spaces around the name must not make the login fail.
    logIn(' ' + server.username() + ' ');

    EXPECT_TRUE(isOnMainScreen());
    EXPECT_EQ(model<TeacherModel>().teacher->name, "Hannah Lim");
    // Stopped before the search, so that what the app writes at its end is looked at too.
    stop();
    for (QDirIterator files(device.dataDir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(server.password().toUtf8())) << qPrintable(file.fileName());
    }
}

TEST_F(LoginRoad, FailedFirstLoginSaysWhyAndIsNotRemembered)
{
    // The order matters: setOnline(false) lasts, so it comes last, while the rubbish answer is
    // used up by one request. A result of 0 and an unreadable answer give the same message.
    const std::vector<std::pair<QString, std::function<void()>>> failures{
        {"Text48", [this] { server.setLoginResult(-2); }},
        {"Text4", [this] { server.setLoginResult(0); }},
        {"Text71", [this] { server.setLoginResult(-3); }},
        {"Text4", [this] { server.failNext(Fault::Rubbish, 1, "attlogin"); }},
        {"Text1", [this] { server.setOnline(false); }}};
    start();
    for (const auto &[key, cause] : failures) {
        cause();
        logIn();
        EXPECT_EQ(loginMessage(), AppConfig::sysMsg(key));
        EXPECT_FALSE(isShown("spinner"));
        screenshot("login-" + key);
    }

    // The server is still offline. A remembered login without classes would end with Text1 here,
    // so the empty message shows that none was tried.
    restart();
    EXPECT_TRUE(isShown("loginScreen"));
    EXPECT_EQ(loginMessage(), "");
}

TEST_F(LoginRoad, SecondSubmitWhileTheFirstIsUndecidedSendsNothing)
{
    start();
    // The login request fails and the probe after it hangs, which leaves the first submit without
    // an outcome.
    server.failNext(Fault::HttpError, 1, "attlogin");
    server.failNext(Fault::Stall, 1, "probe");
    logIn();

    tap("btnSubmit");
    EXPECT_EQ(server.requests("attlogin").size(), 1);

    server.releaseStalled();
    settle();
    // Both faults were for one request, so this submit goes through.
    tap("btnSubmit");
    EXPECT_TRUE(isOnMainScreen());
}

TEST_F(LoginRoad, RememberedLoginStartsFromTheStoreWithoutAServer)
{
    startLoggedIn();
    server.setOnline(false);
    // The start falls on the day after the data was stored.
    device.clock->setNow(device.clock->now().addDays(1));

    restart();

    EXPECT_TRUE(isOnMainScreen());
    EXPECT_EQ(model<TeacherModel>().teacher->centre->dcodeId, "SUNNY01");
    EXPECT_EQ(model<ClassModel>().selectedClass->level, "K2");
    EXPECT_TRUE(model<AttendanceModel>().checkIfHasDownloadedResources());
}

TEST_F(LoginRoad, BackgroundLoginDoesNotHoldUpTheStartAndItsRejectionShowsOnlyAtTheNext)
{
    startLoggedIn();
    // The remembered password is now wrong, but the stalled request keeps the app from learning
    // this until after the start.
    server.setPassword("changed");
    server.failNext(Fault::Stall, 1, "attlogin");
    restart();
    EXPECT_TRUE(isOnMainScreen());

    server.releaseStalled();
    settle();
    // The rejection has arrived by now and must not throw the teacher out of the main screen.
    EXPECT_TRUE(isOnMainScreen());

    restart();
    EXPECT_TRUE(isShown("loginScreen"));
    EXPECT_EQ(loginMessage(), "");
}

TEST_F(LoginRoad, RememberedLoginWithoutStoredClassesWaitsForTheServer)
{
    rememberLoginWithoutClasses();
    server.failNext(Fault::Stall, 1, "attlogin");
    start();
    EXPECT_TRUE(isShown("loadingScreen"));
    EXPECT_EQ(textOf("spinnerMessage"), AppConfig::sysMsg("Text5"));

    server.releaseStalled();
    settle();
    EXPECT_TRUE(isOnMainScreen());
}

TEST_F(LoginRoad, RememberedLoginWithoutStoredClassesOrServerEndsOnTheLoginScreen)
{
    rememberLoginWithoutClasses();
    server.setOnline(false);
    start();

    EXPECT_EQ(loginMessage(), AppConfig::sysMsg("Text1"));
    EXPECT_FALSE(isShown("spinner"));
}

TEST_F(LoginRoad, OfflineOnlyTheRememberedLoginGoesOnFromTheStore)
{
    startLoggedIn();
    returnToLoginScreen();
    server.setOnline(false);

    // Offline, a password other than the remembered one gets the message for a missing connection.
    logIn({}, "guess");
    EXPECT_EQ(loginMessage(), AppConfig::sysMsg("Text1"));

    logIn();
    EXPECT_TRUE(isOnMainScreen());
}

TEST_F(LoginRoad, RejectedLoginDoesNotGoOnFromTheStoreAndIsForgotten)
{
    startLoggedIn();
    returnToLoginScreen();
    server.setLoginResult(0);

    logIn();
    EXPECT_EQ(loginMessage(), AppConfig::sysMsg("Text4"));

    server.setOnline(false);
    restart();
    // The same login offline goes on from the store while it is remembered; Text1 shows that the
    // rejection removed it.
    logIn();
    EXPECT_EQ(loginMessage(), AppConfig::sysMsg("Text1"));
}

TEST_F(LoginRoad, NewerVersionIsOfferedAndOnlyAWebOrStoreLinkIsOpened)
{
    // The request is checked below for the id without its ".debug" ending.
    device.info.appId = "com.sorvell.attendance.debug";
    device.info.appVersion = "1.9.5";
    const auto answerOffer = [this](const QString &link, const QString &button) {
        // 1.10.0 is newer than 1.9.5 only when the parts are compared as numbers; as text,
        // "1.10.0" sorts first.
        server.setLatestVersion("1.10.0", link);
        restart();
        EXPECT_EQ(textOf("messageBoxText"), AppConfig::sysMsg("Text78"));
        screenshot("login-update");
        tap(button);
        EXPECT_FALSE(isShown("messageBox"));
        EXPECT_TRUE(isShown("loginScreen"));
    };

    answerOffer("https://example.com/declined", "messageBoxClose");
    answerOffer("file:///etc/passwd", "messageBoxOk");
    answerOffer("market://details?id=app", "messageBoxOk");

    // The first link was declined and the second is a file, so just the third reaches the browser.
    EXPECT_EQ(device.browser->opened, QList{QUrl("market://details?id=app")});
    const auto fields = server.requests("getapplatestversion").last().fields;
    EXPECT_EQ(fields["appId"], "com.sorvell.attendance");
    EXPECT_EQ(fields["appType"], "android");

    // The installed version itself is not offered.
    server.setLatestVersion("1.9.5", "https://example.com");
    restart();
    EXPECT_FALSE(isShown("messageBox"));
}

TEST_F(LoginRoad, OnlyAndroidAsksForTheStorageAndARefusalDoesNotStopIt)
{
    device.permissions->missing = {Permission::Storage};
    device.permissions->isRefusing = true;
    const auto timesAsked = [this] { return std::ranges::count(device.permissions->requests, Permission::Storage); };

    // The system is changed on the same device, so the refusal holds for both starts.
    device.info.system = OperatingSystem::IOS;
    startLoggedIn();
    EXPECT_EQ(timesAsked(), 0);

    device.info.system = OperatingSystem::Android;
    restart();
    EXPECT_TRUE(isOnMainScreen());
    EXPECT_GE(timesAsked(), 1);
}

TEST_F(LoginRoad, DatabaseThatCannotBeOpenedIsExplainedOnTheLoadingScreen)
{
    const QDir folder(device.folders.storage + '/' + DBConnection::DB_FOLDER);
    // A folder stands where the database file belongs, so opening it fails.
    ASSERT_TRUE(folder.mkpath(DBConnection::DB_NAME));

    start();

    EXPECT_EQ(textOf("loadingScreen/loadingMessage"), AppConfig::sysMsg("Text201"));
    screenshot("loading-store-failed");
    EXPECT_TRUE(server.requests().isEmpty());
}
