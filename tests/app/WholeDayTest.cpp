/*
 * Plays a full day at the tablet, from arrival through health check and remarks to departure,
 * while the fake server is offline, and then checks that its log holds each record once and in
 * order. The steps are helpers that suit a child or a staff member depending on isStaff.
 * checkHealth() relies on the record that arrive() left open; the other steps begin with
 * openRecord(), which moves the clock on an hour. The last test replaces the steps with long
 * presses on the class tiles.
 */
#include "core/ImageCodec.h"
#include "support/CameraScenes.h"
#include "support/app/AppTest.h"

using namespace testing;

namespace {

class WholeDayTest : public AppTest
{
protected:
    /// An hour after the last visit, by which time the tablet has long returned to its classes. Staff members are
    /// never scanned: their record is opened from the staff list.
    void openRecord()
    {
        advance(1h);
        ASSERT_TRUE(isShown("levelClassScreen"));
        if (isStaff) {
            tap("class0");
            tap("tile502/photo");
        } else {
            type("100001");
        }
    }

    void arrive()
    {
        openRecord();
        if (!isStaff)
            tap("authorised Laura Tan (Mother)");
        type("36.6");
        advance(2s);
    }

    void checkHealth()
    {
        tap("itemVC5");
        tap("itemVC5/photoButton");
        tap("shutter");
        tap("btnOk");
    }

    void remark(const QString &text)
    {
        openRecord();
        tap("btnRemarks");
        type(text);
        tap("btnOk");
    }

    void deleteNewestLine()
    {
        openRecord();
        tap("logLine/btnDelete");
        tap("messageBoxOk");
    }

    void depart()
    {
        openRecord();
        tap("status_gone_home");
        if (!isStaff)
            tap("authorised Marcus Tan (Father)");
        tap("btnOk");
        advance(1s);
        tap("shutter");
        advance(3s);
    }

    /// Each as "<child id or negated staff id> <action> <value> <person> <size of its photo>", without what it lacks.
    QStringList logsOnServer() const
    {
        QStringList lines;
        for (const StoredLog &log : server.logs()) {
            QStringList parts{QString::number(log.person()), log.action, log.value, log.authWith};
            // Joining the two fields gives the picture from whichever of them holds one, or
            // nothing.
            if (const QString text = log.authWithImage + log.visualCheckImages; !text.isEmpty()) {
                const QImage photo = ImageCodec::fromBase64(text);
                parts.append(QString("%1x%2").arg(photo.width()).arg(photo.height()));
            }
            // Empty fields leave extra spaces that simplified() folds, so a staff arrival reads
            // "-502 mode 1" with no name after it.
            lines.append(parts.join(' ').simplified());
        }
        return lines;
    }

    // Set before the first step, since the helpers choose their path by it.
    bool isStaff = false;
};

TEST_F(WholeDayTest, ChildsDayRecordedOfflineReachesTheServerExactlyOnceTheNetworkReturns)
{
    device.cameras->holdUp(portrait());
    startLoggedIn();
    server.setOnline(false);

    arrive();
    checkHealth();
    EXPECT_TRUE(isShown("thumbnail"));
    // Markup and quotes must be shown and sent as typed, neither interpreted nor escaped.
    remark("<b>Tired</b> & 'quiet'");
    EXPECT_EQ(textsIn("logText").first(), "10:00 Remark: <b>Tired</b> & 'quiet' (Hannah Lim)");
    remark("Meant for somebody else");
    deleteNewestLine();
    // The restart comes while everything is unsent, so the records have to survive on the tablet
    // itself.
    restart();
    depart();
    screenshot("whole-day");
    // Arrival, temperature, health check, the kept remark and departure make five; the deleted
    // remark is gone.
    EXPECT_EQ(findAll("logLine").size(), 5);
    tap("personPhoto");
    advance(3s);
    tap("viewerClose");
    EXPECT_TRUE(isShown("recordScreen")) << "a look at the photo stops the return";
    advance(1min);
    EXPECT_THAT(logsOnServer(), IsEmpty());

    server.setOnline(true);
    tap("headerLogo");
    advance(1min);
    EXPECT_THAT(logsOnServer(),
                ElementsAre("100001 mode 1 Laura Tan (Mother)", "100001 tempcheck 36.6",
                            R"(100001 visualcheck [{"VC5":"Rash"}] 480x640)", "100001 remarks <b>Tired</b> & 'quiet'",
                            "100001 mode 2 Marcus Tan (Father) 480x640"));
}

TEST_F(WholeDayTest, StaffMembersDayRecordedOfflineReachesTheServerUnderTheStaffId)
{
    isStaff = true;
    startLoggedIn();
    server.setOnline(false);

    arrive();
    checkHealth();
    remark("Dentist at four");
    remark("Meant for somebody else");
    deleteNewestLine();
    depart();
    EXPECT_EQ(textOf("recordScreen/personName"), "Daniel Reyes");
    EXPECT_EQ(findAll("logLine").size(), 5);

    server.setOnline(true);
    tap("headerLogo");
    advance(1min);
    // The ids are negative because person() negates those of staff, and no authorised person is
    // named because staff skip that choice.
    EXPECT_THAT(logsOnServer(),
                ElementsAre("-502 mode 1", "-502 tempcheck 36.6", R"(-502 visualcheck [{"VC5":"Rash"}] 480x640)",
                            "-502 remarks Dentist at four", "-502 mode 2 480x640"));
}

TEST_F(WholeDayTest, QuickActionsRecordedOfflineReachTheServerOnceTheNetworkReturns)
{
    // Both children have already arrived, so one long press can record a check for the first and
    // another a departure for the second. These two logs also head the expected lists.
    server.addLog({.childId = 100001, .action = "mode", .value = "1"});
    server.addLog({.childId = 100002, .action = "mode", .value = "1"});
    device.cameras->holdUp(portrait());
    startLoggedIn();
    server.setOnline(false);

    tap("class11");
    hold("tile100001/visualCheckIcon");
    hold("tile100002/modeIcon", 500ms);
    advance(1s);
    tap("shutter");
    advance(3s);
    EXPECT_EQ(symbolsIn("tile100001/visualCheckIcon"), QStringList("Visual_CheckDone_up"));
    EXPECT_EQ(symbolsIn("tile100002/modeIcon"), QStringList("Smiley_Home_up"));
    EXPECT_EQ(symbolsIn("syncIcon"), QStringList("btnRefresh_Alert_up"));
    advance(1min);
    EXPECT_THAT(logsOnServer(), ElementsAre("100001 mode 1", "100002 mode 1"));

    server.setOnline(true);
    tap("syncIcon");
    advance(1min);
    EXPECT_THAT(logsOnServer(),
                ElementsAre("100001 mode 1", "100002 mode 1", "100001 visualcheck", "100002 mode 2 480x640"));
    EXPECT_EQ(symbolsIn("syncIcon"), QStringList("btnRefresh_up"));
}

} // namespace
