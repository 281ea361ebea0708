/*
 * Follows pictures from a camera to an upright view. Scenes become sideways sensor frames and are
 * turned back, a folder's pictures play as a camera on the test clock, and a video frame's
 * rotation and mirroring are undone. The fixture keeps a platform running, whose system the first
 * test changes to get each kind of sensor.
 */
#include "platform/camera/MultimediaCameras.h"
#include "platform/camera/PictureCameras.h"
#include "platform/camera/SensorFrame.h"
#include "support/TestDevice.h"

#include <QFile>
#include <QPainter>
#include <QVideoFrame>

using testing::ElementsAre;

namespace {

const CameraMode BACK_CAMERA{.size{350, 270}};

QImage plain(Qt::GlobalColor colour)
{
    QImage picture(400, 400, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

struct CamerasTest : testing::Test
{
    TestDevice device;
    std::unique_ptr<Platform> running = device.makePlatform();
};

} // namespace

TEST_F(CamerasTest, FramesLieOnTheirSideAsOnAPhone)
{
    QImage scene = plain(Qt::blue);
    // Only one quarter is red, so a wrong turn or a mirroring would move it out of its corner.
    QPainter(&scene).fillRect(0, 0, 200, 200, Qt::red);
    const struct
    {
        OperatingSystem system;
        int index;
        // A point of the frame within the red quarter: at the lower left for Android's back
        // camera, at the upper right for its front one.
        QPoint topLeftOfScene;
    } sensors[] = {{OperatingSystem::Android, CameraMode::BACK, {100, 200}},
                   {OperatingSystem::Android, CameraMode::FRONT, {250, 70}},
                   {OperatingSystem::IOS, CameraMode::FRONT, {100, 200}}};

    for (const auto &sensor : sensors) {
        // Must be set before the calls below. They are given only the camera's index, yet the
        // front cameras of the two systems lie differently.
        running->device.system = sensor.system;
        const QImage frame = sensorFrame(scene, {sensor.index, {350, 270}}, Framing::Crop);
        EXPECT_EQ(frame.size(), QSize(350, 270));
        EXPECT_EQ(frame.pixelColor(sensor.topLeftOfScene), Qt::red);
        EXPECT_EQ(uprightPicture(frame, sensor.index).pixelColor(0, 0), Qt::red);
    }
}

TEST_F(CamerasTest, AFittedPictureKeepsItsProportions)
{
    const QImage seen = uprightPicture(sensorFrame(plain(Qt::blue), BACK_CAMERA, Framing::Fit), CameraMode::BACK);

    // Upright, the frame is 270 wide and 350 high. The square scene fills 270 by 270, which leaves
    // (350 - 270) / 2 = 40 white rows above and below: 0 to 39 and 310 to 349.
    EXPECT_EQ(seen.pixelColor(0, 39), Qt::white);
    EXPECT_EQ(seen.copy(0, 40, 270, 270), plain(Qt::blue).copy(0, 0, 270, 270));
    EXPECT_EQ(seen.pixelColor(0, 310), Qt::white);
}

TEST_F(CamerasTest, AFoldersPicturesRepeatAndTakeTurns)
{
    PictureCameras cameras(device.dataDir.path(), device.clock);
    QFile(device.dataDir.filePath("notes.txt")).open(QFile::WriteOnly);
    EXPECT_FALSE(cameras.has(CameraMode::BACK));
    // Saved after the cameras were made, so has() must notice pictures that are added later.
    plain(Qt::red).save(device.dataDir.filePath("a.png"));
    plain(Qt::blue).save(device.dataDir.filePath("b.png"));
    EXPECT_TRUE(cameras.has(CameraMode::FRONT));

    QList<QColor> seen;
    // The middle of a 350 by 270 frame, which shows the picture however the frame is turned.
    const Cameras::Viewer viewer{[&](const QImage &frame) { seen.append(frame.pixelColor(175, 135)); }};
    Subscription run = cameras.open(BACK_CAMERA, viewer);
    device.advance(2 * PictureCameras::FRAME_INTERVAL);
    EXPECT_THAT(seen, ElementsAre(Qt::red, Qt::red));
    device.advance(PictureCameras::TURN);
    EXPECT_EQ(seen.last(), Qt::blue);

    seen.clear();
    // A new run begins with the first picture again. One interval brings one frame, and after the
    // cancel a whole second brings no more.
    run = cameras.open(BACK_CAMERA, viewer);
    device.advance(PictureCameras::FRAME_INTERVAL);
    run.cancel();
    device.advance(1s);
    EXPECT_THAT(seen, ElementsAre(Qt::red));
}

TEST_F(CamerasTest, ARealCamerasSelfieMirrorIsUndone)
{
    QImage scene(40, 20, QImage::Format_ARGB32);
    scene.fill(Qt::blue);
    QPainter(&scene).fillRect(0, 0, 20, 10, Qt::red);

    for (bool isMirrored : {false, true}) {
        QVideoFrame frame(QVideoFrameFormat(scene.size(), QVideoFrameFormat::Format_BGRA8888));
        ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
        // Copied row by row, because a row of the frame may be longer than the picture's 4 * 40 =
        // 160 bytes.
        for (int y = 0; y < scene.height(); ++y)
            std::copy_n(scene.constScanLine(y), 4 * scene.width(), frame.bits(0) + y * frame.bytesPerLine(0));
        frame.unmap();
        frame.setRotationAngle(QVideoFrame::Rotation90);
        frame.setMirrored(isMirrored);

        const QImage seen = sceneOf(frame);
        ASSERT_EQ(seen.size(), QSize(20, 40));
        // Turned clockwise, the red top left quarter comes to the top right, and it must be there
        // whether or not the frame is marked as mirrored.
        EXPECT_EQ(seen.pixelColor(15, 5), Qt::red) << isMirrored;
        EXPECT_EQ(seen.pixelColor(5, 5), Qt::blue) << isMirrored;
    }
}

TEST_F(CamerasTest, ARealCameraThatIsNotThereReportsAnError)
{
    MultimediaCameras cameras;
    EXPECT_FALSE(cameras.has(7));

    // Declared on its own so that the error callback can cancel it; an inactive run then proves
    // that the error came.
    Subscription run;
    run = cameras.open({7, {350, 270}}, {.onError = [&] { run.cancel(); }});
    EXPECT_TRUE(pumpUntil([&] { return !run.isActive(); }));
}
