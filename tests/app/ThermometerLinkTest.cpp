#include "core/MyConstants.h"
#include "events/AppEvent.h"
#include "events/LogoutEvent.h"
#include "support/app/AppTest.h"
#include "views/UiView.h"

using State = BluetoothCentral::State;
using testing::ElementsAre;

namespace {

class ThermometerLinkTest : public AppTest
{
protected:
    /// Logs in on a tablet that was left with this temperature input.
    void startWith(const QString &state, OperatingSystem system = OperatingSystem::Android)
    {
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
        for (int i = 0; i < times; ++i)
            tap("btnThermometer");
        advance(250ms);
    }

    void setActive(bool isActive)
    {
        platform().lifecycle.setActive(isActive);
        settle();
    }

    /// Raises on the main screen what a button of the user menu would.
    void chooseFromMenu(const Event &event)
    {
        screen()->dispatch(event);
        settle();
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

TEST_F(ThermometerLinkTest, KeepsLookingUntilTheThermometerIsSwitchedOn)
{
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
    radio.takeOutOfRange(pink.id);
    advance(5s);
    EXPECT_EQ(radio.linkedId(), spare.id);

    radio.takeOutOfRange(spare.id);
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
    EXPECT_EQ(findAll("messageBox").size(), 1);
    EXPECT_EQ(textOf("messageBoxText"), AppConfig::sysMsg("Text105"));
    screenshot("bluetooth-prompt");

    tap("messageBoxOk");
    EXPECT_FALSE(isShown("messageBox"));
    EXPECT_EQ(radio.enableRequests, 1);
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

TEST_F(ThermometerLinkTest, TheMessageOnShowFollowsTheLanguage)
{
    startConnectedTo(blue);
    chooseFromMenu(AppEvent(AppEvent::CHANGE_LANGUAGE, AppConfig::CHINESE_LANGUAGE));
    EXPECT_EQ(alert(), about("Text101", "蓝色温度计"));

    advance(3s);
    chooseFromMenu(AppEvent(AppEvent::CHANGE_LANGUAGE, AppConfig::ENGLISH_LANGUAGE));
    EXPECT_EQ(alert(), "");
}

TEST_F(ThermometerLinkTest, LogoutFreesTheThermometerAndDropsAPendingRetry)
{
    startConnectedTo(blue);
    radio.updateFailed(1, "Lost");
    chooseFromMenu(LogoutEvent(LogoutEvent::LOGOUT));
    EXPECT_EQ(radio.linkedId(), "");
    advance(1min);
    EXPECT_FALSE(radio.isOpen());
    EXPECT_EQ(alert(), "");

    logIn();
    advance(5s);
    EXPECT_EQ(icon(), "blueyconnected");
}
