/*
 * The tests open a class, staff or recent list in the running app and compare its tiles, labels
 * and icons, and the list requests that reached the test server. Data comes in as logs on the
 * server, as SQL on the app's store or as fields set on a model. Logs added before startAtClass
 * are in the store by the time the list opens. That call also forgets the requests of the login,
 * so listRequests counts from the opening of the list.
 */
#include "events/AppEvent.h"
#include "lists/ListsTest.h"
#include "models/AttendanceModel.h"
#include "models/vo/TeacherClass.h"
#include "views/screens/MainScreen.h"

#include <QJsonArray>

#include <ctime>

namespace {

using ChildrenList = ListsTest;

TEST_F(ChildrenList, ShowsEachChildsDayFromTheStore)
{
    arrive(100035);
    arrive(100036);
    // A temperature of 38.1 makes a present child sick, and a finding turns the check into an
    // alert. Mode 0 below makes 100037 absent, which leaves no check icon at all.
    addLog(100036, "tempcheck", "38.1");
    addLog(100036, "visualcheck", R"([{"VC2":"Cough"}])");
    addLog(100037, "mode", "0");
    startAtClass(14);

    EXPECT_TRUE(listRequests().isEmpty());
    EXPECT_FALSE(isShown("spinner"));
    // The order is neither that of the ids nor that of the arrivals: 100038, which has no log
    // here, comes first.
    EXPECT_EQ(idsOf("tile").first(4), Ids({100038, 100035, 100036, 100037}));
    EXPECT_EQ(textOf("tile100035"), "Ava Lee");
    EXPECT_EQ(iconsOf(100035), "Smiley_Present_up Visual_Check_up");
    EXPECT_EQ(iconsOf(100036), "Smiley_Sick_up Visual_CheckAlert_up");
    EXPECT_EQ(iconsOf(100037), "Smiley_Absent_up");
    EXPECT_FALSE(photoOf(100035).isNull());
    EXPECT_TRUE(photoOf(100039).isNull());
    screenshot("class");
}

TEST_F(ChildrenList, ShowsMarkupInNamesAsItStands)
{
    const QString markup = "<b>A</b><img src='x'>";
    QJsonObject centre = generatedCentre(1, 1);
    for (const char *section : {"children", "classes"}) {
        // toObject() gives a copy, so the changed entry has to be put back into the centre as a
        // new array.
        QJsonObject entry = centre[section].toArray().first().toObject();
        entry["name"] = markup;
        centre[section] = QJsonArray{entry};
    }
    server.setCentre(centre);
    const auto showsAsItStands = [this, &markup](const char *label) {
        EXPECT_EQ(textOf(label), markup);
        // An equal text is not enough: with Qt's automatic format the same string would be drawn
        // as rich text, so the format itself is checked.
        EXPECT_EQ(find(label)->property("textFormat").toInt(), Qt::PlainText);
    };
    startAtClass(11);
    showsAsItStands("tile100001/name");
    showsAsItStands("className");
    pressBack();
    showsAsItStands("class11/name");
}

TEST_F(ChildrenList, PagesThroughTheDaysAndAsksTheServerOnlyForNewOnes)
{
    // This log belongs to the day before the shown one, so the list has to ask the server for it
    // when the user pages back.
    server.addLog({.childId = 100035, .action = "mode", .value = "1", .datetime = "2024-03-04 08:00:00"});
    startAtClass(14);
    EXPECT_EQ(textOf("dateLabel"), AppConfig::uiMsg("Label49") + " (05 Mar 2024)");
    EXPECT_FALSE(isShown("nextDay"));

    tap("previousDay");
    EXPECT_EQ(textOf("dateLabel"), "04 Mar 2024");
    // The "_down" icons stand for a day other than today.
    EXPECT_EQ(iconsOf(100035), "Smiley_Present_down");
    ASSERT_EQ(listRequests().size(), 1);
    EXPECT_EQ(listRequests().first().fields["classIds"], "14");

    mainScreen().dispatch(AppEvent::CHANGE_LANGUAGE, AppConfig::CHINESE_LANGUAGE);
    settle();
    EXPECT_EQ(textOf("dateLabel"), "4日3月2024年");

    tap("nextDay");
    EXPECT_EQ(iconsOf(100035), "Smiley_NotDone_up");
    EXPECT_FALSE(isShown("nextDay"));
    // Today's rows were there already and the change of language asks for nothing, so the request
    // for 4 March is still the only one.
    EXPECT_EQ(listRequests().size(), 1);
}

/// The device's own time zone, for one test.
class LocalZone
{
public:
    explicit LocalZone(const char *zone) : m_saved(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // The C library takes up the changed variable only when told to.
        tzset();
    }
    ~LocalZone()
    {
        // A null value means that TZ was not set before. It is then removed, because an empty TZ
        // would be a setting of its own.
        m_saved.isNull() ? qunsetenv("TZ") : qputenv("TZ", m_saved);
        tzset();
    }

private:
    QByteArray m_saved;
};

// Going back 24 hours from half past midnight on the first day of summer time lands two days back, and from half past
// eleven on the first day of winter time lands on the same day.
TEST_F(ChildrenList, PagesByCalendarDaysWhereTheClocksChange)
{
    // Needs a name, so that the zone holds until the test ends.
    const LocalZone london("Europe/London");
    const auto shownAfter = [this](const QString &button) {
        tap(button);
        return textOf("dateLabel");
    };
    // Half past midnight on 1 April is 23:30 UTC on 31 March. 24 hours earlier is 23:30 on 30
    // March in London too, so counting hours would skip 31 March.
    device.clock->setNow({{2024, 4, 1}, {0, 30}});
    startAtClass(14);
    EXPECT_EQ(shownAfter("previousDay"), "31 Mar 2024");
    EXPECT_EQ(shownAfter("previousDay"), "30 Mar 2024");
    EXPECT_EQ(shownAfter("nextDay"), "31 Mar 2024");

    // Here the second step is the critical one: 24 hours before 23:30 on 27 October is 00:30
    // summer time on that same day.
    device.clock->setNow({{2024, 10, 28}, {23, 30}});
    // The list must be opened anew to start from the changed clock.
    pressBack();
    tap("class14");
    EXPECT_EQ(shownAfter("previousDay"), "27 Oct 2024");
    EXPECT_EQ(shownAfter("previousDay"), "26 Oct 2024");
    // Paging changes the date only; the time of day stays that of the opening.
    EXPECT_EQ(model<AttendanceModel>().currentSelectedDate->time(), QTime(23, 30));
    EXPECT_EQ(shownAfter("nextDay"), "27 Oct 2024");
    EXPECT_EQ(shownAfter("nextDay"), AppConfig::uiMsg("Label49") + " (28 Oct 2024)");
    EXPECT_FALSE(isShown("nextDay"));
}

TEST_F(ChildrenList, TheStaffListAsksForClassZero)
{
    server.addLog({.staffId = 502, .action = "mode", .value = "1"});
    startAtClass(0);
    EXPECT_EQ(idsOf("tile"), Ids({502, 501, 506, 505, 504, 503}));
    EXPECT_EQ(textOf("tile502"), "Daniel Reyes");
    EXPECT_EQ(iconsOf(502), "Smiley_Present_up Visual_Check_up");
    screenshot("staff");

    tap("previousDay");
    // value(0) gives an empty request if none was sent, so the comparison fails instead of reading
    // past the end of the list.
    EXPECT_EQ(listRequests().value(0).fields["classIds"], "0");
    EXPECT_EQ(iconsOf(502), "Smiley_NotDone_down");
}

TEST_F(ChildrenList, TheRecentListAsksTheServerOnlyWhenItsLastAnswerIsOld)
{
    const auto reopenAfter = [this](std::chrono::seconds pause) {
        pressBack();
        device.clock->setNow(device.clock->now().addSecs(pause.count()));
        // The item is named "class" plus the id, and the recent list has the id -1.
        tap("class-1");
    };
    arrive(100001);
    arrive(100035);
    startAtClass(14);
    reopenAfter(60s);
    EXPECT_EQ(idsOf("tile"), Ids({100035, 100001}));
    EXPECT_FALSE(isShown("dayBar"));
    EXPECT_TRUE(listRequests().isEmpty());

    // arrive() also moves the clock on by one second, so the next opening is just later than the
    // one that asked for nothing, and it shows the new child.
    arrive(100012);
    reopenAfter(0s);
    EXPECT_EQ(idsOf("tile"), Ids({100012, 100035, 100001}));
    EXPECT_FALSE(isShown("spinner"));
    reopenAfter(29s);
    // Opening the list twice more, at once and after 29 seconds, has cost a single request.
    EXPECT_EQ(listRequests().size(), 1);

    // Without its table the store cannot be read, so the list must report the error and still end
    // its busy indicator.
    alterStore("DROP TABLE attendance");
    reopenAfter(0s);
    EXPECT_EQ(textOf("alertBar"), "There was an unexpected error while fetching the data");
    EXPECT_FALSE(isShown("spinner"));
}

TEST_F(ChildrenList, TheRecentListHoldsTheTwentyChildrenChangedLast)
{
    // One more child than the list holds. Each arrival is a second later than the one before, so
    // 100001 is clearly the oldest and must drop out.
    for (int childId = 100001; childId <= 100021; ++childId)
        arrive(childId);
    startAtClass(TeacherClass::RECENT_LIST_ID);
    // The grid's count covers all rows, whereas idsOf sees only tiles that have been made.
    EXPECT_EQ(find("tileGrid")->property("count").toInt(), 20);
    EXPECT_EQ(idsOf("tile").first(3), Ids({100021, 100020, 100019}));
    screenshot("recent");
    // Looks in the model, because a tile out of sight would not be found on the screen either way.
    EXPECT_FALSE(std::ranges::any_of(*model<AttendanceModel>().attendances,
                                     [](const AttendancePtr &row) { return row->childId == 100001; }));
}

// Its rows carry no pending counts, so only a deleted log marks a tile there.
TEST_F(ChildrenList, TheRecentListMarksThePeopleWhoseLogsWereDeleted)
{
    arrive(100035);
    arrive(100036);
    startLoggedIn();
    // Set after the login and before the list opens, so that the tiles are built with the mark.
    model<AttendanceModel>().hasChangesIds = QList<int>{100035};
    tap("class-1");
    EXPECT_EQ(iconsOf(100035), "Smiley_Present_up Exclamation Visual_Check_up");
    EXPECT_EQ(iconsOf(100036), "Smiley_Present_up Visual_Check_up");
}

TEST_F(ChildrenList, ADayThatCannotBeFetchedStaysEmptyWithoutAMessage)
{
    startAtClass(14);
    // The server goes away only once today's list is open. The day before is then neither in the
    // store nor to be had from the server.
    server.setOnline(false);
    tap("previousDay");
    EXPECT_TRUE(idsOf("tile").isEmpty());
    EXPECT_FALSE(isShown("spinner") || isShown("alertBar") || isShown("messageBox"));
    screenshot("class-empty");
}

TEST_F(ChildrenList, TimeOutsAlternateBetweenTheBoxAndTheAlert)
{
    startAtClass(14);
    server.failAlways(Fault::Stall, "getAttendances");
    const auto timeOut = [this] {
        // Each round goes one day further back, so that there is always a day that has to be
        // fetched.
        tap("previousDay");
        EXPECT_TRUE(idsOf("tile").isEmpty());
        // The stalled server never answers, so only the passing of time can end the request.
        advance(30s);
        EXPECT_FALSE(isShown("spinner"));
    };

    timeOut();
    EXPECT_EQ(textOf("messageBoxText"), AppConfig::sysMsg("Text114") + '\n' + AppConfig::sysMsg("Text115"));
    tap("messageBoxClose");

    // The second time-out shows the alert, which goes by itself within 1.5 seconds. The third is
    // back to the box.
    timeOut();
    EXPECT_FALSE(isShown("messageBox"));
    EXPECT_EQ(textOf("alertBar"), AppConfig::sysMsg("Text113"));
    advance(1500ms);
    EXPECT_FALSE(isShown("alertBar"));

    timeOut();
    EXPECT_TRUE(isShown("messageBox"));
    pressBack();
    EXPECT_FALSE(isShown("messageBox"));
}

TEST_F(ChildrenList, NeverShowsTheRowsThatSomebodyElseRead)
{
    arrive(100035);
    startLoggedIn();
    // Reads another class into the shared model. Nothing settles before the screen opens, so the
    // list has to tell its own rows from these.
    model<AttendanceModel>().getClassAttendanceDetails(11, "05 March 2024");
    mainScreen().setSelectedState(MainScreen::CLASS_LIST);
    settle();
    EXPECT_EQ(iconsOf(100035), "Smiley_Present_up Visual_Check_up");

    // Yesterday's answer arrives when the list is back on today.
    server.failNext(Fault::Stall, 1, "getAttendances");
    tap("previousDay");
    pressBack();
    mainScreen().setSelectedState(MainScreen::CLASS_LIST);
    settle();
    // Lets the late answer through. Had it replaced today's rows, the icons would end in "_down"
    // or be those of a child not seen.
    server.releaseStalled();
    settle();
    EXPECT_EQ(iconsOf(100035), "Smiley_Present_up Visual_Check_up");
}

TEST_F(ChildrenList, ABigClassMakesOnlyTheTilesInSightAndKeepsItsPlaceThroughARefresh)
{
    server.setCentre(generatedCentre(40, 1, 40));
    startAtClass(11);
    auto &attendance = model<AttendanceModel>();
    const AttendancePtr last = attendance.attendances->back();
    // The grid makes tiles for the visible part only, and a photo is loaded with its tile, so the
    // last row has none yet.
    EXPECT_LE(idsOf("tile").size(), 18);
    EXPECT_TRUE(last->photoTexture.isNull());
    screenshot("class-of-40");

    attendance.selectedAttendance = last;
    // Both fields must be set before the list opens, as they make it scroll to that child.
    attendance.scrollToChild = true;
    mainScreen().setSelectedState(MainScreen::CLASS_LIST);
    settle();
    ASSERT_TRUE(isShown(tile(last->childId)));
    const QVariant place = find("tileGrid")->property("contentY");
    const QImage photo = photoOf(last->childId);
    EXPECT_FALSE(photo.isNull());

    arrive(last->childId);
    tap("syncIcon");
    // The new arrival shows that the refresh has really reached the tile. Only then do the
    // unchanged place and photo mean anything.
    EXPECT_EQ(iconsOf(last->childId), "Smiley_Present_up Visual_Check_up");
    EXPECT_EQ(find("tileGrid")->property("contentY"), place);
    // Equal cache keys mean the same image data, so the photo was kept and not loaded again.
    EXPECT_EQ(photoOf(last->childId).cacheKey(), photo.cacheKey());
}

TEST_F(ChildrenList, AGestureOpensThePersonsPageWithTheirOwnAuthorisedPersons)
{
    // A duration of 0 ms is a tap and 1 s a long press. 100037 has not arrived, so even a long
    // press on the smiley opens the page instead of recording a departure. The numbers of
    // authorised persons differ between neighbouring rows, so persons left over from the gesture
    // before would be noticed.
    const struct
    {
        const char *target;
        std::chrono::milliseconds duration;
        const char *page;
        int childId;
        std::size_t authorised;
    } gestures[] = {
        {"tile100035/modeIcon", 0ms, MainScreen::CHILD_SUMMARY, 100035, 2},
        {"tile100036/visualCheckIcon", 0ms, MainScreen::VISUALCHECK_PAGE, 100036, 4},
        {"tile100035/photo", 1s, MainScreen::CHILD_SUMMARY, 100035, 2},
        {"tile100037/modeIcon", 1s, MainScreen::CHILD_SUMMARY, 100037, 0},
    };
    arrive(100035);
    arrive(100036);
    startAtClass(14);
    const auto &attendance = model<AttendanceModel>();

    for (const auto &gesture : gestures) {
        SCOPED_TRACE(gesture.target);
        hold(gesture.target, gesture.duration);
        EXPECT_EQ(mainScreen().selectedState(), gesture.page);
        EXPECT_EQ(attendance.selectedAttendance->childId, gesture.childId);
        // No list at all counts as an empty one, as for 100037.
        EXPECT_EQ(attendance.authorizations.value_or(AuthorizationList()).size(), gesture.authorised);
        mainScreen().setSelectedState(MainScreen::CLASS_LIST);
        settle();
    }
}

} // namespace
