/*
 * Draws barcodes, portraits and noise, spoils them by chance and gives them to the decoder, in one
 * test directly and in the other through its thread. The fixture fills its list of scenes once per
 * test, and frame() then makes a new picture from a copy of one of them at each call, so the list
 * stays as it was built. The scenes and the spoiling draw on the same dice, so an added or moved
 * draw changes the frames after it.
 */
#include "framework/Defer.h"
#include "platform/camera/CodeDecoder.h"
#include "platform/camera/DecoderThread.h"
#include "platform/camera/SensorFrame.h"
#include "soak/Dice.h"
#include "support/CameraScenes.h"
#include "support/TestDevice.h"

#include <QPainter>

namespace {

/// Frames of every kind that a camera held at a door may deliver, turned, cut off, shrunk, darkened and spoilt.
class CameraFrames : public testing::Test
{
protected:
    // Order matters in the body: the photographs come last because they pick from the scenes
    // gathered so far. As each is appended at once, a later one may photograph an earlier
    // photograph.
    CameraFrames()
    {
        // Every linear symbology that the app reads, a lone add-on, and codes that it does not read.
        const std::pair<const char *, const char *> codes[] = {
            {"EANX", "1234567"},
            {"EANX", "590123412345"},
            {"UPCA", "03600029145"},
            {"UPCE", "123456"},
            {"ISBNX", "9780393058673+52595"},
            {"C25INTER", "100234"},
            {"DBAR_OMN", "1234567890123"},
            {"DBAR_EXP", "[10]1234"},
            {"CODABAR", "A100234B"},
            {"CODE39", "AB1234"},
            {"CODE93", "100234"},
            {"CODE128", "ethan.lim"},
            {"EANX", "01"},
            {"CODE11", "12345"},
            {"DATAMATRIX", "100234"},
        };
        for (const auto &[symbology, data] : codes)
            m_scenes.append(barcode(data, symbology));
        // Two-dimensional codes, two of them in a character set that they declare, and pictures without a code.
        m_scenes += {qrCode("100035"),
                     barcode("100035", "PDF417"),
                     barcode("张伟", "QRCODE", {"--eci=29"}),
                     barcode("陳美玲", "PDF417", {"--eci=28"}),
                     portrait(),
                     noise(),
                     noise()};
        // As a camera sees them from an angle, which ImageMagick draws too slowly for every frame.
        for (int i = 0; i < 12; ++i)
            m_scenes.append(photographed(dice.pick(m_scenes), spoiling()));
    }

    QImage frame()
    {
        QImage scene = dice.pick(m_scenes);
        // The four kinds of damage are drawn independently and add up, so about one frame in four
        // (2/3 * 2/3 * 3/4 * 3/4) meets none of them.
        if (dice.oneIn(3))
            scene = cutOff(scene);
        if (dice.oneIn(3))
            scene = turned(scene);
        if (dice.oneIn(4))
            scene = tiny(scene);
        if (dice.oneIn(4))
            scene = shaded(scene);
        const QSize size = dice.oneIn(10) ? QSize(dice.between(1, 900), dice.between(1, 900)) : QSize(350, 270);
        return sensorFrame(scene, {.size = size}, dice.oneIn(2) ? Framing::Crop : Framing::Fit);
    }

    // The platform is made from the device, so the device must be declared first, which also lets
    // it outlive the platform.
    TestDevice device;
    std::unique_ptr<Platform> running = device.makePlatform();
    Dice dice;

private:
    QImage noise()
    {
        QImage picture(dice.between(50, 400), dice.between(50, 400), QImage::Format_RGB32);
        // One draw seeds a generator for the whole picture, so the number of pixels does not shift
        // the later draws from the dice.
        QRandomGenerator random = dice.fork();
        for (int y = 0; y < picture.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
            std::generate(row, row + picture.width(), [&] { return QRgb(random.generate()); });
        }
        return picture;
    }

    QString spoiling()
    {
        const int far = dice.between(0, 30);
        const int steep = dice.between(0, 30);
        // The two digits of padding matter, as the numbers follow "0.": 5 becomes "05" and moves
        // the corner by 0.05 of the width, where a bare "5" would move it by half.
        return QString(R"(-background white -rotate %1 -distort Perspective "0,0 %[fx:w*0.%2],%[fx:h*0.%3] )"
                       R"(%[fx:w],0 %[fx:w],0  0,%[fx:h] 0,%[fx:h]  %[fx:w],%[fx:h] %[fx:w*0.9],%[fx:h*0.9]" )"
                       "-blur 0x%4 -quality %5")
            .arg(dice.between(-20, 20))
            .arg(far, 2, 10, QChar('0'))
            .arg(steep, 2, 10, QChar('0'))
            .arg(dice.between(0, 3))
            .arg(dice.between(5, 60));
    }

    QImage cutOff(const QImage &scene)
    {
        // The corner lies inside the scene, so at least one pixel is left to copy: at a width of
        // 100 and a left of 99, the cut is 1 wide.
        const int left = dice.between(0, scene.width() - 1);
        const int top = dice.between(0, scene.height() - 1);
        return scene.copy(left, top, dice.between(1, scene.width() - left), dice.between(1, scene.height() - top));
    }

    QImage turned(const QImage &scene)
    {
        const auto smoothness = dice.oneIn(2) ? Qt::SmoothTransformation : Qt::FastTransformation;
        return scene.transformed(QTransform().rotate(dice.between(0, 359)), smoothness);
    }

    QImage tiny(const QImage &scene)
    {
        // The division rounds down, so a scene 40 wide at 2 percent would come to 0 without the
        // lower bound of 1.
        return scene.scaledToWidth(std::max(1, scene.width() * dice.between(2, 30) / 100), Qt::SmoothTransformation);
    }

    QImage shaded(QImage scene)
    {
        scene = scene.convertToFormat(QImage::Format_RGB32);
        // A black shade of 255 hides the scene wholly, while the white one of 230 leaves about a
        // tenth of its contrast.
        const QColor shade = dice.oneIn(2) ? QColor(0, 0, 0, dice.between(100, 255)) : QColor(255, 255, 255, 230);
        QPainter(&scene).fillRect(scene.rect(), shade);
        return scene;
    }

    QList<QImage> m_scenes;
};

} // namespace

TEST_F(CameraFrames, OfEveryKindGoThroughTheDecoderWithoutEndingTheProgram)
{
    CodeDecoder decoder;
    const int frames = dice.scaled(3000);
    int framesRead = 0;
    for (int i = 0; i < frames; ++i)
        framesRead += decoder.decode(frame()).isEmpty() ? 0 : 1;
    // Codes were in reach, so the run did not only show frames in which both libraries give up at once.
    EXPECT_GT(framesRead, frames / 10);
}

// Frames may go unanswered when newer ones overtake them. An answer must therefore have a higher
// number than the one before it, which rules out both a wrong order and a second answer.
TEST_F(CameraFrames, OnTheDecodersThreadAnswerInOrderOnceEachAndTheNewestAlways)
{
    RetiredWorkers retired;
    DecoderThread decoding(makeCodeDecoder(), retired);
    const int frames = dice.scaled(300);
    int cancelledBefore = 0;
    int lastAnswered = -1;
    std::vector<int> answers(frames, 0);
    for (int i = 0; i < frames; ++i) {
        decoding.decode(frame(), [&, i](const QStringList &) {
            ++answers[i];
            EXPECT_GE(i, cancelledBefore);
            EXPECT_GT(i, lastAnswered);
            lastAnswered = i;
        });
        if (dice.oneIn(20)) {
            decoding.cancel();
            // After a cancel behind frame 40 this is 41, so a late answer to frame 40 or an
            // earlier one fails the check in the callback.
            cancelledBefore = i + 1;
        }
        // Otherwise the camera's next frame comes while this one is decoded, or waits.
        if (dice.oneIn(3)) {
            ASSERT_TRUE(pumpUntil([] { return !PendingWork::exists(); }));
        }
    }
    ASSERT_TRUE(pumpUntil([] { return !PendingWork::exists(); }));

    EXPECT_THAT(answers, testing::Each(testing::Le(1)));
    // When the last frame was itself cancelled, it owes no answer.
    if (cancelledBefore < frames) {
        EXPECT_EQ(answers.back(), 1);
    }
}
