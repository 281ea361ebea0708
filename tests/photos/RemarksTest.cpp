#include "photos/PhotosTest.h"
#include "views/screens/MainScreen.h"
#include "views/screens/RemarksScreen.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QQuickItem>

using namespace testing;

namespace {

class RemarksTest : public PhotosTest
{
protected:
    void openRemarks(const QString &temperature = "")
    {
        scan(CHILD);
        type(temperature);
        tap("btnRemarks");
    }

    void erase(int characters)
    {
        for (int count = 0; count < characters; ++count)
            pressKey(Qt::Key_Backspace);
    }
};

TEST_F(RemarksTest, AnyTextIsSavedAsTyped)
{
    startLoggedIn();
    openRemarks();
    screenshot("remarks-empty");
    type("  ");
    EXPECT_FALSE(isEnabled("btnOk"));
    erase(2);
    type("<b>Mum's</b> \"note\" & a+b \\ %s");
    pressKey(Qt::Key_Return);
    type("下午早点接");
    screenshot("remarks-typed");
    tap("btnOk");
    EXPECT_EQ(page(), "childSummary 100035");
    advance(3s);
    EXPECT_EQ(page(), "home");
    EXPECT_THAT(uploaded(), ElementsAre("100035 remarks <b>Mum's</b> \"note\" & a+b \\ %s\n下午早点接"));
}

TEST_F(RemarksTest, WordThatTheOnScreenKeyboardStillHoldsIsSavedToo)
{
    startLoggedIn();
    openRemarks();
    type("Slept ");
    QInputMethodEvent unfinished("well", {});
    QCoreApplication::sendEvent(find("txtRemark"), &unfinished);
    scan(NEXT_CHILD);
    EXPECT_THAT(uploaded(), ElementsAre("100035 remarks Slept well"));
}

TEST_F(RemarksTest, StoredRemarkTypedAgainIsNoChange)
{
    startLoggedIn();
    openRemarks();
    type("Tired");
    tap("personName");
    tap("btnRemarks");
    type("TIRED");
    EXPECT_FALSE(isEnabled("btnOk"));
    type("!");
    EXPECT_TRUE(isEnabled("btnOk"));
}

TEST_F(RemarksTest, EachWayOutSavesTheRemarkOrAHandedOverTemperatureForTheChildShown)
{
    const std::pair<std::function<void()>, const char *> ways[] = {
        {[this] { tap("personPicture"); }, "childSummary 100035"},
        {[this] { tap("classPicture"); }, "list"},
        {[this] { tap("headerLogo"); }, "home"},
        {[this] { scan(NEXT_CHILD); }, "childSummary 100036"},
    };
    startLoggedIn();
    QString remark;
    for (const auto &[leave, destination] : ways) {
        SCOPED_TRACE(destination);
        openRemarks();
        leave();
        EXPECT_EQ(page(), destination);
        EXPECT_THAT(uploaded(), IsEmpty());

        openRemarks();
        type(remark += "ha");
        leave();
        EXPECT_EQ(page(), destination);
        EXPECT_THAT(uploaded(), ElementsAre("100035 remarks " + remark));

        openRemarks("36.6");
        leave();
        EXPECT_EQ(page(), destination);
        EXPECT_THAT(uploaded(), ElementsAre("100035 tempcheck 36.6"));
    }
}

TEST_F(RemarksTest, BackKeyCarriesTheRemarkToTheRecordButNotOneThatWasErasedOrCancelled)
{
    const QString temperature = "100035 tempcheck 36.6";
    const std::pair<std::function<void()>, QStringList> ways[] = {
        {[this] { tap("btnCancel"); }, {temperature}},
        // An on-screen keyboard commits its last word when the input loses the focus.
        {[this] {
             auto &remarks = dynamic_cast<RemarksScreen &>(*mainScreen().activeScreen());
             remarks.tapCancel();
             remarks.setText("late", 4, "");
             settle();
         },
         {temperature}},
        {[this] {
             erase(3);
             pressBack();
         },
         {temperature}},
        {[this] {
             pressBack();
             tap("btnRemarks");
             type("x");
             erase(1);
             pressBack();
         },
         {temperature, "100035 remarks Shy"}},
    };
    startLoggedIn();
    for (const auto &[leave, saved] : ways) {
        openRemarks("36.6");
        type("Shy");
        leave();
        tap("btnOk");
        EXPECT_EQ(uploaded(), saved);
    }
}

TEST_F(RemarksTest, OnIosTheRemarkHasTheKeyboardAndTheWedgeFieldGetsItBack)
{
    device.info.system = OperatingSystem::IOS;
    startLoggedIn();
    openRemarks();
    type("Shy");
    tap("remarkPaper");
    advance(5s);
    type(" today");
    tap("personName");
    advance(2s);
    scan(NEXT_CHILD);
    EXPECT_EQ(page(), "childSummary 100036");
    EXPECT_THAT(uploaded(), ElementsAre("100035 remarks Shy today"));
}

TEST_F(RemarksTest, FailedSaveKeepsTheText)
{
    startLoggedIn();
    openRemarks();
    type("Shy");
    setStoreFull(true);
    tap("btnOk");
    EXPECT_THAT(textsIn(), Contains("Insert Error"));

    setStoreFull(false);
    advance(3s);
    type(" today");
    tap("btnOk");
    EXPECT_THAT(uploaded(), ElementsAre("100035 remarks Shy today"));
}

} // namespace
