// What the open scanner spends on one camera frame in which there is nothing to find, up to the finished preview.

#include "bench/support/Report.h"
#include "bench/support/Timing.h"
#include "platform/camera/SensorFrame.h"
#include "platform/camera/ZBarReader.h"
#include "platform/camera/ZXingReader.h"
#include "support/CameraScenes.h"
#include "support/app/AppTest.h"

#include <QGuiApplication>
#include <QQuickItem>

#include <opencv2/objdetect.hpp>

namespace {

constexpr int RUNS = 50;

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

class ScanningApp final : public AppTest
{
public:
    ScanningApp()
    {
        device.realCameras = m_cameras;
        startLoggedIn();
        tap("btnCamera");
    }

    double handlingMs(const QImage &frame)
    {
        const QList<QQuickItem *> preview = find("scannerPreview")->childItems();
        const auto handle = [&] {
            m_cameras->viewer.onFrame(frame.copy());
            for (QQuickItem *item : preview)
                item->ensurePolished();
        };
        return fastestMs(handle, {}, RUNS);
    }

private:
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
    ZBarReader zbar;
    return fastestMs([&] { zbar.read(grey); }, {}, RUNS);
}

double bareZXingMs(const QImage &frame)
{
    const GreyPicture grey = greyPictureOf(frame);
    const ZXingReader zxing;
    return fastestMs([&] { zxing.read(grey); }, {}, RUNS);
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
    const QGuiApplication application(argc, argv);
    ScanningApp app;
    Report report("Camera");
    // A photograph keeps both searches busy, and upside down it shows no face.
    const QImage frame = sensorFrame(turnedClockwise(portrait(), 180), {.size{350, 270}}, Framing::Crop);

    // ZBar finds nothing in it, so zxing-cpp searches it too.
    const double zbarMs = bareZBarMs(frame);
    report.note("bare ZBar call", zbarMs, "ms");
    const double zxingMs = bareZXingMs(frame);
    report.note("bare zxing-cpp call", zxingMs, "ms");
    report.atMost("one frame in code mode", app.handlingMs(frame), zbarMs + zxingMs + 1, "ms");

    app.tap("btnScanMode");
    const double openCvMs = bareOpenCvMs(frame);
    report.note("bare OpenCV call", openCvMs, "ms");
    report.atMost("one frame in face mode", app.handlingMs(frame), 2 * openCvMs + 2, "ms");

    // After a hit the frames are no longer searched, and the figure would be of nothing.
    app.settle();
    report.atMost("face searches sent", app.server.requests("searchfacebase64").size(), 0, "");
    return report.exitCode();
}
