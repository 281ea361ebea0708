/*
 * Drives the user menu by taps and checks both the immediate effect of each entry and what is left
 * of it after restart(). Each test starts logged in and opens the menu anew for every choice,
 * since the menu closes on a choice, on a tap elsewhere or after two seconds.
 */
#include "core/MyConstants.h"
#include "main/MainScreenTest.h"

using testing::ElementsAre;

class Menu : public MainScreenTest
{
protected:
    void SetUp() override { startLoggedIn(); }
};

TEST_F(Menu, ClosesAfterTwoSecondsOrOnATapBesideIt)
{
    screenshot("home");
    tap("headerTeacher");
    screenshot("menu");
    // The two waits enclose the limit: still open at 1999 ms, closed at 2000 ms.
    advance(1999ms);
    EXPECT_TRUE(isShown("userMenu"));
    advance(1ms);
    EXPECT_FALSE(isShown("userMenu"));

    tap("headerTeacher");
    tapAt({20, 500});
    EXPECT_FALSE(isShown("userMenu"));
}

TEST_F(Menu, LanguageChangeRelabelsAtOnceAndSurvivesARestart)
{
    const QString english = textOf("btnTorch");

    chooseFromMenu("menuLanguage");
    const QString chinese = textOf("btnTorch");
    EXPECT_NE(chinese, english);
    EXPECT_FALSE(isShown("userMenu"));
    EXPECT_FALSE(isShown("spinner"));

    restart();
    EXPECT_EQ(textOf("btnTorch"), chinese);
    tap("headerTeacher");
    // The entry names the language it would switch to, so it reads "English" while the screen is
    // in Chinese.
    EXPECT_EQ(textOf("menuLanguage"), "English");
}

TEST_F(Menu, ModeButtonSwitchesBetweenArrivalAndDismissal)
{
    chooseFromMenu("menuMode");
    screenshot("dismissal");
    EXPECT_THAT(symbolsIn("modeBadge"), ElementsAre("houseIconBig"));
    EXPECT_EQ(attendance().toggleMode, MyConstants::DISMISSAL_MODE);

    chooseFromMenu("menuMode");
    EXPECT_THAT(symbolsIn("modeBadge"), ElementsAre("tickGreenBig"));
    EXPECT_EQ(attendance().toggleMode, MyConstants::ATTENDANCE_MODE);
}

TEST_F(Menu, SettingsTakeEffectWithOkOnlyAndAreStored)
{
    // Makes the same choices each time and leaves by the given button, so the two calls differ
    // only in Cancel and OK.
    const auto change = [this](const QString &button) {
        chooseFromMenu("menuSettings");
        screenshot("settings");
        for (const char *choice : {"settingCamera/first", "settingScan/second", "settingVisualCheck/second",
                                   "settingStaffList", "settingClassType1", "settingClassType2"})
            tap(choice);
        tap(button);
    };

    change("settingsCancel");
    EXPECT_TRUE(isShown("class15"));
    EXPECT_FALSE(mainScreen().scannerSettings().isFaceMode());

    change("settingsOk");
    // Only class types 1 and 2 are now selected, which hides class0 and class15 and leaves
    // class16.
    EXPECT_FALSE(isShown("class0"));
    EXPECT_FALSE(isShown("class15"));
    EXPECT_TRUE(isShown("class16"));

    restart();
    // Read after the restart, so these values show what was stored and not just what the dialog
    // applied.
    const ScannerSettings &stored = mainScreen().scannerSettings();
    EXPECT_TRUE(stored.usesFrontCamera() && stored.isFaceMode() && !stored.needsVisualCheck());
    EXPECT_THAT(stored.classTypesSelected, ElementsAre(1, 2));
    EXPECT_TRUE(mainScreen().showStaffLists);
}

TEST_F(Menu, LogoutForgetsTheLoginAndStopsTheWedgeAndTheUpload)
{
    chooseFromMenu("menuLogout");
    EXPECT_TRUE(isShown("loginScreen"));

    // The login has made requests of its own; they are dropped so that the list shows only what
    // happens after the logout.
    server.clearRequests();
    type("100035");
    // A minute is more than twice the 25 idle seconds after which a logged-in screen would contact
    // the server.
    advance(1min);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(device.sound->played.isEmpty());

    restart();
    EXPECT_TRUE(isShown("loginScreen"));
}
