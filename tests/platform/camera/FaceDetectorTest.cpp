/*
 * Shows the detector small pictures: it finds the one face of a portrait, but none on a QR code,
 * none when made with 60 in place of 30, and none without its cascade.
 */
#include "platform/camera/FaceDetector.h"
#include "support/CameraScenes.h"
#include "support/TestDevice.h"

using testing::IsEmpty;

namespace {

QImage quarterPreview(const QImage &scene)
{
    return scene.scaled(67, 87, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

TEST(FaceDetectorTest, FindsAFaceInAPhotographAndNoneOnACard)
{
    const TestDevice device;
    const auto running = device.makePlatform();
    FaceDetector detector(30);

    const QList<QRect> faces = detector.detect(quarterPreview(portrait()));
    ASSERT_EQ(faces.size(), 1);
    // About the middle of the 67 by 87 picture.
    EXPECT_TRUE(faces.first().contains(33, 43));
    EXPECT_THAT(detector.detect(quarterPreview(qrCode("100234"))), IsEmpty());
    EXPECT_THAT(FaceDetector(60).detect(quarterPreview(portrait())), IsEmpty());
}

TEST(FaceDetectorTest, FindsNothingWhenItsCascadeIsMissing)
{
    TestDevice device;
    // Changed before the platform is made from this device, so that the detector looks for its
    // cascade in a folder without one.
    device.folders.application = device.dataDir.path();
    const auto running = device.makePlatform();

    EXPECT_THAT(FaceDetector(30).detect(quarterPreview(portrait())), IsEmpty());
}
