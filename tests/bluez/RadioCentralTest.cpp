/*
 * Runs RadioCentral against a scripted BlueZ that is told through call() which adapter,
 * thermometer and failures to offer. The answers arrive later as events, which is why the tests
 * pump until a notice or a state is there. One BlueZ object serves the whole suite; each fixture
 * test starts the service and TearDown() stops it again. The last two tests put the thermometer
 * controller on top and cover the path from scan to reading.
 */
#include "platform/bluetooth/RadioCentral.h"

#include "bluez/ScriptedBlueZ.h"
#include "thermometer/RunningController.h"

using State = BluetoothCentral::State;
using testing::ElementsAre;

namespace {

bool isHarmlesslyUnsupported(BluetoothCentral &central)
{
    central.enableWithUI();
    central.disconnect();
    central.release();
    // open() gives true here, whereas it gives false in the tests with a working adapter, where a
    // scan can follow.
    return !central.isSupported() && central.state() == State::Unsupported && central.open() && !central.startScan();
}

class RadioCentralTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { bluez = std::make_unique<ScriptedBlueZ>(); }
    static void TearDownTestSuite() { bluez.reset(); }

    // The central is released first, so it lets go of link and scan while BlueZ still runs.
    void TearDown() override
    {
        central->release();
        bluez->call({"stop"});
        // The bus answers in order, so after this Qt has heard of all that went and no later test does.
        EXPECT_TRUE(pumpUntil([this] { return !central->isSupported(); }));
    }

    static void startWith(const FakeThermometer &thermometer)
    {
        bluez->call({"start", true});
        bluez->call(
            {"add_peripheral", thermometer.id, *thermometer.name, thermometer.service, thermometer.characteristic});
    }

    /// Takes every step from the scan to the subscription, noting how it ends.
    void subscribeTo(const FakeThermometer &thermometer)
    {
        // Handlers of an earlier attempt go first; left in place, they would connect and subscribe
        // a second time beside the new ones.
        listeners.clear();
        notices.clear();
        // Each handler starts the next step, so the single startScan() below sets off the chain:
        // found, connected, services, characteristics, subscribed. A step that fails breaks it off
        // and leaves its own notice instead.
        listeners += central->discovered.add([this](const Peripheral &peripheral) {
            central->stopScan();
            central->connectTo(peripheral.id);
        });
        listeners += central->connected.add([this](const QString &) { central->discoverServices(); });
        listeners += central->servicesDiscovered.add(
            [this](const QStringList &services) { central->discoverCharacteristics(services.value(0)); });
        listeners += central->characteristicsDiscovered.add([this, thermometer](const auto &, const auto &) {
            EXPECT_TRUE(central->subscribe(thermometer.service, thermometer.characteristic));
        });
        listeners += central->subscribed.add([this] { notices << "subscribed"; });
        listeners += central->subscribeFailed.add([this](int, const QString &text) { notices << text; });
        listeners += central->connectFailed.add([this] { notices << "connect failed"; });
        listeners += central->disconnected.add([this] { notices << "disconnected"; });
        listeners += central->valueUpdated.add([this](const QByteArray &value) { notices << value; });

        ASSERT_FALSE(central->open());
        ASSERT_TRUE(central->startScan());
        awaitNotices(1);
    }

    /// The controller's events, when the thermometer is switched on for the second scan and then measures.
    QStringList eventsUpToAReading(const FakeThermometer &thermometer, bool isPinky)
    {
        startWith(thermometer);
        // The scan runs but finds nothing, like a thermometer still switched off, so the
        // controller has to scan again; that is the second "scan" in the expected events.
        bluez->call({"fail_at", "Advertise"});
        TestDevice device;
        RunningController controller(device, central);
        controller->setIsPinky(isPinky);
        controller->init();
        device.advance(5s);
        await("is_discovering", true);

        bluez->call({"fail_at", ""});
        device.advance(5s);
        await("is_notifying", true);
        bluez->call({"notify", QString(thermometer.notification(36.5).toHex())});
        EXPECT_TRUE(pumpUntil([&] { return controller.events.last().startsWith("reading"); }));
        return controller.events;
    }

    // Also waits for pending work to end, so that a surplus notice is in the list when the test
    // compares it.
    void awaitNotices(int count)
    {
        EXPECT_TRUE(pumpUntil([&] { return notices.size() >= count && !PendingWork::exists(); }));
    }

    static void await(const QString &question, bool answer)
    {
        EXPECT_TRUE(pumpUntil([&] { return bluez->call({question}) == answer; })) << question.toStdString();
    }

    static inline std::unique_ptr<ScriptedBlueZ> bluez;
    const std::shared_ptr<RadioCentral> central = std::make_shared<RadioCentral>();
    const FakeThermometer blue = FakeThermometer::blue();
    QStringList notices;
    Subscriptions listeners;
};

} // namespace

TEST(RadioCentralDeathTest, WithoutASystemBusBluetoothIsNotSupported)
{
    // In this style the child process runs the program afresh, so a bus connection opened earlier
    // in the parent is not carried over. The address set in the lambda does not reach the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto tryWithoutBus = [] {
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent");
        RadioCentral central;
        std::_Exit(isHarmlesslyUnsupported(central) ? 0 : 1);
    };
    EXPECT_EXIT(tryWithoutBus(), testing::ExitedWithCode(0), "");
}

TEST_F(RadioCentralTest, IsSupportedOnlyOnceBlueZRunsAndHasAnAdapter)
{
    EXPECT_TRUE(isHarmlesslyUnsupported(*central));
    bluez->call({"start", false});
    EXPECT_TRUE(isHarmlesslyUnsupported(*central));
    bluez->call({"start", true});
    EXPECT_EQ(central->state(), State::On);
}

TEST_F(RadioCentralTest, TellsWhenTheAdapterGoesOffAndOn)
{
    std::vector<State> states;
    listeners += central->stateChanged.add([&](State state) { states.push_back(state); });
    bluez->call({"start", true});
    ASSERT_FALSE(central->open());
    ASSERT_TRUE(central->startScan());
    central->stopScan();

    // A change to another property must not be told as a change of state, so the list below holds
    // just Off and On.
    bluez->call({"set_adapter", "Discoverable", true});
    bluez->call({"set_adapter", "Powered", false});
    ASSERT_TRUE(pumpUntil([&] { return !states.empty(); }));
    EXPECT_FALSE(central->startScan());

    central->enableWithUI();
    ASSERT_TRUE(pumpUntil([&] { return states.size() > 1; }));
    EXPECT_THAT(states, ElementsAre(State::Off, State::On));
    EXPECT_TRUE(central->startScan());
}

TEST_F(RadioCentralTest, EachFailingStepIsToldOnceAndTheNextAttemptWorks)
{
    startWith(blue);
    // Faults at Connect and Resolve look the same to the listener. StartNotify fails once the link
    // is up, so it comes through subscribeFailed with its text.
    const std::pair<QString, QString> faults[] = {
        {"Connect", "connect failed"}, {"Resolve", "connect failed"}, {"StartNotify", "DescriptorWriteError"}};
    for (const auto &[step, notice] : faults) {
        bluez->call({"fail_at", step});
        subscribeTo(blue);
        EXPECT_THAT(notices, ElementsAre(notice)) << step.toStdString();
    }

    bluez->call({"fail_at", ""});
    subscribeTo(blue);
    EXPECT_THAT(notices, ElementsAre("subscribed"));
}

TEST_F(RadioCentralTest, EqualReadingsAllArriveAndThenTheLoss)
{
    startWith(blue);
    subscribeTo(blue);
    // The hex text stands for the bytes "365". Sent twice, it must arrive twice, though the value
    // has not changed.
    bluez->call({"notify", "333635"});
    bluez->call({"notify", "333635"});
    bluez->call({"vanish"});

    awaitNotices(4);
    EXPECT_THAT(notices, ElementsAre("subscribed", "365", "365", "disconnected"));
}

TEST_F(RadioCentralTest, DisconnectAndReleaseFreeTheThermometerAndTheRadio)
{
    startWith(blue);
    subscribeTo(blue);
    central->disconnect();
    central->disconnect();
    await("is_connected", false);
    EXPECT_THAT(notices, ElementsAre("subscribed", "disconnected"));

    subscribeTo(blue);
    // With nothing found, the handler that stops the scan does not run, so release() has both a
    // link and a running scan to end.
    bluez->call({"fail_at", "Advertise"});
    ASSERT_TRUE(central->startScan());
    await("is_discovering", true);
    central->release();
    await("is_connected", false);
    await("is_discovering", false);
    // subscribeTo() emptied the list, so this also shows that release() ends the link without a
    // disconnected notice.
    EXPECT_THAT(notices, ElementsAre("subscribed"));
}

TEST_F(RadioCentralTest, TheControllerGetsAReadingFromTheBlueThermometer)
{
    // For the same 36.5 the blue thermometer's reading comes through as "365" and the pink one's
    // as "36.5".
    EXPECT_THAT(eventsUpToAReading(blue, false),
                ElementsAre("cycle", "scan", "scan", "connecting", "connected", "reading 365"));
}

TEST_F(RadioCentralTest, TheControllerGetsAReadingFromThePinkThermometer)
{
    EXPECT_THAT(eventsUpToAReading(FakeThermometer::pink(), true),
                ElementsAre("cycle", "scan", "scan", "connecting", "connected", "reading 36.5"));
}
