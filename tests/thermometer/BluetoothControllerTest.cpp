/*
 * Runs a BluetoothController against a fake radio and a test clock and compares the words noted
 * for its events with the expected sequence. The tests move thermometers in and out of range or
 * raise signals on the radio that the controller uses, then let time pass and collect the words.
 * Collecting empties the list, so an expectation covers what happened since the last look.
 * Renewing the controller keeps store and radio, which shows what is remembered between runs.
 */
#include "thermometer/RunningController.h"

using Authorisation = BluetoothCentral::Authorisation;
using State = BluetoothCentral::State;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BluetoothControllerTest : public testing::Test
{
protected:
    /// The events since the last look, once this time has passed.
    QStringList eventsAfter(std::chrono::milliseconds duration = 0ms)
    {
        device.advance(duration);
        return std::exchange(controller.events, {});
    }

    // Uses up the events that lead to the connection. Five seconds are needed because the first
    // scan starts at the first tick. A failed ASSERT leaves this helper but not the calling test.
    void connectTo(const FakeThermometer &thermometer)
    {
        radio.putInRange(thermometer);
        controller->requestBluetooth();
        ASSERT_THAT(eventsAfter(5s), testing::Contains("connected"));
    }

    /// Runs a statement on the store behind the controller's back.
    void alterStore(const QString &statement)
    {
        const Subscription done = DBConnection::conn()->write({statement, {}});
        device.settle();
    }

    QString notFound() const { return "fail: " + AppConfig::sysMsg("Text106").replace("[Device]", "Blue Thermometer"); }

    TestDevice device;
    FakeBluetoothCentral &radio = *device.bluetooth;
    RunningController controller{device, device.bluetooth};
    const FakeThermometer blue = FakeThermometer::blue();
    const FakeThermometer otherBlue = FakeThermometer::blue("B1:00:00:00:00:02");
    const FakeThermometer pink = FakeThermometer::pink();
};

} // namespace

TEST_F(BluetoothControllerTest, GivesUpAtTheFifthTickButItsLastScanStillConnects)
{
    // Init and request together open one cycle with a tick every five seconds: scans at 5, 10, 15
    // and 20 s, the failure at 25 s. The looks end at 4.999, 24.999 and 25 s to pin the edges.
    controller->init();
    controller->requestBluetooth();
    EXPECT_THAT(eventsAfter(4999ms), ElementsAre("cycle"));
    EXPECT_THAT(eventsAfter(20s), ElementsAre("scan", "scan", "scan", "scan"));
    EXPECT_THAT(eventsAfter(1ms), ElementsAre(notFound()));
    EXPECT_THAT(eventsAfter(1min), IsEmpty());

    // The scan begun at 20 s outlives the failure, so a late thermometer connects without a new
    // request.
    radio.putInRange(blue);
    EXPECT_THAT(eventsAfter(1min), ElementsAre("connecting", "connected"));
    EXPECT_FALSE(radio.isScanning());
}

TEST_F(BluetoothControllerTest, TicksCountOnAcrossAConnectionAndScansThatDoNotStart)
{
    // The five ticks are spread over the test: one before the connection, one after the loss and
    // three while no scan can start. Of these, two report a new cycle and the last gives up.
    connectTo(blue);
    radio.takeOutOfRange(blue.id);
    EXPECT_THAT(eventsAfter(), ElementsAre("disconnect"));

    controller->requestBluetooth();
    EXPECT_THAT(eventsAfter(5s), ElementsAre("cycle", "scan"));
    radio.canScan = false;
    EXPECT_THAT(eventsAfter(1min), ElementsAre("cycle", "cycle", notFound()));
}

TEST_F(BluetoothControllerTest, MatchesTheNameWithoutItsFirstBlank)
{
    // One blank is dropped: "My Thermometer 2" becomes "MyThermometer 2" and fits, while two
    // blanks leave "My Thermometer", which does not. Case counts, and a missing name does not
    // match.
    const std::pair<Text, bool> names[] = {
        {"My Thermometer", true},  {"MyThermometer", true}, {"My Thermometer 2", true}, {"My  Thermometer", false},
        {"my thermometer", false}, {"FSRKB-EWQ", false},    {std::nullopt, false}};
    for (const auto &[name, matches] : names)
        EXPECT_EQ(ThermometerKind().isAdvertisedAs(name), matches) << name.value_or("none").toStdString();

    // A missing setting must not turn into a pattern that fits every name.
    Core::current().configuration.settings = {};
    EXPECT_FALSE(ThermometerKind().isAdvertisedAs("Headphones"));
}

TEST_F(BluetoothControllerTest, KeepsToItsThermometerAcrossRunsUntilToldToForget)
{
    // After the restart the scan passes otherBlue by, although its name would do, because the
    // identifier of blue was stored on connecting.
    connectTo(blue);
    radio.takeOutOfRange(blue.id);
    radio.putInRange(otherBlue);
    controller.renew();
    controller->init();
    EXPECT_THAT(eventsAfter(5s), ElementsAre("cycle", "scan"));

    FakeThermometer nameless = blue;
    nameless.name.reset();
    radio.putInRange(nameless);
    EXPECT_THAT(eventsAfter(), ElementsAre("connecting", "connected"));
    EXPECT_EQ(radio.linkedId(), blue.id);

    // Once blue is forgotten the name decides again. The nameless blue, still in range, can no
    // longer match, so otherBlue is linked.
    controller->clearDefaultPeripheralId(true);
    EXPECT_THAT(eventsAfter(), ElementsAre("erased"));
    controller->requestBluetooth();
    device.advance(5s);
    EXPECT_EQ(radio.linkedId(), otherBlue.id);
}

TEST_F(BluetoothControllerTest, AStoredRowWithoutAnIdentifierRemembersNoThermometer)
{
    for (const char *nothing : {"NULL", "''"}) {
        SCOPED_TRACE(nothing);
        // If such a row counted as a remembered thermometer, blue could not connect below.
        alterStore(QString("INSERT INTO bluetooth (uuid, type) VALUES (%1, 'blue')").arg(nothing));
        controller.renew();
        controller->init();
        connectTo(blue);

        radio.takeOutOfRange(blue.id);
        radio.putInRange(otherBlue);
        controller.renew();
        controller->init();
        // A minute without a link to otherBlue shows that the identifier of blue was stored in
        // spite of the row.
        device.advance(1min);
        EXPECT_EQ(radio.linkedId(), "") << "the thermometer found by its name was remembered";
        radio.takeOutOfRange(otherBlue.id);
        alterStore("DELETE FROM bluetooth");
    }
}

TEST_F(BluetoothControllerTest, WorksWithoutTheStore)
{
    DBConnection::close();
    connectTo(blue);
    controller->clearDefaultPeripheralId(true);
    EXPECT_THAT(eventsAfter(), ElementsAre("not erased"));
}

TEST_F(BluetoothControllerTest, ASwitchOfModelTakesNothingOfTheOtherModelAlong)
{
    connectTo(blue);
    radio.putInRange(pink);
    // Nothing is collected from here to the request, so the list below also shows that clearing
    // without the argument raises no "erased" and that the 39.9 from pink gives no reading while
    // blue is the model.
    controller->clearDefaultPeripheralId();
    controller->scanWithTimeout();
    radio.notify(pink.notification(39.9));

    controller->setIsPinky(true);
    controller->requestBluetooth();
    EXPECT_THAT(eventsAfter(5s), ElementsAre("cycle", "disconnect", "scan", "connecting", "connected"));
    radio.measure(36.55);
    EXPECT_THAT(eventsAfter(), ElementsAre("reading 36.6"));
}

TEST_F(BluetoothControllerTest, TheFifthLossFailsAndAskedDisconnectsDoNotCount)
{
    QStringList outcomes;
    // Each round has one asked disconnect and one loss. If both counted, the fifth would be the
    // asked one of round three. Instead the fifth loss fails in round five, and the plain
    // "disconnect" of round six shows that the count starts over.
    for (int round = 0; round < 6; ++round) {
        connectTo(blue);
        controller->disconnect();
        EXPECT_THAT(eventsAfter(), ElementsAre("disconnect"));
        EXPECT_TRUE(std::exchange(controller->isDisconnectButWontRefresh, false));

        connectTo(blue);
        radio.takeOutOfRange(blue.id);
        outcomes += eventsAfter(1min);
        EXPECT_FALSE(controller->connected || controller->isDisconnectButWontRefresh);
    }
    EXPECT_THAT(outcomes, ElementsAre("disconnect", "disconnect", "disconnect", "disconnect",
                                      "fail: Disconnected and Proceed to Fail", "disconnect"));
}

TEST_F(BluetoothControllerTest, EachFailingStepHasItsMessageAndRemembersNothing)
{
    using Fault = FakeThermometer::Fault;
    // Each has its own identifier and is found by name. Had a failure stored its identifier, the
    // next thermometer would be ignored and its last event would differ.
    const std::pair<FakeThermometer, QString> cases[] = {
        {{"1", blue.name, blue.service, blue.characteristic, Fault::RefusesConnection}, "fail: Failure to Connect"},
        {{"2", blue.name, pink.service, blue.characteristic}, "fail: Failed to Discover Services"},
        {{"3", blue.name, blue.service, pink.characteristic}, "connecting"},
        {{"4", blue.name, blue.service, blue.characteristic, Fault::RefusesSubscription},
         "fail: Unsubscribed and Disconnected"}};
    for (const auto &[thermometer, lastEvent] : cases) {
        radio.putInRange(thermometer);
        controller->init();
        EXPECT_EQ(eventsAfter(1min).last(), lastEvent);
        EXPECT_FALSE(controller->connected);
        controller.renew();
        radio.takeOutOfRange(thermometer.id);
    }

    // The loop left a new controller that is not started, hence the setup error; after init it is
    // the thermometer that is missing. "cycle" comes last because init raises it later, not during
    // the call.
    controller->discoverCharacteristics();
    controller->init();
    controller->discoverCharacteristics();
    EXPECT_THAT(eventsAfter(), ElementsAre("fail: Bluetooth Setup Error", "fail: Peripheral is NULL", "cycle"));

    connectTo(blue);
    radio.updateFailed(3, "Lost");
    EXPECT_THAT(eventsAfter(), ElementsAre("fail: peripheral characteristic error: [3] Lost"));
    EXPECT_TRUE(controller->connected);
}

TEST_F(BluetoothControllerTest, AThermometerThatVanishesAtAnyStepGivesNoReadingAndIsFoundAgain)
{
    const auto vanish = [this] { radio.takeOutOfRange(blue.id); };
    // Each listens before the controller does, so the thermometer is gone when the controller takes the next step.
    const std::pair<std::function<Subscription()>, QStringList> steps[] = {
        {[&] { return controller->on(BluetoothEvent::CONNECTING, vanish); }, {"connecting", "disconnect"}},
        {[&] { return radio.connected.add([&](const QString &) { vanish(); }); }, {"connecting", "disconnect"}},
        {[&] { return radio.servicesDiscovered.add([&](const QStringList &) { vanish(); }); },
         {"connecting", "disconnect"}},
        {[&] { return radio.characteristicsDiscovered.add([&](const QString &, const QStringList &) { vanish(); }); },
         {"connecting", "fail: Unsubscribed and Disconnected", "disconnect"}},
        {[&] { return radio.subscribed.add(vanish); }, {"connecting", "connected", "disconnect"}},
    };
    for (const auto &[vanishing, events] : steps) {
        controller.renew();
        // Called after renew, so that a listener on the controller belongs to the current one. It
        // ends with the round, which lets the last search below succeed.
        const Subscription step = vanishing();
        radio.putInRange(blue);
        controller->init();
        EXPECT_THAT(eventsAfter(5s), testing::ElementsAreArray(QStringList{"cycle", "scan"} + events));
        radio.notify(blue.notification(36.5));
        EXPECT_THAT(eventsAfter(), IsEmpty());
        EXPECT_FALSE(controller->connected);
    }

    radio.putInRange(blue);
    controller->requestBluetooth();
    EXPECT_THAT(eventsAfter(5s), ElementsAre("cycle", "scan", "connecting", "connected"));
}

TEST_F(BluetoothControllerTest, APlatformThatFailsAtTheStartGivesAnError)
{
    // The faults pile up and each later one hides those set before, so the errors also show the
    // order of the checks: low energy, authorisation, opening.
    radio.openFailure = "Busy";
    controller->init();
    radio.authorisationStatus = Authorisation::ShouldExplain;
    radio.authorisationFailure = "No dialog";
    controller->init();
    radio.hasLowEnergy = false;
    controller->init();
    EXPECT_THAT(eventsAfter(1min), ElementsAre("error: Busy", "error: BluetoothLE Error: No dialog",
                                               "error: BluetoothLE Error: Not Supported"));
}

TEST_F(BluetoothControllerTest, WaitsForAuthorisationAndForTheAdapter)
{
    radio.setState(State::Unauthorised);
    controller->init();
    EXPECT_EQ(radio.authorisationRequests, 1);
    radio.setState(State::Off);
    EXPECT_THAT(eventsAfter(1min), IsEmpty());
    EXPECT_EQ(radio.enableRequests, 1);

    // On iOS the user is asked through the prompt event, so the count of enable requests stays at
    // one. The waiting request goes on by itself once the adapter is on.
    platform().device.system = OperatingSystem::IOS;
    controller->requestBluetooth();
    EXPECT_THAT(eventsAfter(1min), ElementsAre("prompt"));
    EXPECT_EQ(radio.enableRequests, 1);

    radio.setState(State::On);
    EXPECT_THAT(eventsAfter(), ElementsAre("cycle"));
}

TEST_F(BluetoothControllerTest, ADisposedControllerNeverActsUntilStartedAgain)
{
    radio.putInRange(blue);
    controller->init();
    controller->dispose();
    EXPECT_THAT(eventsAfter(1min), IsEmpty());

    controller->init();
    EXPECT_THAT(eventsAfter(1s), ElementsAre("cycle"));
    // The answer to the erasing and the two signals raised by hand come after dispose, and none
    // may be noted.
    controller->clearDefaultPeripheralId(true);
    controller->dispose();
    radio.discovered({blue.id, blue.name});
    radio.stateChanged(State::On);
    EXPECT_THAT(eventsAfter(1min), IsEmpty());

    connectTo(blue);
    // The reading is still on its way when dispose is called: it is dropped, and the link is given
    // up.
    radio.measure(36.5);
    controller->dispose();
    EXPECT_THAT(eventsAfter(1min), IsEmpty());
    EXPECT_EQ(radio.linkedId(), "");
}
