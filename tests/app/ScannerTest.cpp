/*
 * Tests the scanner from the picture in front of the camera to the child's record. Most tests show
 * cards or faces to a fake camera, or to one that reads a picture file, and then check the codes
 * handed on, the sounds and the face searches. The later tests put a gate before the real decoder:
 * the test thread closes it, waits for a frame to be caught, changes something on the screen and
 * opens it again. The gate's state is shared between two threads under a mutex, and it has to be
 * open before the app stops.
 */
#include "core/ImageCodec.h"
#include "core/MyConstants.h"
#include "events/LogoutEvent.h"
#include "platform/camera/FaceDetector.h"
#include "platform/camera/FrameDecoder.h"
#include "platform/camera/PictureCameras.h"
#include "support/CameraScenes.h"
#include "support/app/AppTest.h"
#include "views/screens/MainScreen.h"
#include "views/screens/main/scanner/CaptureSize.h"

#include <QCoreApplication>
#include <QPainter>
#include <QQuickItem>

#include <condition_variable>
#include <mutex>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto FACE_SEARCH = "searchfacebase64";

QImage stacked(const QImage &upper, const QImage &lower)
{
    // As wide as the wider picture; what the narrower one leaves free stays white, as a code's
    // margin needs.
    QImage scene(std::max(upper.width(), lower.width()), upper.height() + lower.height(), QImage::Format_RGB32);
    scene.fill(Qt::white);
    QPainter painter(&scene);
    painter.drawImage(0, 0, upper);
    painter.drawImage(0, upper.height(), lower);
    return scene;
}

/// The frames that a slow decoder has been given, shared between the test and the decoder's thread.
class SlowDecoding
{
public:
    /// Each frame stays in the decoder until letGo(), as a frame that a real decoder finds hard does, however long the
    /// test takes meanwhile.
    void hold()
    {
        const std::scoped_lock lock(m_mutex);
        // Set before a frame is shown, or the frame would go straight through. The mark for a
        // forced end is not cleared here, so it still counts after a later hold.
        m_isHolding = true;
        m_holdEnd = std::chrono::steady_clock::time_point::max();
        // So that a decoder that the application thread waits for makes the test fail, not hang.
        m_safetyEnd = std::chrono::steady_clock::now() + 60s;
    }

    void letGo()
    {
        const std::scoped_lock lock(m_mutex);
        // Changed under the mutex that pass() waits with, so the waiting thread cannot miss it.
        m_isHolding = false;
        m_changed.notify_all();
    }

    /// The decoder takes this much time of its own over the frames that it holds, for when the test cannot let go.
    void letGoIn(std::chrono::milliseconds duration)
    {
        const std::scoped_lock lock(m_mutex);
        // Only the end of the wait moves: isHolding() stays true. Waking the decoder makes it wait
        // again with the new, shorter limit.
        m_holdEnd = std::chrono::steady_clock::now() + duration;
        m_changed.notify_all();
    }

    bool isHolding() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_isHolding;
    }

    /// Whether a frame was held until the safety's end.
    bool wasForcedOut() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_wasForcedOut;
    }

    int taken() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_taken;
    }

    int decoded() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_decoded;
    }

    /// For the decoder's thread.
    void pass()
    {
        // Runs on the decoder's thread. A frame counts as taken before the wait and as decoded
        // after it, so while one is held the first count is one ahead of the second.
        std::unique_lock lock(m_mutex);
        ++m_taken;
        while (m_isHolding && std::chrono::steady_clock::now() < m_holdEnd) {
            // A timeout alone does not mean a forced end. After letGoIn(600ms) the wait times out
            // at the hold's end, well before the safety's 60 seconds, and the loop ends by its own
            // condition. With no hold end set, the safety's end is the earlier one and is
            // reported. A wake-up without cause just goes round again.
            if (m_changed.wait_until(lock, std::min(m_holdEnd, m_safetyEnd)) == std::cv_status::timeout
                && std::chrono::steady_clock::now() >= m_safetyEnd) {
                m_wasForcedOut = true;
                break;
            }
        }
        ++m_decoded;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_isHolding = false;
    std::chrono::steady_clock::time_point m_holdEnd;
    std::chrono::steady_clock::time_point m_safetyEnd;
    bool m_wasForcedOut = false;
    int m_taken = 0;
    int m_decoded = 0;
};

/// The real decoders, behind a wait.
class SlowDecoder final : public FrameDecoder
{
public:
    explicit SlowDecoder(std::shared_ptr<SlowDecoding> decoding) : m_decoding(std::move(decoding)) {}

    QStringList decode(const QImage &frame) override
    {
        // The wait comes first, so a frame is counted as decoded just before the real decoder
        // reads it.
        m_decoding->pass();
        return m_decoder->decode(frame);
    }

    Callbacks<const QString &> &scanned() override { return m_decoder->scanned(); }

private:
    // Shared with the test, which reads the counts while the decoder's thread changes them.
    const std::shared_ptr<SlowDecoding> m_decoding;
    const std::unique_ptr<FrameDecoder> m_decoder = makeCodeDecoder();
};

} // namespace

class CameraScanner : public AppTest
{
protected:
    bool isOpen() { return isShown("scannerOverlay"); }

    void storeSetting(const QString &member, const QString &value)
    {
        // Writes to the device's storage directly, so the tests call it before the app starts and
        // reads its settings.
        KeyValueStore(device.folders.storage).setValue(MyConstants::SCANNER_STATE_SO, member, value);
    }

    void openScanner()
    {
        startLoggedIn();
        // The listener belongs to the main screen of this start, so it is set up after the login
        // and again after each new start. A code read as a username is noted as it is, and one
        // read as a number as "id 100001".
        m_scanListener = mainScreen().on(AttendanceEvent::GET_STUDENT_CLASSES, [this](const AttendanceEvent &scan) {
            scans.append(scan.username.value_or(QString("id %1").arg(scan.childId)));
        });
        tap("btnCamera");
    }

    void holdUp(const QImage &scene)
    {
        camera.holdUp(scene);
        settle();
    }

    /// What the --camera option does.
    void usePictureSource()
    {
        device.realCameras = std::make_shared<PictureCameras>(device.dataDir.filePath("scene.png"), device.clock);
    }

    // Saving over the same file changes what the running picture camera sees.
    void putInPictureSource(const QImage &scene) { scene.save(device.dataDir.filePath("scene.png")); }

    void expectRecordOf(const QString &name)
    {
        EXPECT_EQ(mainScreen().selectedState(), MainScreen::CHILD_SUMMARY);
        EXPECT_THAT(textsIn(), Contains(name));
        EXPECT_FALSE(isOpen());
    }

    FakeCameras &camera = *device.cameras;
    QStringList scans;

private:
    Subscription m_scanListener;
};

class SlowCodeDecoder : public CameraScanner
{
protected:
    SlowCodeDecoder()
    {
        // The factory gets a pointer of its own to the gate. The member is already set here, since
        // default initialisers run before the constructor's body.
        device.codeDecoders = [decoding = decoding] { return std::make_unique<SlowDecoder>(decoding); };
    }

    /// Before the app stops, which waits for the frame in hand.
    void TearDown() override
    {
        decoding->letGo();
        EXPECT_FALSE(decoding->wasForcedOut()) << "The app waited for a frame in the decoder";
    }

    /// Holds the card up, and lets the camera's first frame of it reach the decoder, which keeps it.
    void holdUpWhileTheDecoderWaits(const QImage &card)
    {
        // Read before the hold, so frames that were decoded earlier do not count.
        decodedBefore = decoding->decoded();
        decoding->hold();
        camera.holdUp(card);
        // Returns only once the decoder's thread has the frame in hand; anything that the test
        // does next comes after that.
        ASSERT_TRUE(pumpUntil([&] { return decoding->taken() == decodedBefore + 1; }));
    }

    /// The frame clock runs, and every frame is drawn, while the decoder keeps its frame.
    void drawFor(std::chrono::milliseconds duration)
    {
        settle();
        device.clock->advance(duration, [this] { settle(); });
    }

    /// While the decoder holds a frame, the app cannot come to rest: this handles whatever waits, many times over.
    void settle() override
    {
        // With the gate open, the usual wait for the app to come to rest works again.
        if (!decoding->isHolding())
            return CameraScanner::settle();
        for (int turn = 0; turn < 20; ++turn) {
            QCoreApplication::processEvents();
            // processEvents() does not carry out deferred deletions, so they are sent separately.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    /// A first start with a store of its own, and nothing in front of the camera.
    void restartElsewhere(const QString &folder)
    {
        AppTest::stop();
        // A folder of its own keeps the login, the settings and the records of one case out of the
        // next.
        device.folders = Folders::below(device.dataDir.filePath(folder));
        camera.takeAway();
        scans.clear();
    }

    /// Null without a preview.
    QImage preview()
    {
        const QQuickItem *item = find("scannerPreview");
        return item ? item->property("picture").value<QImage>() : QImage();
    }

    const std::shared_ptr<SlowDecoding> decoding = std::make_shared<SlowDecoding>();
    /// Before the card came.
    int decodedBefore = 0;
};

TEST(ScannedCode, IsAChildIdOnlyWhenSixCharactersReadAsANumber)
{
    // The length is checked as well as the number: 12345 has five characters and is refused. Six
    // characters may use any notation that reads as a number, so "1e+003" gives 1000, and a
    // fraction is cut off, so " 12.9 " gives 12.
    const std::pair<QString, std::optional<int>> codes[] = {
        {"012345", 12345}, {"1e+003", 1000}, {"0x00FF", 255}, {" 12.9 ", 12},
        {"12345", {}},     {"1234567", {}},  {"AB1234", {}},  {"      ", {}},
    };
    for (const auto &[code, childId] : codes)
        EXPECT_EQ(childIdOfCode(code), childId) << code.toStdString();
}

TEST(ScannerCapture, IsLargerOnlyOnABigIOSScreen)
{
    const DeviceInfo ios{.system = OperatingSystem::IOS, .screenDpi = 326};
    // At 326 dots an inch this screen is about 4.7 by 6.3 inches, and the next about 3.3 by 5.9.
    EXPECT_EQ(scannerCaptureSize(ios, {1536, 2048}), QSize(550, 450));
    EXPECT_EQ(scannerCaptureSize(ios, {1080, 1920}), QSize(350, 270));
    EXPECT_EQ(scannerCaptureSize({.screenDpi = 326}, {1536, 2048}), QSize(350, 270));
    // A development build gets half of the large size, 550 by 450, although no screen density is
    // given.
    EXPECT_EQ(scannerCaptureSize({.system = OperatingSystem::IOS, .isDebugger = true}, {1536, 2048}), QSize(275, 225));
}

TEST_F(CameraScanner, QrCodeBarcodeAndPdf417InThePictureSourceOpenTheRightChildsRecord)
{
    // Set before the scanner opens, so that it gets its frames from the file.
    usePictureSource();
    putInPictureSource(qrCode("100001"));
    openScanner();
    advance(100ms);
    expectRecordOf("Amelia Tan");

    // A barcode may hold a username in place of a number. The record has closed the scanner, so
    // the button opens it anew.
    putInPictureSource(barcode("ethan.lim"));
    tap("btnCamera");
    advance(100ms);
    expectRecordOf("Ethan Lim");

    // Turned by 7 degrees and compressed hard, as a photographed card would be.
    putInPictureSource(photographed(barcode("100004", "PDF417"), "-background white -rotate 7 -quality 40"));
    tap("btnCamera");
    advance(100ms);
    expectRecordOf("Arjun Nair");
    EXPECT_THAT(device.sound->played, ElementsAre("beep", "beep", "beep"));
}

TEST_F(CameraScanner, FaceInThePictureSourceLeadsToARecordAndAGreeting)
{
    storeSetting("state", "face");
    storeSetting("type", "front");
    // A score of 95 opens the record; the 50 in a later test does not.
    server.setFaceCandidate(100004, 95);
    usePictureSource();
    putInPictureSource(portrait());
    openScanner();
    advance(500ms);

    expectRecordOf("Arjun Nair");
    EXPECT_THAT(device.sound->played, ElementsAre("GoodMorning"));
    const QList<ServerRequest> searches = server.requests(FACE_SEARCH);
    // One face leads to one search, although the camera goes on for half a second.
    ASSERT_EQ(searches.size(), 1);
    EXPECT_THAT(searches.first().fields.values(), Contains("SUNNY01"));
    const QImage sent = ImageCodec::fromBase64(searches.first().fields["pic"]);
    EXPECT_EQ(sent.size(), QSize(67, 87));
    // Looks for the face in the very picture that was sent, as one lying on its side would not be
    // found.
    EXPECT_EQ(FaceDetector(30).detect(sent).size(), 1) << "the face is not upright";
}

TEST_F(CameraScanner, UnknownCodeIsHandedOnOnceUntilTheScannerIsArmedAgain)
{
    openScanner();
    holdUp(qrCode("999999"));
    screenshot("scanner-code");
    // The card stays in view all this time and is still handed on only once.
    advance(1900ms);
    EXPECT_THAT(scans, ElementsAre("id 999999"));

    // Two codes in one frame are joined into a single text, in either order. By the end of this
    // wait about 2.4 seconds have passed since the first code, and the scanner takes codes again.
    holdUp(stacked(qrCode("ab"), barcode("cd")));
    advance(500ms);
    EXPECT_THAT(scans, ElementsAre("id 999999", testing::AnyOf("abcd", "cdab")));
    EXPECT_TRUE(isOpen());
}

TEST_F(CameraScanner, FaceModeSendsOneSearchAtATimeAndReadsNoCodes)
{
    openScanner();
    tap("btnScanMode");
    EXPECT_EQ(platform().store.value(MyConstants::SCANNER_STATE_SO, "state"), "face");
    EXPECT_EQ(textOf("scannerInstruction"), AppConfig::uiMsg("Label188"));
    EXPECT_THAT(symbolsIn("btnCamera"), ElementsAre("scanfaceselected"));

    // In face mode a code gives no scan, and without a face there is no search either.
    holdUp(qrCode("100001"));
    EXPECT_THAT(scans, IsEmpty());
    EXPECT_THAT(server.requests(FACE_SEARCH), IsEmpty());

    // The low score opens no record, so the scanner stays open and can search again.
    server.setFaceCandidate(100001, 50);
    server.failAlways(CentreServer::Fault::Stall, FACE_SEARCH);
    holdUp(portrait());
    screenshot("scanner-face");
    advance(2s);
    // Two seconds of frames with a face, but the first search is still unanswered, so no other is
    // sent.
    EXPECT_EQ(server.requests(FACE_SEARCH).size(), 1);
    screenshot("scanner-face-search");
    EXPECT_TRUE(isShown("scannerBusy"));
    server.releaseStalled();
    advance(2s);
    // The answer makes room for the next search, which stalls in its turn.
    EXPECT_EQ(server.requests(FACE_SEARCH).size(), 2);

    tap("btnScanMode");
    EXPECT_EQ(platform().store.value(MyConstants::SCANNER_STATE_SO, "state"), "qrcode");
    // The unanswered search does not keep the scanner from reading codes.
    holdUp(qrCode("nobody"));
    EXPECT_THAT(scans, ElementsAre("nobody"));
}

TEST_F(CameraScanner, SlowFaceSearchDoesNotReplaceTheChildOfALaterCard)
{
    storeSetting("state", "face");
    server.setFaceCandidate(100001, 95);
    server.failNext(CentreServer::Fault::Stall, 1, FACE_SEARCH);
    openScanner();
    holdUp(portrait());
    ASSERT_EQ(server.stalledCount(), 1);

    // The number is entered while the face search still hangs. Its answer names child 100001 and
    // comes too late to replace this one.
    type("100004");
    server.releaseStalled();
    settle();

    expectRecordOf("Arjun Nair");
    EXPECT_FALSE(isShown("spinner"));
}

TEST_F(CameraScanner, EveryWayOfClosingLetsGoOfTheCamera)
{
    const std::function<void()> waysToClose[] = {
        [&] { tap("btnCamera"); },
        [&] { pressBack(); },
        [&] { mainScreen().removeScanner(); },
        [&] { mainScreen().removeIOSScanner(); },
        [&] {
            tap("scannerPreview");
            // One tap on the preview does not close the scanner, and neither does the time after
            // it; the second tap does.
            advance(5s);
            EXPECT_TRUE(isOpen());
            tap("scannerPreview");
        },
    };
    openScanner();
    for (const auto &close : waysToClose) {
        EXPECT_TRUE(camera.isInUse());
        close();
        // The card comes after the closing, so a scan here would mean that frames are still being
        // read.
        holdUp(qrCode("100001"));
        EXPECT_FALSE(isOpen());
        EXPECT_FALSE(camera.isInUse());
        EXPECT_THAT(symbolsIn("btnCamera"), ElementsAre("camerascan"));
        // Taken away before the scanner opens again, or the next round would read it.
        camera.takeAway();
        tap("btnCamera");
    }
    EXPECT_THAT(scans, IsEmpty());
}

TEST_F(CameraScanner, CameraRestsWhileTheAppIsInTheBackground)
{
    openScanner();
    platform().lifecycle.setActive(false);
    // The card is held up while the camera rests, and is read only after the app is active again.
    holdUp(qrCode("nobody"));
    EXPECT_FALSE(camera.isInUse());

    platform().lifecycle.setActive(true);
    settle();
    EXPECT_THAT(scans, ElementsAre("nobody"));
}

TEST_F(CameraScanner, RefusedOrMissingCameraIsSilentAndALaterOpeningStartsAfresh)
{
    device.permissions->missing = {Permission::Camera};
    device.permissions->isRefusing = true;
    openScanner();
    // Without the permission the scanner does not open at all, whereas with a camera that fails it
    // opens without a preview.
    EXPECT_FALSE(isOpen());
    device.permissions->isRefusing = false;

    // Each obstacle is removed before the next, so that only one is at work at a time.
    for (bool *obstacle : {&camera.isRefusing, &camera.isAbsent}) {
        *obstacle = true;
        tap("btnCamera");
        EXPECT_TRUE(isOpen());
        EXPECT_FALSE(isShown("scannerPreview"));
        tap("btnCamera");
        *obstacle = false;
    }

    tap("btnCamera");
    EXPECT_TRUE(isShown("scannerPreview"));
    // The camera disappears while it is in use: the preview goes, and the camera is let go of.
    camera.unplug();
    settle();
    EXPECT_FALSE(isShown("scannerPreview"));
    EXPECT_FALSE(camera.isInUse());
    EXPECT_THAT(device.sound->played, IsEmpty());
}

TEST_F(CameraScanner, AnotherCameraTakesEffectAtTheNextOpening)
{
    openScanner();
    EXPECT_EQ(camera.lastMode.index, CameraMode::BACK);
    tap("btnCamera");

    // Changed while the scanner is closed; the next opening picks it up.
    mainScreen().setScannerSettings({.cameraType = "front"});
    tap("btnCamera");
    EXPECT_EQ(camera.lastMode.index, CameraMode::FRONT);
}

TEST_F(CameraScanner, ThirtyTwoBitX86ShowsThePreviewButReadsNothing)
{
    // Not a development build, so the permission rules are the usual ones; just the reading of
    // codes is left out.
    device.info.cpuArchitecture = "x86";
    openScanner();
    holdUp(qrCode("100001"));

    EXPECT_TRUE(isShown("scannerPreview"));
    EXPECT_THAT(scans, IsEmpty());
}

TEST_F(CameraScanner, ADevelopmentBuildOnX86AsksNoPermissionAndLightsNoTorch)
{
    device.info.isDebugger = true;
    device.info.cpuArchitecture = "x86";
    device.permissions->missing = {Permission::Camera};
    device.permissions->isRefusing = true;
    storeSetting("type", "front");
    openScanner();
    // The permission is missing and would be refused, so a preview means that it was not asked
    // for.
    EXPECT_TRUE(isShown("scannerPreview"));
    // The stored setting says front, but this build takes the back camera.
    EXPECT_EQ(camera.lastMode.index, CameraMode::BACK);

    // Closes the scanner first, because an open one suspends the torch by itself and would hide
    // what is tested. The button then shows the torch as on, while no light is lit.
    tap("btnCamera");
    tap("btnTorch");
    EXPECT_THAT(symbolsIn("btnTorch"), ElementsAre("torchconnected"));
    EXPECT_FALSE(device.torch->isLit);
}

TEST_F(CameraScanner, OpenScannerSuspendsTheTorch)
{
    startLoggedIn();
    tap("btnTorch");
    EXPECT_TRUE(device.torch->isLit);
    EXPECT_THAT(symbolsIn("btnTorch"), ElementsAre("torchconnected"));

    tap("btnCamera");
    // A tap while the scanner is open does not light the torch, nor does it change what is
    // restored: closing the scanner lights it again, as it was before the opening.
    tap("btnTorch");
    EXPECT_FALSE(device.torch->isLit);
    EXPECT_THAT(symbolsIn("btnTorch"), ElementsAre("torch"));

    tap("btnCamera");
    EXPECT_TRUE(device.torch->isLit);
    tap("btnTorch");
    EXPECT_FALSE(device.torch->isLit);
}

// The first beep of a visit plays over the clip before it, so both may still be playing.
TEST_F(CameraScanner, LogoutPutsTheTorchOutAndSilencesEverySound)
{
    startLoggedIn();
    tap("btnTorch");
    mainScreen().playGreetingSound("GoodMorning");
    mainScreen().playScanSound();
    mainScreen().dispatch(LogoutEvent::LOGOUT);
    settle();

    EXPECT_FALSE(device.torch->isLit);
    EXPECT_THAT(device.sound->stopped, testing::UnorderedElementsAre("GoodMorning", "beep"));
}

TEST_F(CameraScanner, ADeviceWithoutATorchScansOnWithItsButtonDimmed)
{
    device.hasTorch = false;
    openScanner();
    EXPECT_FALSE(isEnabled("btnTorch"));
    screenshot("without-torch");
    // The missing torch dims a button and nothing more; the card still leads to its record.
    holdUp(qrCode("100035"));
    expectRecordOf("Ava Lee");
}

TEST_F(CameraScanner, FooterButtonsWaitWhileADepartureIsEntered)
{
    startLoggedIn();
    // Set directly, in place of entering a departure. While it holds, both buttons ignore a tap.
    mainScreen().currentStatusGoneHome = true;
    tap("btnTorch");
    tap("btnCamera");

    EXPECT_FALSE(device.torch->isLit);
    EXPECT_FALSE(isOpen());
}

TEST_F(CameraScanner, IOSShowsItsNoticeOnceBeforeTheScannerThatOpensByItself)
{
    device.info.system = OperatingSystem::IOS;
    // With this setting the scanner opens after the login without a tap on its button.
    storeSetting("window", "show");
    startLoggedIn();
    screenshot("scanner-ios-notice");
    EXPECT_THAT(textsIn("messageBox"), Contains(AppConfig::sysMsg("Text109")));
    // The camera must not start until the notice is answered.
    EXPECT_FALSE(camera.isInUse());

    tap("messageBoxOk");
    screenshot("scanner-ios");
    EXPECT_TRUE(camera.isInUse());
    EXPECT_FALSE(isEnabled("btnTorch"));

    mainScreen().removeScanner();
    // Opens the scanner a second time in the same visit, now without the notice.
    mainScreen().tapLogo();
    settle();
    EXPECT_FALSE(isShown("messageBox"));
    EXPECT_TRUE(camera.isInUse());
}

TEST_F(SlowCodeDecoder, ScreenGoesOnWhileACardIsDecodedAndItsOneResultOpensTheRecord)
{
    openScanner();
    holdUpWhileTheDecoderWaits(qrCode("100001"));
    drawFor(600ms);
    // Kept for comparison: the preview has to change later, although the decoder is still busy
    // with this card.
    const QImage card = preview();
    EXPECT_FALSE(card.isNull());

    // A tap shows before the next frame: the mode button turns to faces and back to codes, which arms the scanner
    // again.
    tap("btnScanMode");
    EXPECT_EQ(textOf("scannerInstruction"), AppConfig::uiMsg("Label188"));
    tap("btnScanMode");
    EXPECT_EQ(textOf("scannerInstruction"), AppConfig::uiMsg("Label165"));

    // The teacher moves the card away, and the screen shows it at once.
    camera.holdUp(portrait());
    drawFor(600ms);
    EXPECT_NE(preview(), card);
    EXPECT_THAT(scans, IsEmpty());
    // Nothing has left the decoder yet, so the changes on the screen did not wait for it.
    EXPECT_EQ(decoding->decoded(), decodedBefore);

    // The frame in hand was taken before the scanner was armed again; the newest frame waits behind it.
    camera.holdUp(qrCode("100001"));
    // Long enough for one frame of the new card, which takes the place of the portrait as the
    // frame that waits.
    drawFor(FakeCameras::FRAME_INTERVAL);
    // Two frames are decoded from here on. The held one is older than the last arming, so its code
    // is dropped; the waiting one opens the record.
    decoding->letGo();
    settle();
    advance(1s);
    expectRecordOf("Amelia Tan");
    // Both frames show the same code, and still just one scan is handed on.
    EXPECT_THAT(scans, ElementsAre("id 100001"));
    EXPECT_THAT(device.sound->played, ElementsAre("beep"));
    // The frames that came after it were not decoded.
    EXPECT_EQ(decoding->decoded(), decodedBefore + 2);
}

// Neither a tap that leaves the scanner waiting for a code nor the newer frames cost the frame in hand its result.
TEST_F(SlowCodeDecoder, TheCodeOfTheFrameInHandOpensItsRecordOnce)
{
    openScanner();
    holdUpWhileTheDecoderWaits(qrCode("100002"));
    drawFor(600ms);
    const QImage card = preview();
    // A single tap leaves the scanner open, so the result is still wanted.
    tap("scannerPreview");
    camera.holdUp(portrait());
    drawFor(600ms);
    EXPECT_TRUE(isOpen());
    EXPECT_NE(preview(), card);
    EXPECT_THAT(scans, IsEmpty());

    // The portrait in view has no code, so 100002 can come only from the frame in hand.
    decoding->letGo();
    settle();
    advance(1s);
    expectRecordOf("Ethan Lim");
    EXPECT_THAT(scans, ElementsAre("id 100002"));
    EXPECT_THAT(device.sound->played, ElementsAre("beep"));
}

TEST_F(SlowCodeDecoder, ResultForAScannerThatHasMovedOnOpensNothing)
{
    // Three ways in which the scanner stops wanting the result of the frame in hand. The names
    // also serve as the folders of the separate starts.
    const std::pair<const char *, std::function<void()>> movesOn[] = {
        {"closed by two taps on the preview",
         [&] {
             tap("scannerPreview");
             tap("scannerPreview");
             EXPECT_FALSE(isOpen());
         }},
        {"switched to faces",
         [&] {
             tap("btnScanMode");
             EXPECT_EQ(textOf("scannerInstruction"), AppConfig::uiMsg("Label188"));
         }},
        {"armed again",
         [&] {
             // The card goes first, since the newly armed scanner may rightly read it again from a
             // new frame.
             camera.takeAway();
             mainScreen().restartCameraView();
         }},
    };
    for (const auto &[name, moveOn] : movesOn) {
        SCOPED_TRACE(name);
        restartElsewhere(name);
        openScanner();
        holdUpWhileTheDecoderWaits(qrCode("100001"));
        drawFor(300ms);
        moveOn();
        decoding->letGo();
        settle();
        // Time enough for a late result to show itself, if one were still handed on.
        advance(3s);
        EXPECT_THAT(scans, IsEmpty());
        EXPECT_NE(mainScreen().selectedState(), MainScreen::CHILD_SUMMARY);
    }
}

TEST_F(SlowCodeDecoder, LeavingTheMainScreenWithAFrameInTheDecoderEndsCleanly)
{
    openScanner();
    holdUpWhileTheDecoderWaits(qrCode("100001"));
    mainScreen().dispatch(LogoutEvent::LOGOUT);
    settle();
    // Without waiting for the decoder.
    EXPECT_TRUE(isShown("loginScreen"));
    // The login screen is up while the count is unchanged, so the logout did not wait for the
    // frame.
    EXPECT_EQ(decoding->decoded(), decodedBefore);
    decoding->letGo();
    // The worker left behind is kept until its frame is done, and only then removed.
    EXPECT_TRUE(pumpUntil([this] { return platform().retiredWorkers.size() == 0; }));
    advance(3s);
    EXPECT_EQ(decoding->decoded(), decodedBefore + 1);
    EXPECT_THAT(scans, IsEmpty());

    // And with the app closed outright, whose end waits for it.
    restartElsewhere("closed");
    openScanner();
    holdUpWhileTheDecoderWaits(qrCode("100004"));
    // stop() blocks this thread until the decoder is done, so the test could not call letGo()
    // meanwhile; the gate opens by itself after 600 ms.
    decoding->letGoIn(600ms);
    AppTest::stop();
    // The frame was finished before stop() returned, and its code was handed to nobody.
    EXPECT_EQ(decoding->decoded(), decodedBefore + 1);
    EXPECT_THAT(scans, IsEmpty());
}
