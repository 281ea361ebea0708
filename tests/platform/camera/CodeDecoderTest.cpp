#include "platform/camera/CodeDecoder.h"
#include "platform/camera/SensorFrame.h"
#include "platform/camera/ZBarReader.h"
#include "platform/camera/ZXingReader.h"
#include "support/CameraScenes.h"
#include "support/TestDevice.h"

#include <QPainter>
#include <QRandomGenerator>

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

QImage shaded(QImage scene, const QColor &shade)
{
    QPainter(&scene).fillRect(scene.rect(), shade);
    return scene;
}

QImage dim(const QImage &scene)
{
    return shaded(scene, QColor(20, 20, 20, 205));
}

/// A card with its white margin, as ImageMagick's steps spoil it.
QImage seenBadly(const QImage &card, const QString &steps)
{
    return photographed(card, "-background white -flatten -bordercolor white -border 12 " + steps);
}

/// The card's top edge is farther from the camera than its bottom edge.
constexpr auto SLANTED = R"(-distort Perspective "0,0 %[fx:w*0.03],%[fx:h*0.06]  %[fx:w],0 %[fx:w*0.97],0 )"
                         R"(0,%[fx:h] 0,%[fx:h]  %[fx:w],%[fx:h] %[fx:w],%[fx:h*0.94]")";

constexpr auto STEEPLY_SLANTED =
    R"(-distort Perspective "0,0 %[fx:w*0.15],%[fx:h*0.1]  %[fx:w],0 %[fx:w*0.8],%[fx:h*0.05] )"
    R"(0,%[fx:h] 0,%[fx:h]  %[fx:w],%[fx:h] %[fx:w],%[fx:h*0.8]")";

struct Card
{
    QString symbology, data, text;

    /// QR codes come from qrencode, the others from zint.
    QImage picture() const { return symbology == "QR" ? qrCode(data.toUtf8()) : barcode(data, symbology); }
};

} // namespace

TEST_F(CodeDecoderTest, ReadsEverySymbologyOfTheListTurnedBlurredDarkShrunkOrSlanted)
{
    const Card cards[] = {
        {"QR", "100035", "100035"},
        {"EANX", "1234567", "12345670"},
        {"EANX", "590123412345", "5901234123457"},
        {"UPCA", "03600029145", "036000291452"},
        {"UPCE", "123456", "01234565"},
        // Books in their ten-digit form, one with X for its check digit, and one that has only thirteen digits.
        {"ISBNX", "0393058670", "0393058670"},
        {"ISBNX", "080442957X", "080442957X"},
        {"ISBNX", "9791234567896", "9791234567896"},
        {"C25INTER", "100234", "100234"},
        {"DBAR_OMN", "1234567890123", "0112345678901231"},
        {"DBAR_EXP", "[10]1234", "101234"},
        {"CODABAR", "A100234B", "A100234B"},
        {"CODE39", "AB1234", "AB1234"},
        {"CODE93", "100234", "100234"},
        {"CODE128", "100234", "100234"},
        {"PDF417", "100035", "100035"},
    };
    const QString spoilings[] = {
        "", "-rotate 8", "-blur 0x1.2", "-brightness-contrast -45x-35", "-bordercolor white -border 10%", SLANTED};
    for (const Card &card : cards) {
        const QImage picture = card.picture();
        for (const QString &spoiling : spoilings)
            EXPECT_THAT(read(seenBadly(picture, spoiling + " -quality 30")), ElementsAre(card.text))
                << card.symbology.toStdString() << " " << card.data.toStdString() << ": " << spoiling.toStdString();
    }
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

TEST_F(CodeDecoderTest, ReadsABookWithoutItsPriceAndNoAddOnAlone)
{
    EXPECT_THAT(read(barcode("9780393058673+52595", "ISBNX")), ElementsAre("0393058670"));
    EXPECT_THAT(read(barcode("9791234567896+12", "ISBNX")), ElementsAre("9791234567896"));
    EXPECT_THAT(read(barcode("01", "EANX")), IsEmpty());
    EXPECT_THAT(read(barcode("52595", "EANX")), IsEmpty());
}

TEST_F(CodeDecoderTest, ReadsQrCodesThatAreTooPoorForZBarAlone)
{
    const QByteArray card = "100035";
    const QByteArray link = "https://centre.example.com/child/100035?name=ava.lee";
    const struct
    {
        const char *what;
        QByteArray data;
        QString steps;
    } photographs[] = {
        {"slanted", card, "-bordercolor white -border 40 " + QString(STEEPLY_SLANTED) + " -quality 30"},
        {"small and far", card, "-bordercolor white -border 40 -resize 25% -bordercolor white -border 120 -quality 40"},
        {"faint", link, "+level 35%,50% -quality 30"},
        {"turned and blurred", card, "-rotate 30 -blur 0x3 -quality 10"},
        {"out of focus", link, "-blur 0x3.5 -quality 30"},
        {"grainy", card, "-seed 2 -attenuate 4 +noise Gaussian -quality 30"},
        {"all at once", card,
         "-bordercolor white -border 40 -rotate 12 " + QString(STEEPLY_SLANTED)
             + " -blur 0x2 -brightness-contrast -40x-40 -resize 50% -quality 15"},
    };
    for (const auto &photograph : photographs) {
        const QImage frame = frameOf(seenBadly(qrCode(photograph.data), photograph.steps));
        EXPECT_THAT(ZBarReader().read(greyPictureOf(frame)), IsEmpty()) << photograph.what;
        EXPECT_THAT(decoder.decode(frame), ElementsAre(QString(photograph.data))) << photograph.what;
    }
}

/// Two cards held together, one above the other.
QImage together(const QImage &top, const QImage &bottom)
{
    QImage scene(std::max(top.width(), bottom.width()) + 20, top.height() + bottom.height() + 40, QImage::Format_RGB32);
    scene.fill(Qt::white);
    QPainter painter(&scene);
    painter.drawImage(10, 10, top);
    painter.drawImage(10, top.height() + 30, bottom);
    return scene;
}

// The second search runs only on a frame in which the first found nothing, so that a barcode costs no more than it
// did; a PDF417 beside a barcode waits for a frame of its own.
TEST_F(CodeDecoderTest, GivesEveryCodeThatZBarFindsAndSearchesOnlyAFrameWithoutOne)
{
    EXPECT_THAT(read(together(qrCode("100"), barcode("035"))), testing::UnorderedElementsAre("100", "035"));
    EXPECT_THAT(read(together(barcode("100", "PDF417"), barcode("035"))), ElementsAre("035"));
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
    // zint marks the first as UTF-8 and writes the second in Latin-1.
    EXPECT_THAT(read(barcode("陈美玲", "PDF417")), ElementsAre("陈美玲"));
    EXPECT_THAT(read(barcode("Zoë", "PDF417")), ElementsAre("Zoë"));
}

TEST_F(CodeDecoderTest, FindsNothingWithoutACodeAndRemembersNone)
{
    ASSERT_THAT(read(qrCode("100234")), ElementsAre("100234"));
    QImage noise(350, 270, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, QRandomGenerator::global()->generate());
    }
    QImage white(350, 270, QImage::Format_RGB32);
    white.fill(Qt::white);
    QImage black(350, 270, QImage::Format_RGB32);
    black.fill(Qt::black);

    EXPECT_THAT(read(portrait()), IsEmpty());
    EXPECT_THAT(read(seenBadly(portrait(), "-rotate 8 -blur 0x1.2 -quality 10")), IsEmpty());
    for (const QImage &frame : {noise, white, black})
        EXPECT_THAT(decoder.decode(frame), IsEmpty());
    EXPECT_THAT(decoder.decode({}), IsEmpty());
}

TEST_F(CodeDecoderTest, TakesAFrameOfAnySize)
{
    for (const QSize size :
         {QSize(1, 1), QSize(1, 270), QSize(350, 1), QSize(2, 2), QSize(20000, 1), QSize(1, 20000)}) {
        QImage frame(size, QImage::Format_RGB32);
        frame.fill(Qt::gray);
        EXPECT_THAT(decoder.decode(frame), IsEmpty()) << size.width() << "x" << size.height();
    }
    // Pictures far larger than any capture are reduced first, whatever their format.
    for (const auto format : {QImage::Format_RGB32, QImage::Format_Grayscale8, QImage::Format_RGB888}) {
        QImage large(8000, 6000, format);
        large.fill(Qt::white);
        QPainter(&large).drawImage(QRect(2000, 1000, 4000, 4000), qrCode("100035"));
        EXPECT_THAT(decoder.decode(large), ElementsAre("100035")) << format;
        const GreyPicture grey = greyPictureOf(large);
        EXPECT_EQ(QSize(grey.width, grey.height), QSize(640, 480)) << format;
    }
}

/// The card's right edge is a little farther from the camera than its left edge.
QImage turnedAway(const QImage &card)
{
    const double w = card.width(), h = card.height();
    QTransform turn;
    QTransform::quadToQuad(QPolygonF{{0, 0}, {w, 0}, {w, h}, {0, h}},
                           QPolygonF{{0, 0}, {w * 0.93, h * 0.07}, {w * 0.93, h * 0.93}, {0, h}}, turn);
    return card.transformed(turn, Qt::SmoothTransformation);
}

// A book held that way leaves its left half in ZBar's memory, which an earlier decoder joined to the right half of
// another code in the next frame: here to 9784872045062, in neither frame.
TEST_F(CodeDecoderTest, ReadsEachFrameAsIfItWereTheFirst)
{
    const QImage book = barcode("978487234888", "EANX");
    QImage rightHalf = barcode("490123604506", "EANX");
    // Up to the last bars of its left half, which zint draws 4 pixels a module with its centre guard from 272.
    QPainter(&rightHalf).fillRect(0, 0, 256, rightHalf.height(), Qt::white);
    ASSERT_THAT(CodeDecoder().decode(frameOf(rightHalf)), IsEmpty());

    ASSERT_THAT(read(turnedAway(book)), ElementsAre("4872348885"));
    EXPECT_THAT(read(rightHalf), IsEmpty());
}

// ZBar reads a QR code in GB 2312 and zxing-cpp a PDF417, and both would give its bytes as Latin-1: "ÕÅÎ°".
TEST_F(CodeDecoderTest, ReadsATextInTheCharacterSetThatItsCodeDeclares)
{
    const QStringList gb2312{"--eci=29"};
    const QImage qr = barcode("张伟", "QRCODE", gb2312);
    const QImage outOfFocus = frameOf(seenBadly(qr, "-blur 0x2 -quality 30"));
    ASSERT_THAT(ZBarReader().read(greyPictureOf(outOfFocus)), IsEmpty());
    // zxing-cpp finds these only when it is shown the part of the frame where ZBar found them.
    const QImage faint = frameOf(shaded(qr, QColor(255, 255, 255, 230)));
    const QImage dark = frameOf(shaded(qr, QColor(0, 0, 0, 200)));
    for (const QImage &frame : {faint, dark})
        ASSERT_THAT(ZXingReader().readQrCodes(greyPictureOf(frame)), IsEmpty());
    const struct
    {
        const char *what;
        QImage frame;
        QStringList texts;
    } cases[] = {
        {"QR code", frameOf(qr), {"张伟"}},
        {"QR code that only zxing-cpp reads", outOfFocus, {"张伟"}},
        {"faint QR code", faint, {"张伟"}},
        {"dark QR code", dark, {"张伟"}},
        {"PDF417", frameOf(barcode("张伟", "PDF417", gb2312)), {"张伟"}},
        {"Big5", frameOf(barcode("張偉", "QRCODE", {"--eci=28"})), {"張偉"}},
        {"ISO 8859-5, which ZBar knows", frameOf(barcode("Анна", "QRCODE", {"--eci=7"})), {"Анна"}},
        {"beside codes that declare none",
         frameOf(together(together(qr, qrCode("Zo\xEB")), barcode("100234"))),
         {"张伟", "Zoë", "100234"}},
    };
    for (const auto &code : cases)
        EXPECT_THAT(decoder.decode(code.frame), testing::UnorderedElementsAreArray(code.texts)) << code.what;
}
