#include "platform/camera/CodeDecoder.h"
#include "platform/camera/SensorFrame.h"
#include "support/CameraScenes.h"
#include "support/TestDevice.h"

#include <QPainter>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct CodeDecoderTest : testing::Test
{
    static QImage frameOf(const QImage &scene) { return sensorFrame(scene, {.size{350, 270}}, Framing::Fit); }
    QStringList read(const QImage &scene) { return decoder.decode(frameOf(scene)); }

    TestDevice device;
    std::unique_ptr<Platform> running = device.makePlatform();
    CodeDecoder decoder;
};

QImage tilted(const QImage &scene)
{
    return scene.transformed(QTransform().rotate(15), Qt::SmoothTransformation);
}

QImage blurred(const QImage &scene)
{
    return scene.scaledToWidth(180, Qt::SmoothTransformation);
}

QImage dim(QImage scene)
{
    QPainter(&scene).fillRect(scene.rect(), QColor(20, 20, 20, 205));
    return scene;
}

} // namespace

TEST_F(CodeDecoderTest, ReadsTheBarcodesThatCardsCarry)
{
    const struct
    {
        QString symbology, data, text;
    } cards[] = {
        {"EANX", "1234567", "12345670"},         {"EANX", "590123412345", "5901234123457"},
        {"UPCA", "03600029145", "036000291452"}, {"UPCE", "123456", "01234565"},
        {"C25INTER", "100234", "100234"},        {"DBAR_OMN", "1234567890123", "0112345678901231"},
        {"DBAR_EXP", "[10]1234", "101234"},      {"CODABAR", "A100234B", "A100234B"},
        {"CODE39", "AB1234", "AB1234"},          {"CODE93", "100234", "100234"},
    };
    for (const auto &card : cards)
        EXPECT_THAT(read(barcode(card.data, card.symbology)), ElementsAre(card.text)) << card.symbology.toStdString();
}

TEST_F(CodeDecoderTest, ReadsACardThatIsTurnedBlurredOrDim)
{
    for (const QImage &card : {qrCode("100234"), barcode("100234")}) {
        EXPECT_THAT(read(turnedClockwise(card, 90)), ElementsAre("100234"));
        EXPECT_THAT(read(turnedClockwise(card, 180)), ElementsAre("100234"));
        EXPECT_THAT(read(tilted(card)), ElementsAre("100234"));
        EXPECT_THAT(read(blurred(card)), ElementsAre("100234"));
        EXPECT_THAT(decoder.decode(dim(frameOf(card))), ElementsAre("100234"));
    }
}

TEST_F(CodeDecoderTest, KeepsEveryByteOfACode)
{
    for (const QString &text : {QString("陈美玲"), QString("Zoë"),
                                QString::fromLatin1("12\0"
                                                    "34",
                                                    5),
                                QString(200, 'x')})
        EXPECT_THAT(read(qrCode(text.toUtf8())), ElementsAre(text));
    EXPECT_THAT(read(qrCode("Zo\xEB")), ElementsAre("Zoë"));
}

TEST_F(CodeDecoderTest, FindsNothingWithoutACodeAndRemembersNone)
{
    ASSERT_THAT(read(qrCode("100234")), ElementsAre("100234"));
    EXPECT_THAT(read(portrait()), IsEmpty());
    EXPECT_THAT(decoder.decode({}), IsEmpty());
}
