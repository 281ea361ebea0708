/*
 * Checks the login in its two forms, the one a teacher waits for and the silent one that follows a
 * login from the store, along with user info, photos and logout. Outcomes are gathered as plain
 * texts, "complete" or the failure's message, so a test can compare their order. A silent login is
 * held at the server by startSilentLogin() and let go by answerSilentLogin(), and what a test does
 * between the two happens while it is under way.
 */
#include "controllers/CommandTest.h"
#include "database/LoginDBConnection.h"
#include "events/LoadingEvent.h"
#include "events/LogoutEvent.h"

using testing::ElementsAre;

class LoginCommands : public CommandTest
{
protected:
    // The fixture's constructor has logged in before this runs, so that first login does not
    // appear in `outcomes`. A failure must carry a message, since it is read without a check.
    void SetUp() override
    {
        subscriptions += context.bus().on(LoginEvent::COMPLETE, [this] { outcomes.append("complete"); });
        subscriptions += context.bus().on(LoginEvent::FAILED,
                                          [this](const LoginEvent &failure) { outcomes.append(*failure.message); });
    }

    /// Logs in from the store, and leaves the silent login that follows waiting at the server.
    void startSilentLogin()
    {
        // The stall has to be set before the event, as the silent request goes out while raise()
        // settles. The "complete" comes from the store, without the server's answer.
        server.failNext(Fault::Stall);
        raise(LoginEvent(LoginEvent::LOGIN_ATTENDANCE));
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("complete"));
        EXPECT_FALSE(isBusy());
    }

    // Whatever the answer is, even a rejection or a damaged reply, a silent login must not
    // announce an outcome.
    void answerSilentLogin()
    {
        server.releaseStalled();
        device.settle();
        EXPECT_TRUE(outcomes.isEmpty());
    }

    // Asks for the login info again instead of trusting what the model still holds. Empty when no
    // login is remembered.
    Text rememberedPassword()
    {
        login().getLoginInfo();
        device.settle();
        return login().password;
    }

    void renameTeacherOnServer() { damageReplies("teacherApp/user/name", "Hannah Koh"); }

    QStringList outcomes;
};

// Cleared first-load flag and chosen class 12 stand for a teacher already at work. The new name
// must arrive without moving her to another class.
TEST_F(LoginCommands, SilentLoginRefreshesTheDataAndLeavesAWorkingTeacherHerClass)
{
    startSilentLogin();
    attendance().isFirstTimeLoad = false;
    classes().changeCurrentClass(12);
    renameTeacherOnServer();

    answerSilentLogin();

    EXPECT_EQ(teachers().teacher->name, "Hannah Koh");
    EXPECT_EQ(count("teacher WHERE name = 'Hannah Koh'"), 1);
    EXPECT_EQ(classes().selectedClass->id, 12);
    EXPECT_FALSE(attendance().isToRefreshLoginData);
}

TEST_F(LoginCommands, SilentLoginThatIsNotStoredToTheEndKeepsTheRememberedOne)
{
    startSilentLogin();
    // Makes storing the new login fail at its insert. The old row must survive that, so removing
    // it and writing the new one have to succeed or fail together.
    subscriptions += LoginDBConnection::conn()->write(
        {"CREATE TRIGGER interrupted BEFORE INSERT ON login BEGIN SELECT RAISE(ABORT, 'killed'); END", {}});

    answerSilentLogin();

    EXPECT_EQ(rememberedPassword(), server.password());
}

// Each damage sits in a different part of the answer, yet none of the parts may be stored. The ids
// and counts below are those of the first login.
TEST_F(LoginCommands, DamagedAnswerToASilentLoginLeavesStoreAndModelsAsTheyWere)
{
    const std::pair<const char *, QJsonValue> damages[] = {
        {"result", QJsonObject()},           {"teacherApp", QJsonValue::Undefined}, {"teacherApp/user/id", "me"},
        {"teacherApp/centre", QJsonArray()}, {"teacherApp/classInfo", "none"},      {"teacherApp/classTypes/1", 2}};
    for (const auto &[path, value] : damages) {
        SCOPED_TRACE(path);
        startSilentLogin();
        damageReplies(path, value);
        answerSilentLogin();

        EXPECT_EQ(teachers().teacher->id, 501);
        EXPECT_EQ(classes().classesIds(), "11,12,13,14,15,16");
        EXPECT_EQ(count("children"), 60);
        EXPECT_EQ(count("classTypes"), 3);
        EXPECT_EQ(rememberedPassword(), server.password());
    }
}

// The answer belongs to a teacher who has left, so it must restore neither the password nor the
// teacher.
TEST_F(LoginCommands, SilentLoginAnsweredAfterALogoutBringsNothingBack)
{
    startSilentLogin();
    logOut();
    answerSilentLogin();

    EXPECT_EQ(rememberedPassword(), std::nullopt);
    EXPECT_EQ(teachers().teacher, nullptr);
    EXPECT_EQ(count("teacher"), 0);
}

TEST_F(LoginCommands, LateRejectionOfTheLastTeacherDoesNotLogOutTheNext)
{
    startSilentLogin();
    logOut();
    // Changed while the old login waits with the previous password. logIn() reads the server's
    // password when called and so uses the new one.
    server.setPassword("next");
    logIn();
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("complete"));

    answerSilentLogin();

    EXPECT_EQ(rememberedPassword(), "next");
    EXPECT_TRUE(attendance().checkIfLoggedIn());
}

// Results -2 and "-3", as number or text, leave the login undecided and the stored data is used.
// The missing result comes last because a rejection clears the password and the teacher that the
// other two rely on.
TEST_F(LoginCommands, UndecidedLoginGoesOnFromTheStoreButAnAnswerWithoutResultIsARejection)
{
    for (const QJsonValue &result : {QJsonValue(-2), QJsonValue("-3"), QJsonValue(QJsonValue::Undefined)}) {
        damageReplies("result", result);
        logIn();
    }

    EXPECT_THAT(outcomes, ElementsAre("complete", "complete", AppConfig::sysMsg("Text4")));
    EXPECT_EQ(rememberedPassword(), std::nullopt);
    EXPECT_EQ(count("teacher"), 0);
}

TEST_F(LoginCommands, FirstLoginThatCannotBeStoredFailsWithTheReasonAndIsNotRemembered)
{
    // Logs out by command first, so the next login has to fill the store anew and meets the
    // trigger.
    raise(LogoutEvent(LogoutEvent::LOGOUT));
    query("CREATE TRIGGER full BEFORE INSERT ON children BEGIN SELECT RAISE(ABORT, 'disk is full'); END");

    logIn();

    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_TRUE(outcomes[0].contains("disk is full"));
    EXPECT_EQ(rememberedPassword(), std::nullopt);
    // The staff must not stay behind when the children cannot be stored.
    EXPECT_EQ(count("staff"), 0);
}

// A result that is no number counts as a rejection, not as an undecided login like -2.
TEST_F(LoginCommands, RejectionInWordsDoesNotGoOnFromTheStore)
{
    damageReplies("result", "failed");
    logIn();

    EXPECT_THAT(outcomes, ElementsAre(AppConfig::sysMsg("Text4")));
}

TEST_F(LoginCommands, OneEntryWithoutAnIdDoesNotLockTheTeacherOut)
{
    const std::pair<const char *, QJsonValue> variants[] = {{"teacherApp/classInfo/0/id", 0},
                                                            {"teacherApp/staff/0/id", QJsonValue()},
                                                            {"teacherApp/classTypes/0/id", ""},
                                                            {"teacherApp/distribution", QJsonValue()},
                                                            {"teacherApp/children/0/childId", QJsonValue::Undefined}};
    for (const auto &[path, value] : variants) {
        SCOPED_TRACE(path);
        // Logs out in each round, so that the altered answer is used for a full login and not for
        // a refresh.
        logOut();
        damageReplies(path, value);
        logIn();
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("complete"));
    }
    // The last variant takes the childId from one entry, which is skipped: 59 of 60 children
    // remain.
    EXPECT_EQ(count("children"), 59);
}

TEST_F(LoginCommands, TeacherWithoutClassesStillLogsIn)
{
    logOut();
    damageReplies("teacherApp/classInfo", QJsonValue());
    logIn();

    EXPECT_THAT(outcomes, ElementsAre("complete"));
    EXPECT_EQ(classes().classesIds(), "");
}

TEST_F(LoginCommands, UserInfoRefreshesTheTeacher)
{
    damageReplies("userInfo/name", "Hannah Koh");
    raise(LoginEvent(LoginEvent::GET_USER_INFO));
    // Replaces the rule that changed the name. Here -2 is a failure, whereas a login would go on
    // from the store, and the name stored by the first request stays.
    damageReplies("result", -2);
    raise(LoginEvent(LoginEvent::GET_USER_INFO));

    EXPECT_THAT(outcomes, ElementsAre("complete", AppConfig::sysMsg("Text48")));
    EXPECT_EQ(count("teacher WHERE name = 'Hannah Koh'"), 1);
}

TEST_F(LoginCommands, PhotosAreDownloadedBehindTheIndicatorAndAgainAfterTheLogoutCommand)
{
    loadLists();
    raise(AttendanceEvent(AttendanceEvent::GET_AUTHORIZATION_LISTS));
    // One held picture is enough to keep the indicator up and the download unfinished.
    server.failNext(Fault::Stall, 1, "picture");
    raise(LoadingEvent(LoadingEvent::DOWNLOAD_RESOURCES));
    EXPECT_TRUE(isBusy());
    EXPECT_FALSE(attendance().checkIfHasDownloadedResources());

    server.releaseStalled();
    device.settle();
    EXPECT_FALSE(isBusy());
    EXPECT_TRUE(attendance().checkIfHasDownloadedResources());
    // Joined into one text, so the names are found in whatever order the pictures were fetched.
    QString fetched;
    for (const ServerRequest &request : server.requests("picture"))
        fetched += request.path;
    for (const char *picture : {"girl-100001.png", "man-502.png", "woman-7001.jpg"})
        EXPECT_TRUE(fetched.contains(picture)) << picture;

    // The logout also forgets that the photos were fetched, so they count as missing for the next
    // login.
    raise(LogoutEvent(LogoutEvent::LOGOUT));
    EXPECT_FALSE(attendance().checkIfHasDownloadedResources());
    EXPECT_FALSE(attendance().checkIfLoggedIn());
}
