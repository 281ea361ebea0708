/*
 * Runs the app on the fake device against a server that reads the same fake clock. start() returns
 * once the window is active, the launch image is gone and the app has settled, so that input
 * reaches a ready screen. The accessors for window, context and screen reach into the running app
 * and need start() first. The message handler stays installed for the life of the test object.
 */
#include "support/app/AppTest.h"

#include "app/AttendanceAppStandAlone.h"
#include "core/MyConstants.h"
#include "database/DBConnection.h"
#include "views/MainApp.h"
#include "views/screens/MainScreen.h"

#include <QQuickView>

namespace {

// The handler found at construction; it gets the messages that do not fail the test, and is put
// back at the end.
QtMessageHandler defaultHandler = nullptr;

void failOnQmlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(".qml"))
        ADD_FAILURE() << "QML warning: " << message.toStdString();
    else
        defaultHandler(type, context, message);
}

} // namespace

AppTest::AppTest() : server({.clock = [this] { return device.clock->now(); }})
{
    defaultHandler = qInstallMessageHandler(failOnQmlWarning);
    // Without this, settle() would wait for replies that the server holds back, and then fail.
    device.stalledTransfers = [this] { return server.stalledCount(); };

    // "1080x1920" splits into two parts and sets the size; a value such as "1080" is ignored.
    if (const QStringList size = qEnvironmentVariable("SORVELL_TEST_SIZE").split('x'); size.size() == 2)
        device.info.screenSize = {size[0].toInt(), size[1].toInt()};
    if (const QString appId = qEnvironmentVariable("SORVELL_TEST_APP_ID"); !appId.isEmpty())
        device.info.appId = appId;
    if (const QString language = qEnvironmentVariable("SORVELL_TEST_LANGUAGE"); !language.isEmpty())
        KeyValueStore(device.folders.storage).setValue(MyConstants::LANGUAGE_SO, "languageSelected", language);
}

AppTest::~AppTest()
{
    // The app goes first, so that QML warnings during its shutdown still fail the test.
    stop();
    qInstallMessageHandler(defaultHandler);
}

void AppTest::start()
{
    m_app = std::make_unique<AttendanceAppStandAlone>(device.info, device.folders, device.devices(), server.url());
    m_app->start();
    window().requestActivate();
    EXPECT_TRUE(pumpUntil([this] { return window().isActive() && !isShown("launchImage"); }));
    settle();
}

void AppTest::stop()
{
    m_app.reset();
}

void AppTest::restart()
{
    stop();
    start();
}

void AppTest::logIn(const Text &username, const Text &password)
{
    const auto fill = [this](const QString &field, const QString &text) {
        tap(field);
        // With all selected, the typed text replaces what the field already holds.
        QMetaObject::invokeMethod(window().focusObject(), "selectAll");
        type(text);
    };
    fill("txtUsername", username.value_or(server.username()));
    fill("txtPassword", password.value_or(server.password()));
    tap("btnSubmit");
}

void AppTest::startLoggedIn()
{
    start();
    logIn();
    // Throwing ends the test here, where a noted failure would let it go on against the wrong
    // screen.
    if (!isShown("mainScreen"))
        throw std::runtime_error(qPrintable("The login failed; the screen shows: " + textOf("")));
}

void AppTest::typeByHand(const QString &text)
{
    for (const QChar character : text) {
        // Each character settles and time moves on before the next, so timers can fire between
        // keys.
        type(character);
        advance(120ms);
    }
}

void AppTest::hold(const QString &path, std::chrono::milliseconds duration)
{
    press(path);
    advance(duration);
    release();
}

QQuickWindow &AppTest::window()
{
    return m_app->window();
}

Context &AppTest::context()
{
    return m_app->context();
}

UiView *AppTest::screen()
{
    return m_app->root().screen();
}

MainScreen &AppTest::mainScreen()
{
    // There must be a screen; if it is not the main one, the cast throws std::bad_cast.
    return dynamic_cast<MainScreen &>(*screen());
}

void AppTest::alterStore(const QString &statement)
{
    // Held until settle() returns, so that the answer can still arrive and be checked.
    const Subscription answer =
        DBConnection::conn()->write({statement, {}}, [](const SqlResult &result) { EXPECT_FALSE(result.error); });
    settle();
}

void AppTest::setStoreFull(bool isFull)
{
    // The trigger aborts inserts into attendance_log only. It lives in the store, so calls must
    // alternate: creating it twice, or dropping it when absent, is an SQL error and fails the
    // test.
    alterStore(isFull ? "CREATE TRIGGER no_room BEFORE INSERT ON attendance_log BEGIN SELECT RAISE(ABORT, 'full'); END"
                      : "DROP TRIGGER no_room");
}
