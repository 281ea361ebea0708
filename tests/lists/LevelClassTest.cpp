/*
 * The tests cover the screen with the level tabs and the classes: what it lists under given
 * settings, what it highlights, and how the scanner and the back key behave there. They compare
 * the item names and the selected flags on the screen with the level and class that the models
 * hold.
 */
#include "events/AppEvent.h"
#include "lists/ListsTest.h"
#include "models/AttendanceModel.h"
#include "models/ClassModel.h"
#include "views/screens/MainScreen.h"

#include <QDeadlineTimer>

namespace {

class LevelClass : public ListsTest
{
public:
    bool looksSelected(const QString &name)
    {
        // The flag sits on the object behind the item's view property, not on the named item
        // itself.
        return find(name)->property("view").value<QObject *>()->property("selected").toBool();
    }

    Ids selectedClasses()
    {
        Ids ids = idsOf("class");
        ids.removeIf([this](int id) { return !looksSelected("class" + QString::number(id)); });
        return ids;
    }

    void confirmSettings(const Ids &classTypes)
    {
        // The class types must be in the model before the event goes out, because the event
        // carries none.
        model<AttendanceModel>().selectedClassTypes = classTypes;
        bus().dispatch(ClassEvent::UPDATE_CLASS_AND_LEVEL_LISTS);
        settle();
    }
};

TEST_F(LevelClass, OpensOnK2AndHighlightsEveryClassOfTheTappedLevel)
{
    startLoggedIn();
    EXPECT_EQ(textOf("levelBar"), "Pre-Nursery K1 K2");
    EXPECT_EQ(idsOf("class"), Ids({-1, 0, 11, 12, 13, 14, 15}));
    EXPECT_EQ(selectedClasses(), Ids({14, 15}));
    screenshot("classes");

    tap("levelK1");
    EXPECT_TRUE(looksSelected("levelK1"));
    EXPECT_FALSE(looksSelected("levelK2"));
    EXPECT_EQ(selectedClasses(), Ids({12, 13}));
    EXPECT_EQ(model<AttendanceModel>().selectedLevel, "K1");

    tap("class11");
    EXPECT_EQ(textOf("className"), "Little Ducklings");
    // Opening a class moves the level to that of the class, away from the tapped K1.
    EXPECT_EQ(model<AttendanceModel>().selectedLevel, "Pre-Nursery");

    pressBack();
    // Coming back starts at K2 again, whatever was tapped or opened before.
    EXPECT_EQ(selectedClasses(), Ids({14, 15}));
}

TEST_F(LevelClass, FollowsTheSettings)
{
    startLoggedIn();
    mainScreen().showStaffLists = false;
    confirmSettings({2});
    EXPECT_EQ(idsOf("class"), Ids({-1, 16}));
    EXPECT_EQ(textOf("levelBar"), "K2");

    confirmSettings({});
    // With no class type chosen only the recent list is left, and without levels the bar goes too.
    EXPECT_EQ(idsOf("class"), Ids({-1}));
    EXPECT_FALSE(isShown("levelBar"));
    tap("class-1");
    EXPECT_EQ(textOf("className"), "Recent List");
}

TEST_F(LevelClass, AFailedReadOfTheClassesLeavesThemOnTheScreen)
{
    startLoggedIn();
    tap("levelK1");
    // With its table renamed the read fails. The classes, the highlighted level and the selected
    // class must all stay as they were.
    alterStore("ALTER TABLE class RENAME TO hidden");
    confirmSettings({1, 2, 3});
    EXPECT_EQ(idsOf("class"), Ids({-1, 0, 11, 12, 13, 14, 15}));
    EXPECT_EQ(selectedClasses(), Ids({12, 13}));
    EXPECT_EQ(textOf("levelBar"), "Pre-Nursery K1 K2");
    EXPECT_EQ(model<ClassModel>().selectedClass->id, 14);
}

TEST_F(LevelClass, RelabelsTheTabsInTheOtherLanguage)
{
    startLoggedIn();
    mainScreen().dispatch(AppEvent::CHANGE_LANGUAGE, AppConfig::CHINESE_LANGUAGE);
    settle();
    EXPECT_NE(textOf("levelPre-Nursery"), "Pre-Nursery");
    // The item keeps its English name in both languages; only its text changes.
    EXPECT_EQ(textOf("levelPre-Nursery"), AppConfig::levels()["pren"].text);
}

TEST_F(LevelClass, StartsTheScannerAtOnceAfterALoginAndLaterOnAReturn)
{
    // Stored before the login, so that the setting is there when the class screen first appears.
    KeyValueStore(device.folders.storage).setValue(MyConstants::SCANNER_STATE_SO, "window", "show");
    startLoggedIn();
    EXPECT_TRUE(mainScreen().isScannerOn());

    mainScreen().setSelectedState(MainScreen::CLASS_LIST);
    settle();
    EXPECT_FALSE(mainScreen().isScannerOn());

    pressBack();
    // The wait after a return is a little under 3 seconds at most, and leaving at 2.9 must cancel
    // it: 3 more seconds in the list do not start the scanner.
    advance(2900ms);
    tap("class14");
    advance(3s);
    EXPECT_FALSE(mainScreen().isScannerOn());

    pressBack();
    advance(3s);
    EXPECT_TRUE(mainScreen().isScannerOn());
}

TEST_F(LevelClass, TheBackKeyEndsTheApp)
{
    startAtClass(14);
    int exits = 0;
    const Subscription watch = platform().lifecycle.exitRequested.add([&] { ++exits; });
    // The first press only leaves the list; the second, on the class screen, asks for the exit.
    pressBack();
    EXPECT_EQ(exits, 0);
    pressBack();
    EXPECT_EQ(exits, 1);
}

} // namespace
