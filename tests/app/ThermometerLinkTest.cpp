/*
 * Drives the whole application with a fake Bluetooth radio and follows the thermometer button, its
 * icon and the alert bar through searching, connecting, losing and switching. A test stores the
 * temperature input, starts logged in, then changes what the radio has in range and moves the test
 * clock forward. The outcome is read from the screen and from the radio itself, so a stale icon
 * and a link left open both show up.
 */
#include "core/MyConstants.h"
#include "support/app/AppTest.h"
#include "views/screens/MainScreen.h"

using State = BluetoothCentral::State;
using testing::ElementsAre;

namespace {

class ThermometerLinkTest : public AppTest
{
protected:
    /// Logs in on a tablet that was left with this temperature input.
    void startWith(const QString &state, OperatingSystem system = OperatingSystem::Android)
    {
        // System and stored input have to be set before startLoggedIn(), so that the application
        // comes up with them.
        device.info.system = system;
        KeyValueStore(device.folders.storage).setValue(MyConstants::ATTENDANCEAPP_STATE_SO, "stateSelected", state);
        startLoggedIn();
    }

    void startConnectedTo(const FakeThermometer &thermometer, OperatingSystem system = OperatingSystem::Android)
    {
        radio.putInRange(thermometer);
        startWith(thermometer.id == pink.id ? AppConfig::STATE_PINKY : AppConfig::STATE_THERMOMETER, system);
        advance(5s);
        ASSERT_EQ(radio.linkedId(), thermometer.id);
    }

    void tapButton(int times = 1)
    {
        // All taps fall before the clock moves, so tapButton(2) counts as a double tap, while a
        // single tap has 250 ms to be told from it.
        for (int i = 0; i < times; ++i)
            tap("btnThermometer");
        advance(250ms);
    }

    void setActive(bool isActive)
    {
        platform().lifecycle.setActive(isActive);
        settle();
    }

    void chooseFromMenu(const QString &entry)
    {
        tap("headerTeacher");
        tap(entry);
    }

    /// Scans a child at the door, takes the temperature, and gives what the server has once the tablet was left alone.
    QStringList logsOfAnArrivalWith(const FakeThermometer &thermometer)
    {
        KeyValueStore(device.folders.storage).setValue(MyConstants::SCANNER_STATE_SO, "isVisualCheck", "no");
        startConnectedTo(thermometer);
        mainScreen().processScannedId(100001);
        settle();

        // One message is two bytes short, the other nine messages long. Both carry 36.9, so a
        // reading wrongly taken from either would show in the log in place of 36.6.
        radio.notify(thermometer.notification(36.9).chopped(2));
        radio.notify(thermometer.notification(36.9).repeated(9));
        advance(5s);
        EXPECT_THAT(device.sound->played, ElementsAre("beep", "TakeAgain", "TakeAgain"));
        EXPECT_TRUE(isShown("recordScreen"));

        radio.measure(36.6);
        advance(1min);
        EXPECT_TRUE(isShown("levelClassScreen"));
        QStringList logs;
        for (const StoredLog &log : server.logs())
            logs << QString("%1 %2 %3").arg(log.childId).arg(log.action, log.value);
        return logs;
    }

    QString alert() { return textOf("alertBar"); }
    QString icon() { return symbolsIn("btnThermometer").join(' '); }
    static QString about(const QString &key, const QString &name)
    {
        return AppConfig::sysMsg(key).replace("[Device]", name);
    }

    FakeBluetoothCentral &radio = *device.bluetooth;
    const FakeThermometer blue = FakeThermometer::blue();
    const FakeThermometer pink = FakeThermometer::pink();
};

} // namespace

TEST_F(ThermometerLinkTest, ABlueReadingCompletesAnArrivalAndAGarbledOneDoesNot)
{
    EXPECT_THAT(logsOfAnArrivalWith(blue), ElementsAre("100001 mode 1", "100001 tempcheck 36.6"));
}

TEST_F(ThermometerLinkTest, APinkReadingCompletesAnArrivalAndAGarbledOneDoesNot)
{
    EXPECT_THAT(logsOfAnArrivalWith(pink), ElementsAre("100001 mode 1", "100001 tempcheck 36.6"));
}

TEST_F(ThermometerLinkTest, KeepsLookingUntilTheThermometerIsSwitchedOn)
{
    // The bar shows Label182 at the start, Label179 by 24 s, Text106 at 25 s, and Label182 again
    // by 28 s, when the next round of the search is under way.
    startWith(AppConfig::STATE_PINKY);
    EXPECT_EQ(alert(), AppConfig::uiMsg("Label182"));
    advance(24s);
    EXPECT_EQ(alert(), AppConfig::uiMsg("Label179"));
    advance(1s);
    EXPECT_EQ(alert(), about("Text106", "Pink Thermometer"));
    advance(3s);
    EXPECT_EQ(alert(), AppConfig::uiMsg("Label182"));
    EXPECT_EQ(icon(), "pinky");

    radio.putInRange(pink);
    settle();
    EXPECT_EQ(alert(), about("Text101", "Pink Thermometer"));
    EXPECT_EQ(icon(), "pinkyconnected");
    screenshot("thermometer-connected");
    advance(3s);
    EXPECT_EQ(alert(), "");
}

TEST_F(ThermometerLinkTest, TapsLeadFromTheWedgeThroughBothThermometersAndBack)
{
    radio.putInRange(pink);
    radio.putInRange(blue);
    startWith(AppConfig::STATE_VANTORIX, OperatingSystem::IOS);
    EXPECT_FALSE(radio.isOpen());

    QStringList seen;
    // Both thermometers stay in range, so the link depends on the taps alone. From the wedge the
    // first tap leads to blue, the second to pink, the third back to the wedge, where the radio is
    // released, and the fourth to blue again.
    for (int i = 0; i < 4; ++i) {
        tapButton();
        advance(5s);
        seen << icon() + " " + (radio.isOpen() ? radio.linkedId() : "released");
    }
    EXPECT_THAT(seen, ElementsAre("blueyconnected " + blue.id, "pinkyconnected " + pink.id, "vantorixnew released",
                                  "blueyconnected " + blue.id));
}

TEST_F(ThermometerLinkTest, ALostThermometerIsFoundAgainButTwoTapsLetItGo)
{
    startConnectedTo(blue);
    radio.takeOutOfRange(blue.id);
    settle();
    EXPECT_EQ(icon(), "bluey");
    radio.putInRange(blue);
    advance(5s);
    EXPECT_EQ(icon(), "blueyconnected");

    tapButton(2);
    EXPECT_EQ(alert(), "");
    // The thermometer is still in range, so ten seconds without a link show that no retry is left.
    advance(10s);
    EXPECT_EQ(icon(), "bluey");
    EXPECT_EQ(radio.linkedId(), "");
}

TEST_F(ThermometerLinkTest, ALongPressPairsWithAnotherThermometerForGood)
{
    const FakeThermometer spare = FakeThermometer::pink("F1:00:00:00:00:02");
    startConnectedTo(pink);
    radio.putInRange(spare);
    hold("btnThermometer", 2s);
    EXPECT_EQ(radio.linkedId(), "");
    // With the old one gone, only the spare can answer the new search.
    radio.takeOutOfRange(pink.id);
    advance(5s);
    EXPECT_EQ(radio.linkedId(), spare.id);

    radio.takeOutOfRange(spare.id);
    // The old thermometer is back in range ahead of the spare, so a link to the spare after the
    // restart shows that the pairing was stored.
    radio.putInRange(pink);
    radio.putInRange(spare);
    restart();
    advance(5s);
    EXPECT_EQ(radio.linkedId(), spare.id);
}

TEST_F(ThermometerLinkTest, ChoosingTheWedgeSilencesTheSearchAndEndsItsRetries)
{
    startWith(AppConfig::STATE_PINKY);
    tapButton();
    for (int tick = 0; tick < 6; ++tick) {
        advance(5s);
        EXPECT_EQ(alert(), "");
    }
    // The scan is ended by hand, so one found running ten seconds later would have been started by
    // a leftover retry.
    radio.stopScan();
    advance(10s);
    EXPECT_FALSE(radio.isScanning());
}

TEST_F(ThermometerLinkTest, SaysWhenLocationIsRefusedOrThereIsNoBluetooth)
{
    device.permissions->missing = {Permission::Location};
    device.permissions->isRefusing = true;
    startWith(AppConfig::STATE_THERMOMETER);
    advance(10s);
    EXPECT_EQ(alert(), AppConfig::sysMsg("Text104"));
    EXPECT_FALSE(radio.isOpen());

    device.permissions->isRefusing = false;
    radio.hasLowEnergy = false;
    // The tap moves on from blue to pink, which starts a fresh attempt with the changed radio;
    // hence the pinky icon below.
    tapButton();
    advance(10s);
    EXPECT_EQ(alert(), "Bluetooth Not Supported");
    EXPECT_EQ(icon(), "pinky");
}

TEST_F(ThermometerLinkTest, OnIOSOnePromptWaitsForTheForegroundAndComesAgainWhileBluetoothIsOff)
{
    startConnectedTo(blue, OperatingSystem::IOS);
    setActive(false);
    radio.setState(State::Off);
    settle();
    EXPECT_FALSE(isShown("messageBox"));
    setActive(true);
    radio.setState(State::Off);
    settle();
    // Coming to the foreground and the repeated Off report must not stack two boxes.
    EXPECT_EQ(findAll("messageBox").size(), 1);
    EXPECT_EQ(textOf("messageBoxText"), AppConfig::sysMsg("Text105"));
    screenshot("bluetooth-prompt");

    tap("messageBoxOk");
    EXPECT_FALSE(isShown("messageBox"));
    EXPECT_EQ(radio.enableRequests, 1);
    // OK left Bluetooth off, so the next return to the foreground asks again. Closing that box
    // ends the asking: a further return shows none.
    setActive(false);
    setActive(true);
    tap("messageBoxClose");
    setActive(false);
    setActive(true);
    EXPECT_FALSE(isShown("messageBox"));

    radio.setState(State::On);
    advance(5s);
    EXPECT_EQ(icon(), "blueyconnected");
}

TEST_F(ThermometerLinkTest, ADevelopmentBuildAsksForNoLocation)
{
    device.info.isDebugger = true;
    device.permissions->missing = {Permission::Location};
    device.permissions->isRefusing = true;
    // Location is missing and refused, yet the link comes about because isDebugger is set.
    startConnectedTo(blue);
    EXPECT_EQ(icon(), "blueyconnected");
}

TEST_F(ThermometerLinkTest, ADevelopmentBuildOnIOSOpensNoSystemDialogForBluetooth)
{
    device.info.isDebugger = true;
    startConnectedTo(blue, OperatingSystem::IOS);
    radio.setState(State::Off);
    settle();
    tap("messageBoxOk");
    setActive(false);
    setActive(true);
    EXPECT_EQ(radio.enableRequests, 0);
    EXPECT_FALSE(isShown("messageBox"));
}

TEST_F(ThermometerLinkTest, TheMessageOnShowFollowsTheLanguage)
{
    startConnectedTo(blue);
    chooseFromMenu("menuLanguage");
    EXPECT_EQ(alert(), about("Text101", "蓝色温度计"));

    advance(3s);
    chooseFromMenu("menuLanguage");
    // The message left the bar after three seconds, and a change of language must not bring it
    // back.
    EXPECT_EQ(alert(), "");
}

TEST_F(ThermometerLinkTest, LogoutFreesTheThermometerAndDropsAPendingRetry)
{
    startConnectedTo(blue);
    // The failure leaves a retry waiting. Were it to outlive the logout, the radio would be open
    // again within the minute.
    radio.updateFailed(1, "Lost");
    chooseFromMenu("menuLogout");
    EXPECT_EQ(radio.linkedId(), "");
    advance(1min);
    EXPECT_FALSE(radio.isOpen());
    EXPECT_EQ(alert(), "");

    logIn();
    advance(5s);
    EXPECT_EQ(icon(), "blueyconnected");
}
