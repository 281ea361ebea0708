#pragma once

#include "core/AppConfig.h"
#include "framework/Context.h"
#include "standin/CentreServer.h"
#include "support/TestDevice.h"
#include "support/app/WindowDriver.h"

class AttendanceAppBase;
class MainScreen;
class UiView;

/// The whole app on a TestDevice, against the stand-in server with its demo centre. A QML warning fails the test.
///
/// SORVELL_TEST_SIZE (such as 1080x1920), SORVELL_TEST_LANGUAGE (chinese) and SORVELL_TEST_APP_ID run a test on
/// another screen, in the other language or as another build of the app, for screenshots.
class AppTest : public testing::Test, public WindowDriver
{
public:
    AppTest();
    ~AppTest() override;

    /// Starts the app and lets it come to rest.
    void start();
    void stop();
    void restart();
    /// Types a login, by default the demo centre's, and submits it.
    void logIn(const Text &username = {}, const Text &password = {});
    /// From a first start to the main screen at rest.
    void startLoggedIn();

    void settle() override { device.settle(); }
    /// A key is pressed at the clock's time, as the system would stamp it.
    quint64 keyTime() override { return device.clock->elapsed().count(); }
    void advance(std::chrono::milliseconds duration) { device.advance(duration); }
    /// Types at a person's speed, where type() has a wedge's.
    void typeByHand(const QString &text);
    void scan(int childId) { type(QString::number(childId)); }
    /// Holds a touch on the item for this long.
    void hold(const QString &path, std::chrono::milliseconds duration = 1s);

    QQuickWindow &window() override;
    Context &context();
    EventDispatcher &bus() { return context().bus(); }
    /// The loading, login or main screen; null while there is none.
    UiView *screen();
    MainScreen &mainScreen();

    /// Runs a statement on the app's store, behind the app's back.
    void alterStore(const QString &statement);
    /// Has the store refuse every new log, or take them again.
    void setStoreFull(bool isFull);

    template <class Model>
    Model &model()
    {
        return context().get<Model>();
    }

    TestDevice device;
    CentreServer server;

private:
    std::unique_ptr<AttendanceAppBase> m_app;
};
