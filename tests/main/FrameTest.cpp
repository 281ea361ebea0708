/*
 * Checks what the main screen keeps in view around its pages: alerts, sounds, the thermometer
 * button and texts from the server. The tests call the screen or tap named items, move the test
 * clock with advance() and read the visible state back. Frame logs in before each test, while the
 * ServerTexts test logs in itself, because its altered replies must be in place before the lists
 * load.
 */
#include "main/MainScreenTest.h"
#include "platform/Platform.h"

#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>

using testing::ElementsAre;

class Frame : public MainScreenTest
{
protected:
    void SetUp() override { startLoggedIn(); }
};

TEST_F(Frame, AlertStaysUntilReplacedUnlessItRemovesItself)
{
    mainScreen().alertMsg("first", AlertOptions::error(1500ms));
    screenshot("alert-error");
    advance(1s);
    mainScreen().alertMsg("<b>second</b>");
    screenshot("alert-thermometer");
    // The first alert was due to vanish at 1.5 s, half a second into this wait, so its timer must
    // not take the second one away.
    advance(10s);
    EXPECT_EQ(textOf("alertBar"), "<b>second</b>");

    mainScreen().alertMsg("third", AlertOptions::error());
    advance(2999ms);
    EXPECT_EQ(textOf("alertBar"), "third");
    advance(1ms);
    EXPECT_FALSE(isShown("alertBar"));
}

TEST_F(Frame, FirstSoundOfAKindPlaysOverTheLastAndLaterOnesCutItOff)
{
    mainScreen().playGreetingSound("GoodMorning");
    mainScreen().playScanSound();
    EXPECT_TRUE(device.sound->stopped.isEmpty());

    // The error sound is new and stops nothing. The scan sound has been heard before, so its
    // second play stops the error.
    mainScreen().playErrorSound();
    mainScreen().playScanSound();
    EXPECT_THAT(device.sound->stopped, ElementsAre("error"));
}

TEST_F(Frame, ThermometerButtonCyclesOnOneTapOnlyAndRemembersTheChoice)
{
    // The taps follow each other without a wait, so two of them count as a double tap. A count of
    // 0 only reads the current symbol.
    const auto tapTimes = [this](int count) {
        for (int done = 0; done < count; ++done)
            tap("btnThermometer");
        advance(250ms);
        return symbolsIn("btnThermometer").join("");
    };
    EXPECT_EQ(tapTimes(2), "vantorixnew");
    EXPECT_EQ(tapTimes(1), "bluey");
    EXPECT_EQ(tapTimes(1), "pinky");
    hold("btnThermometer", 2s);
    EXPECT_EQ(tapTimes(0), "pinky");

    // Under this app id a stored pinky is kept, but the cycle then passes over it: vantorixnew,
    // bluey, vantorixnew.
    device.info.appId = "com.sorvell.attendanceChina";
    restart();
    EXPECT_EQ(tapTimes(0), "pinky");
    EXPECT_EQ(tapTimes(1), "vantorixnew");
    EXPECT_EQ(tapTimes(1), "bluey");
    EXPECT_EQ(tapTimes(1), "vantorixnew");
}

TEST_F(Frame, DepartureUnderWayLocksFooterLogoAndSettings)
{
    mainScreen().currentStatusGoneHome = true;

    tap("btnThermometer");
    advance(250ms);
    chooseFromMenu("menuSettings");

    EXPECT_EQ(AppConfig::selectedAttendanceAppState(), AppConfig::STATE_VANTORIX);
    EXPECT_FALSE(isShown("settings"));
}

namespace {

void collectTexts(QQuickItem *item, QList<QQuickItem *> &texts)
{
    // An invisible item hides its children too, so the whole branch can be skipped.
    if (!item->isVisible())
        return;
    // QQuickText has no public header, so the type is asked for by name, which also matches types
    // derived from it.
    if (item->inherits("QQuickText"))
        texts.append(item);
    for (QQuickItem *child : item->childItems())
        collectTexts(child, texts);
}

} // namespace

using ServerTexts = MainScreenTest;

TEST_F(ServerTexts, ShowAsTheyAreWhateverMarkupTheyHold)
{
    // The names are replaced inside finished JSON, so the new texts may hold single quotes but no
    // double ones, which would end the string early.
    server.setReplyRewriter([](const QString &, const QJsonObject &reply) {
        return QJsonDocument(reply)
            .toJson()
            .replace("Hannah Lim", "<b>Hannah</b> Lim")
            .replace("Amelia Tan", "<img src='x.png'>Amelia &amp; Tan")
            .replace("Little Ducklings", "<font color='red'>Little</font> Ducklings");
    });
    // Two checks are needed: the format shows that no visible text interprets markup, and the name
    // must be found with its tags and "&amp;" as characters.
    const auto expectPlain = [this](const QStringList &names) {
        QList<QQuickItem *> texts;
        collectTexts(window().contentItem(), texts);
        for (const QQuickItem *text : texts)
            EXPECT_EQ(text->property("textFormat").toInt(), Qt::PlainText)
                << qPrintable(text->property("text").toString());
        for (const QString &name : names)
            EXPECT_TRUE(textsIn().contains(name)) << qPrintable(name);
    };
    startLoggedIn();
    expectPlain({"<b>Hannah</b> Lim", "<font color='red'>Little</font> Ducklings"});

    type("100001");
    expectPlain({"<img src='x.png'>Amelia &amp; Tan"});
}
