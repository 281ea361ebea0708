/*
 * Launches the application on a fake device against a fake server and checks what stands after
 * start-up: the screen, the lifecycle state, the named fonts and the requests made. Whatever a
 * test changes on the device has to be changed before start(). The command line tests need neither
 * and look at which alternative of the variant Options::parse() returns.
 */
#include "app/AppFonts.h"
#include "app/AttendanceAppStandAlone.h"
#include "app/Options.h"
#include "support/app/AppTest.h"

#include <QDir>
#include <QFont>
#include <QQuickWindow>

#include <filesystem>
#include <thread>

using StartUp = AppTest;

TEST_F(StartUp, DamagedSheetLeavesAnEmptyWindowAndAsksNothingOfTheServer)
{
    const QString copy = device.dataDir.filePath("assets");
    std::filesystem::copy(device.folders.application.toStdString(), copy.toStdString(),
                          std::filesystem::copy_options::recursive);
    // Cuts the sheet to its first 300 bytes, in the copy only, so the assets that other tests use
    // stay whole.
    QFile::resize(copy + "/images/ui_atlas.svg", 300);
    device.folders.application = copy;

    start();

    EXPECT_EQ(screen(), nullptr);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(StartUp, HiddenWindowIsInTheBackgroundAndComesBackAsItWas)
{
    start();
    const UiView *before = screen();

    window().hide();
    EXPECT_FALSE(platform().lifecycle.isActive());
    window().show();
    settle();

    EXPECT_TRUE(platform().lifecycle.isActive());
    // The same pointer shows that the screen was kept, not built anew.
    EXPECT_EQ(screen(), before);
}

// Qt documents adding a font as thread-safe, and a substitution of its name not.
TEST_F(StartUp, TheFontsAreReadOnAnyThreadAndNamedOnlyOnTheApplicationThread)
{
    const QString name = "Font Of This Test";
    QList<AppFonts::File> files{{name, device.folders.application + "/fonts/NotoSansCJKsc-Bold.otf", {}}};
    // join() ends the thread before the next line, so the list is not used by two threads at once.
    std::thread([&files] { files = AppFonts::read(files); }).join();
    EXPECT_EQ(files.first().family, "Noto Sans CJK SC");
    EXPECT_TRUE(QFont::substitutes(name).isEmpty());

    AppFonts::substitute(files);
    EXPECT_EQ(QFont::substitutes(name), QStringList("noto sans cjk sc"));

    start();
    EXPECT_EQ(QFont::substitutes(AttendanceAppStandAlone::YAHEI_BOLD), QStringList("noto sans cjk sc"));
    EXPECT_TRUE(AppFonts::unregistered(device.folders.application).isEmpty());
}

TEST(CommandLine, GoodOptionsAreRead)
{
    const auto options = std::get<Options>(
        Options::parse({"attendance", "--platform", "ios", "--size", "1080x1920", "--server", "http://localhost:81"}));

    EXPECT_EQ(options.system, OperatingSystem::IOS);
    EXPECT_EQ(options.size, QSize(1080, 1920));
    EXPECT_EQ(options.server->port(), 81);
}

TEST(CommandLine, BadOptionsAreRefusedByName)
{
    for (const QString bad : {"--colour", "--size=0x960", "--size=99999x1", "--platform=qnx", "--server=file:///x",
                              "--camera=/no/such/picture", "--data-dir", "stray"}) {
        // std::get throws if parse() accepted the argument, so a wrongly accepted one fails the
        // test.
        const auto refusal = std::get<Options::Exit>(Options::parse({"attendance", bad}));
        EXPECT_EQ(refusal.code, 2);
        // "--size=0x960" is cut at the equals sign and stripped of its dashes, so the text must
        // contain "size"; "stray" is looked for as it is.
        EXPECT_TRUE(refusal.text.contains(bad.section('=', 0, 0).remove("--"))) << qPrintable(refusal.text);
    }
}
