#include "core/ImageCodec.h"
#include "support/CameraScenes.h"
#include "support/app/AppTest.h"

using namespace testing;

namespace {

class WholeDayTest : public AppTest
{
protected:
    /// An hour after the last visit, by which time the tablet has long returned to its classes.
    void scanChild()
    {
        advance(1h);
        ASSERT_TRUE(isShown("levelClassScreen"));
        type("100001");
    }

    void arrive()
    {
        scanChild();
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
        scanChild();
        tap("btnRemarks");
        type(text);
        tap("btnOk");
    }

    void deleteNewestLine()
    {
        scanChild();
        tap("logLine/btnDelete");
        tap("messageBoxOk");
    }

    void depart()
    {
        scanChild();
        tap("status_gone_home");
        tap("authorised Marcus Tan (Father)");
        tap("btnOk");
        advance(1s);
        tap("shutter");
        advance(3s);
    }

    /// Each as "<child id> <action> <value> <person> <size of its photo>", without what it lacks.
    QStringList logsOnServer() const
    {
        QStringList lines;
        for (const StoredLog &log : server.logs()) {
            QStringList parts{QString::number(log.childId), log.action, log.value, log.authWith};
            if (const QString text = log.authWithImage + log.visualCheckImages; !text.isEmpty()) {
                const QImage photo = ImageCodec::fromBase64(text);
                parts.append(QString("%1x%2").arg(photo.width()).arg(photo.height()));
            }
            lines.append(parts.join(' ').simplified());
        }
        return lines;
    }
};

TEST_F(WholeDayTest, ChildsDayRecordedOfflineReachesTheServerExactlyOnceTheNetworkReturns)
{
    device.cameras->holdUp(portrait());
    startLoggedIn();
    server.setOnline(false);

    arrive();
    checkHealth();
    EXPECT_TRUE(isShown("thumbnail"));
    remark("<b>Tired</b> & 'quiet'");
    EXPECT_EQ(textsIn("logText").first(), "10:00 Remark: <b>Tired</b> & 'quiet' (Hannah Lim)");
    remark("Meant for somebody else");
    deleteNewestLine();
    restart();
    depart();
    screenshot("whole-day");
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

} // namespace
