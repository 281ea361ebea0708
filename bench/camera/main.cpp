// What the open scanner spends on one camera frame in which there is nothing to find, up to the finished preview and
// the decoder's answer; how long a frame holds the application thread while the decoders are slow; and how soon a card
// in view leads to its record.

#include "bench/support/Fastest.h"
#include "bench/support/Report.h"
#include "bench/support/Timing.h"
#include "framework/Defer.h"
#include "platform/camera/CodeDecoder.h"
#include "platform/camera/FrameDecoder.h"
#include "platform/camera/SensorFrame.h"
#include "platform/camera/ZBarReader.h"
#include "platform/camera/ZXingReader.h"
#include "support/CameraScenes.h"
#include "support/app/AppTest.h"
#include "views/screens/MainScreen.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>
#include <QtTest/qtestkeyboard.h>

#include <opencv2/objdetect.hpp>

#include <mutex>

namespace {

constexpr int RUNS = 50;
constexpr int CARD_RUNS = 9;
/// Frames of the room before the card comes into view.
constexpr int ROOM_FRAMES = 6;
constexpr double FRAME_MS = 1000.0 / 60;
constexpr double HOLD_LIMIT_MS = 1;
constexpr int HOLD_ROUNDS = 12;
constexpr auto HOLD_ROUND = 250ms;

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

/// Times the queued calls that the application thread takes, such as the decoder's answers.
class TimedApplication final : public QGuiApplication
{
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::MetaCall || QThread::currentThread() != thread())
            return QGuiApplication::notify(receiver, event);
        QElapsedTimer timer;
        timer.start();
        const bool isHandled = QGuiApplication::notify(receiver, event);
        longestCallMs = std::max(longestCallMs, elapsedMs(timer));
        return isHandled;
    }

    /// Since it was last set to 0.
    double longestCallMs = 0;
};

/// Delivers a frame only when told to.
struct HandFedCameras final : Cameras
{
    bool has(int) const override { return true; }

    Subscription open(const CameraMode &, Viewer opener) override
    {
        viewer = std::move(opener);
        return Subscription::endingWith([this] { viewer = {}; });
    }

    Viewer viewer;
};

/// What the app's decoders spent, on the thread that runs them.
class DecoderTimes
{
public:
    void add(double ms)
    {
        const std::scoped_lock lock(m_mutex);
        m_fastestMs = std::min(m_fastestMs, ms);
        ++m_count;
    }

    /// Of the frames decoded since the last call; 0 without any.
    std::pair<double, int> take()
    {
        const std::scoped_lock lock(m_mutex);
        const std::pair<double, int> times{m_count > 0 ? m_fastestMs : 0, m_count};
        m_fastestMs = std::numeric_limits<double>::infinity();
        m_count = 0;
        return times;
    }

private:
    std::mutex m_mutex;
    double m_fastestMs = std::numeric_limits<double>::infinity();
    int m_count = 0;
};

/// The app's own decoders, timed.
class TimedDecoder final : public FrameDecoder
{
public:
    explicit TimedDecoder(std::shared_ptr<DecoderTimes> times) : m_times(std::move(times)) {}

    QStringList decode(const QImage &frame) override
    {
        QElapsedTimer timer;
        timer.start();
        QStringList texts = m_decoder->decode(frame);
        m_times->add(elapsedMs(timer));
        return texts;
    }

    Callbacks<const QString &> &scanned() override { return m_decoder->scanned(); }

private:
    const std::unique_ptr<FrameDecoder> m_decoder = makeCodeDecoder();
    const std::shared_ptr<DecoderTimes> m_times;
};

class ScanningApp final : public AppTest
{
public:
    ScanningApp()
    {
        device.realCameras = m_cameras;
        device.codeDecoders = [times = decoderTimes] { return std::make_unique<TimedDecoder>(times); };
        startLoggedIn();
        tap("btnCamera");
    }

    /// Up to the preview, and in code mode also the decoding, which is on another thread's time.
    double handlingMs(const QImage &frame)
    {
        const QList<QQuickItem *> items = preview();
        const auto awaitAnswer = [] {
            if (!pumpUntil([] { return !PendingWork::exists(); }))
                qFatal("The decoder never answered.");
        };
        awaitAnswer();
        decoderTimes->take();
        const double ms = fastestMs([&] { show(frame, items); }, awaitAnswer, RUNS);
        awaitAnswer();
        const double decodingMs = decoderTimes->take().first;
        return ms + decodingMs;
    }

    /// The longest time that the application thread spent at a stretch on a frame, at the camera's rate, or on a
    /// queued call such as the decoder's answer in between: the time on the clock, so that a wait counts too. Other
    /// programs only ever add time, so this is the least of several rounds' longest.
    double longestHoldMs(const QImage &frame, TimedApplication &application)
    {
        const QList<QQuickItem *> items = preview();
        decoderTimes->take();
        Fastest fastest;
        for (int round = 0; round < HOLD_ROUNDS; ++round) {
            double longestMs = 0;
            QTimer camera;
            camera.setTimerType(Qt::PreciseTimer);
            camera.callOnTimeout([&] {
                QElapsedTimer timer;
                timer.start();
                show(frame, items);
                longestMs = std::max(longestMs, elapsedMs(timer));
            });
            application.longestCallMs = 0;
            camera.start(std::chrono::milliseconds(int(FRAME_MS)));
            const QDeadlineTimer end(HOLD_ROUND);
            if (!pumpUntil([&] { return end.hasExpired(); }))
                qFatal("The frames never ended.");
            camera.stop();
            fastest.add(std::max(longestMs, application.longestCallMs));
        }
        settle();
        return fastest.ms;
    }

    /// From the first frame with the card to the first frame drawn with the child's record, the card held up at the
    /// camera's rate. Before it the camera shows the room, and the card's first frame comes just after one of the room
    /// went to the decoder: so it waits behind a whole frame in hand, as it may at the door.
    double cardToRecordMs(const QImage &card, const QImage &room)
    {
        openScanner();
        QTimer camera;
        camera.setTimerType(Qt::PreciseTimer);
        QElapsedTimer sinceCard;
        int framesOfTheRoom = 0;
        // The record closes the scanner, and with it the camera.
        camera.callOnTimeout([&] {
            if (!m_cameras->viewer.onFrame)
                return;
            if (framesOfTheRoom < ROOM_FRAMES) {
                ++framesOfTheRoom;
                m_cameras->viewer.onFrame(room.copy());
            }
            if (framesOfTheRoom == ROOM_FRAMES && !sinceCard.isValid())
                sinceCard.start();
            if (sinceCard.isValid())
                m_cameras->viewer.onFrame(card.copy());
        });
        camera.start(std::chrono::milliseconds(int(FRAME_MS)));
        if (!pumpUntil([&] { return sinceCard.isValid(); }))
            qFatal("The card never came.");
        const double ms = msUntilDrawn(sinceCard);
        camera.stop();
        pressBack();
        return ms;
    }

    /// How long one frame of the screen lasts while the camera's frames come in, at the least the camera's own.
    double drawnFrameMs(const QImage &frame)
    {
        openScanner();
        const QList<QQuickItem *> items = preview();
        int swaps = 0;
        const QObject watcher;
        QObject::connect(&window(), &QQuickWindow::frameSwapped, &watcher, [&] { ++swaps; });
        QTimer camera;
        camera.setTimerType(Qt::PreciseTimer);
        camera.callOnTimeout([&] { show(frame, items); });
        camera.start(std::chrono::milliseconds(int(FRAME_MS)));
        QElapsedTimer sinceStart;
        sinceStart.start();
        if (!pumpUntil([&] { return sinceStart.hasExpired(1000); }))
            qFatal("The frames never ended.");
        camera.stop();
        const double ms = std::max(FRAME_MS, elapsedMs(sinceStart) / std::max(1, swaps));
        settle();
        return ms;
    }

    /// The same road for a card reader's sixth digit.
    double typedCardToRecordMs(const QString &card)
    {
        if (isShown("scannerOverlay"))
            tap("btnCamera");
        type(card.chopped(1));
        QElapsedTimer sinceLastDigit;
        sinceLastDigit.start();
        QTest::keyClick(&window(), card.back().toLatin1());
        const double ms = msUntilDrawn(sinceLastDigit);
        pressBack();
        return ms;
    }

    const std::shared_ptr<DecoderTimes> decoderTimes = std::make_shared<DecoderTimes>();

    void openScanner()
    {
        if (!isShown("scannerOverlay"))
            tap("btnCamera");
    }

private:
    void show(const QImage &frame, const QList<QQuickItem *> &preview)
    {
        m_cameras->viewer.onFrame(frame.copy());
        for (QQuickItem *item : preview)
            item->ensurePolished();
    }

    QList<QQuickItem *> preview() { return find("scannerPreview")->childItems(); }

    double msUntilDrawn(const QElapsedTimer &since)
    {
        bool isDrawn = false;
        const QObject watcher;
        QObject::connect(&window(), &QQuickWindow::frameSwapped, &watcher,
                         [&] { isDrawn = isDrawn || mainScreen().selectedState() == MainScreen::CHILD_SUMMARY; });
        window().update();
        if (!pumpUntil([&] { return isDrawn; }))
            qFatal("The record was never drawn.");
        const double ms = elapsedMs(since);
        settle();
        return ms;
    }

    void TestBody() override {}

    const std::shared_ptr<HandFedCameras> m_cameras = std::make_shared<HandFedCameras>();
};

cv::Mat greyPixels(const QImage &picture)
{
    QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    return cv::Mat(grey.height(), grey.width(), CV_8UC1, grey.bits(), grey.bytesPerLine()).clone();
}

/// Each library on the frame already in grey, configured as the app configures it.
double bareZBarMs(const QImage &frame)
{
    const GreyPicture grey = greyPictureOf(frame);
    const ZBarReader zbar;
    return fastestMs([&] { zbar.read(grey); }, {}, RUNS);
}

/// What ZBar's reading of a frame spends on a scanner of its own, made for that frame and configured.
double zbarCleanStartMs()
{
    const GreyPicture dot{QByteArray(1, '\xff'), 1, 1};
    const ZBarReader zbar;
    return fastestMs([&] { zbar.read(dot); }, {}, RUNS);
}

double bareZXingMs(const QImage &frame)
{
    const GreyPicture grey = greyPictureOf(frame);
    const ZXingReader zxing;
    return fastestMs([&] { zxing.read(grey); }, {}, RUNS);
}

double bareDecodingMs(const QImage &frame)
{
    CodeDecoder decoder;
    return fastestMs([&] { decoder.decode(frame); }, {}, CARD_RUNS);
}

/// A page of PDF417 that is too blurred to read, which zxing-cpp searches long, and in vain.
QImage slowFrame()
{
    const QImage page = barcode(QString("Sorvell ").repeated(75), "PDF417");
    return photographed(page, "-blur 0x2 -resize 350x270!");
}

/// On the quarter-size picture, as the app searches it.
double bareOpenCvMs(const QImage &frame)
{
    const cv::Mat grey = greyPixels(
        uprightPicture(frame, CameraMode::BACK).scaled(67, 87, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    cv::setNumThreads(0);
    cv::CascadeClassifier cascade(platform().folders.application.toStdString()
                                  + "/cascades/haarcascade_frontalface_alt.xml");
    std::vector<cv::Rect> faces;
    return fastestMs([&] { cascade.detectMultiScale(grey, faces, 1.2, 2, 0, {30, 30}); }, {}, RUNS);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication application(argc, argv);
    ScanningApp app;
    Report report("Camera");
    // A photograph keeps both searches busy, and upside down it shows no face.
    const QImage frame = sensorFrame(turnedClockwise(portrait(), 180), {.size{350, 270}}, Framing::Crop);

    // ZBar finds nothing in it, so zxing-cpp searches it too.
    const double zbarMs = bareZBarMs(frame);
    report.note("bare ZBar call", zbarMs, "ms");
    report.note("of which its clean start", zbarCleanStartMs(), "ms");
    const double zxingMs = bareZXingMs(frame);
    report.note("bare zxing-cpp call", zxingMs, "ms");
    report.atMost("one frame in code mode", app.handlingMs(frame), zbarMs + zxingMs + 1, "ms");

    const QImage slow = slowFrame();
    report.note("bare decoding of a slow frame", bareDecodingMs(slow), "ms");
    report.atMost("longest hold of the application thread by a code frame", app.longestHoldMs(slow, application),
                  HOLD_LIMIT_MS, "ms");
    report.note("  slow frames decoded meanwhile", app.decoderTimes->take().second, "");

    const QImage card = sensorFrame(qrCode("100001"), {.size{350, 270}}, Framing::Fit);
    const double cardDecodingMs = bareDecodingMs(card);
    report.note("bare decoding of a card", cardDecodingMs, "ms");
    Fastest typed;
    Fastest shown;
    for (int run = 0; run < CARD_RUNS; ++run) {
        typed.add(app.typedCardToRecordMs("100001"));
        shown.add(app.cardToRecordMs(card, frame));
    }
    report.note("sixth digit to the drawn record", typed.ms, "ms");
    const double frameMs = app.drawnFrameMs(frame);
    report.note("one frame of the screen", frameMs, "ms");
    // Beside the same road for a card reader, a frame that was decoded on the spot, and one frame more.
    report.atMost("card in view to its drawn record", shown.ms, typed.ms + cardDecodingMs + frameMs, "ms");

    app.openScanner();
    app.tap("btnScanMode");
    const double openCvMs = bareOpenCvMs(frame);
    report.note("bare OpenCV call", openCvMs, "ms");
    report.atMost("one frame in face mode", app.handlingMs(frame), 2 * openCvMs + 2, "ms");

    // After a hit the frames are no longer searched, and the figure would be of nothing.
    app.settle();
    report.atMost("face searches sent", app.server.requests("searchfacebase64").size(), 0, "");
    return report.exitCode();
}
