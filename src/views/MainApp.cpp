/*
 * Starts the app as a chain: creationComplete() loads the first sheet, its completion loads the
 * second, and the completion of that shows the loading screen. From then on each screen takes the
 * place of the one before through show().
 */
#include "views/MainApp.h"

#include "core/Atlases.h"
#include "events/AssetEvent.h"
#include "framework/Stage.h"
#include "views/screens/LoadingScreen.h"
#include "views/screens/LoginScreen.h"
#include "views/screens/MainScreen.h"

MainApp::MainApp()
{
    Assets::initialize();
}

void MainApp::creationComplete()
{
    // Subscribes before load(), so that a completion raised during that call is not missed.
    awaitSheet(UIAtlas::assetBase(), [this] { loadAttendanceSheet(); });
    UIAtlas::load();
}

void MainApp::loadAttendanceSheet()
{
    awaitSheet(AttendanceAtlas::assetBase(), [this] { show(makeView<LoadingScreen>()); });
    AttendanceAtlas::load();
}

// No screen can be drawn without its sheets, so a failure ends the start-up; the sheet has logged why.
void MainApp::awaitSheet(AssetBase &sheet, std::function<void()> next)
{
    // One member is enough for both sheets, as the second wait begins only once the first sheet is
    // complete.
    m_sheet = sheet.once({AssetEvent::COMPLETE, std::move(next)}, {AssetEvent::ERROR, [] {}});
}

void MainApp::cleanUp()
{
    m_sheet.cancel();
    change(m_screen, nullptr);
}

void MainApp::loadLoginScreen()
{
    show(makeView<LoginScreen>());
}

void MainApp::setLoginScreenMessage(const Text &message)
{
    if (auto *loginScreen = qobject_cast<LoginScreen *>(screen()))
        loginScreen->setMessage(message);
}

void MainApp::loadMainScreen()
{
    show(makeView<MainScreen>());
}

void MainApp::show(ViewPtr<UiView> screen)
{
    // Assigned without change(), so that QML hears of the screen only after the stage has it.
    m_screen = std::move(screen);
    Stage::current().add(*m_screen);
    emit changed();
}
