/*
 * Moves the clock to the next day while a record, an unfinished entry or a class list is still
 * open, and checks that old entries keep their date and old statuses do not show as today's.
 */
#include "record/RecordTest.h"

/// A tablet that nobody took back to its classes in the evening.
class Overnight : public RecordTest
{
protected:
    void passNight() { device.clock->setNow(device.clock->now().addDays(1)); }
};

TEST_F(Overnight, AnEntryLeftOpenIsSavedToItsOwnDay)
{
    open(true);
    scan(ava);
    type("36.6");
    advance(2s);
    ASSERT_TRUE(isShown("visualCheckScreen"));
    passNight();
    // The second scan closes the unfinished visual check, which must be stored under the day
    // before: arrival, temperature and check make the three lines there.
    scan(ava);
    EXPECT_TRUE(isShown("status_present")) << "she has not arrived today";

    tap("previousDay");
    EXPECT_EQ(lines().size(), 3);
    ASSERT_EQ(uploaded(), QStringList({"100035 mode 1", "100035 tempcheck 36.6", "100035 visualcheck"}));
    EXPECT_EQ(server.logs().first().datetime, "2024-03-05 08:00:00");
}

TEST_F(Overnight, ACardScannedOverYesterdaysListDoesNotShowYesterdaysStatus)
{
    server.addLog({.childId = ava, .action = "mode", .value = "0"});
    open();
    tap("class14");
    // Offline, the app cannot fetch today's status, so yesterday's absence is all it has at hand
    // and must not be shown.
    server.setOnline(false);
    passNight();
    scan(ava);
    EXPECT_EQ(symbolsIn("modeSmiley"), QStringList("Smiley_NotDone_up"));

    type("36.6");
    advance(2s);
    EXPECT_EQ(symbolsIn("modeSmiley"), QStringList("Smiley_Present_up"));
}

TEST_F(Overnight, AnOpenListGivesWayToTheNewDaySoThatEveryCardIsFound)
{
    open();
    tap("class14");
    passNight();
    advance(25s);
    scan(100001);
    EXPECT_TRUE(isShown("form"));
}
