#include "photos/PhotosTest.h"
#include "views/screens/MainScreen.h"
#include "views/screens/RemarksScreen.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/qtestkeyboard.h>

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

    /// Types the characters, each pressed this long after the one before, while the app is busy for that long with
    /// each key that it takes. The next key waits meanwhile, and the app comes back to it and to the timers that fell
    /// due at once.
    void typeWhileBusy(const QString &text, std::chrono::milliseconds apart, std::chrono::milliseconds busy)
    {
        quint64 pressedAt = keyTime();
        for (qsizetype index = 0; index < text.size(); ++index) {
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                auto *event =
                    new QKeyEvent(type, QTest::asciiToKey(text[index].toLatin1()), Qt::NoModifier, text[index]);
                event->setTimestamp(pressedAt);
                QCoreApplication::postEvent(&window(), event);
            }
            pressedAt += apart.count();
            if (index > 0)
                device.clock->advance(busy);
            settle();
        }
        advance(busy);
    }

    /// Types the characters 18 ms apart, as a wedge does. After the first ones the whole app stands still for a while,
    /// as on a tablet that deschedules it: the clock goes on, and when the app runs again the timers that fell due come
    /// first, and only then the keys pressed meanwhile.
    void typeAcrossAStall(const QString &text, qsizetype typedBefore, std::chrono::milliseconds stall)
    {
        constexpr std::chrono::milliseconds apart = 18ms;
        quint64 pressedAt = keyTime();
        for (qsizetype index = 0; index < text.size(); ++index) {
            if (index == typedBefore) {
                device.clock->stall(stall);
                device.clock->advance(0ms);
                settle();
            } else if (index > 0 && index < typedBefore) {
                advance(apart);
            }
            click(QTest::asciiToKey(text[index].toLatin1()), text[index], pressedAt);
            pressedAt += apart.count();
            settle();
        }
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

// A busy app handles together keys that a person pressed with pauses between them.
TEST_F(RemarksTest, KeysPressedAtATypistsPaceStayTextHoweverLateTheAppTakesThem)
{
    startLoggedIn();
    for (const QString remark : {"call 100036 dad", "Mum says 37.8 last night, nap at 12.30"}) {
        SCOPED_TRACE(qPrintable(remark));
        openRemarks();
        type(remark, 60ms);
        // A second after the last of those keys, the teacher scans the next child's card.
        advance(remark.size() * 60ms + 1s);
        EXPECT_EQ(textOf("txtRemark"), remark);
        EXPECT_EQ(page(), "remarksPage 100035");

        type(QString::number(NEXT_CHILD), 10ms);
        EXPECT_EQ(page(), "childSummary 100036");
        EXPECT_THAT(uploaded(), ElementsAre("100035 remarks " + remark));
    }
}

TEST_F(RemarksTest, KeysThatWaitWhileTheAppIsBusyAreJudgedByWhenTheyWerePressed)
{
    startLoggedIn();
    openRemarks();
    type("Shy");
    typeWhileBusy(QString::number(NEXT_CHILD), 60ms, 50ms);
    EXPECT_EQ(textOf("txtRemark"), "Shy100036");
    EXPECT_EQ(page(), "remarksPage 100035");

    erase(6);
    typeWhileBusy(QString::number(NEXT_CHILD), 10ms, 50ms);
    EXPECT_EQ(page(), "childSummary 100036");
    EXPECT_THAT(uploaded(), ElementsAre("100035 remarks Shy"));
}

// A key pressed in time belongs to its run, however late the app that stood still comes to read it.
TEST_F(RemarksTest, ACardTypedWhileTheAppStandsStillStaysOneCard)
{
    startLoggedIn();
    openRemarks();
    type("Shy");
    for (const qsizetype typedBefore : {1, 2, 4, 5}) {
        SCOPED_TRACE(typedBefore);
        if (page() != "remarksPage 100035") {
            scan(CHILD);
            tap("btnRemarks");
        }
        typeAcrossAStall(QString::number(NEXT_CHILD), typedBefore, 60ms);
        EXPECT_EQ(page(), "childSummary 100036");
        EXPECT_EQ(textOf("alertBar"), "");
    }
    EXPECT_THAT(uploaded(), ElementsAre("100035 remarks Shy"));
}

// With no key behind them, the digits that a person typed before the app stood still still go into the remark.
TEST_F(RemarksTest, DigitsTypedBeforeTheAppStoodStillStayInTheRemark)
{
    startLoggedIn();
    openRemarks();
    type("Nap at 1");
    device.clock->stall(60ms);
    device.clock->advance(0ms);
    settle();
    advance(100ms);
    EXPECT_EQ(textOf("txtRemark"), "Nap at 1");
}

// Whatever takes the focus from the remark, the keys held back go where the rest of their run goes.
TEST_F(RemarksTest, KeysHeldBackWhenTheRemarkLosesTheFocusStayInItOrGoOnToTheWedge)
{
    startLoggedIn();
    openRemarks();
    type("Shy 1");
    find("txtRemark")->setFocus(false);
    advance(1s);
    find("txtRemark")->forceActiveFocus();
    EXPECT_EQ(textOf("txtRemark"), "Shy 1");

    type("10");
    find("txtRemark")->setFocus(false);
    type("0036");
    EXPECT_EQ(page(), "childSummary 100036");
    EXPECT_THAT(uploaded(), ElementsAre("100035 remarks Shy 1"));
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
