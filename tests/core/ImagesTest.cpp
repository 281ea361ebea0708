/*
 * Checks the decoding of pictures from raw bytes and the operations on decoded ones: fitting into
 * a box, turning by an orientation code, reading that code from EXIF data, and drawing skins and a
 * selection band. The inputs are made in memory: plain pictures with a marked corner show where a
 * turn moves it, and noise gives encoded files that can be cut or altered. Expected sizes and
 * single pixels are compared, so rounding and edges matter.
 */
#include "core/ImageCodec.h"
#include "core/ImageManager.h"
#include "support/FoundationTest.h"

#include <QPainter>
#include <QRandomGenerator>

namespace {

class ImagesTest : public FoundationTest
{
protected:
    /// Red, with a blue top-left quarter that shows how it was turned.
    static QImage marked(int width, int height)
    {
        QImage picture = plainPicture(width, height);
        // The painter is a temporary that ends with this statement, so nothing is still painting
        // on the picture when it is returned.
        QPainter(&picture).fillRect(0, 0, width / 2, height / 2, Qt::blue);
        return picture;
    }

    // Noise hardly compresses, so a cut file really lacks pixels. The fixed seed gives the same 64
    // by 64 values on each run.
    static QByteArray noisy(const char *format)
    {
        QImage picture(64, 64, QImage::Format_RGB32);
        QRandomGenerator(1).fillRange(reinterpret_cast<quint32 *>(picture.bits()), picture.sizeInBytes() / 4);
        return encoded(picture, format);
    }

    // Puts an EXIF segment right behind the two bytes that open a JPEG. The segment's length
    // counts its own two bytes, and the upper one is fixed at zero, so the content may have at
    // most 253 bytes. The explicit 6 keeps the two zeros that belong to the "Exif" mark.
    static QByteArray withExif(const QByteArray &jpeg, const QByteArray &blockInHex)
    {
        const QByteArray content = QByteArray("Exif\0\0", 6) + QByteArray::fromHex(blockInHex);
        return QByteArray(jpeg).insert(2, QByteArray::fromHex("ffe100") + char(content.size() + 2) + content);
    }
};

TEST_F(ImagesTest, OnlyAWholePictureIsDecoded)
{
    const QByteArray gif = QByteArray::fromHex("474946383961 02000200 800000 ff0000 0000ff 2c 00000000 02000200 00"
                                               "02 03 441005 00 3b");
    // A camera's EXIF block holds a thumbnail, whose end is not the photo's.
    for (const QByteArray &whole : {noisy("PNG"), noisy("JPEG"), withExif(noisy("JPEG"), "ffd8 ffda ffd9"), gif}) {
        SCOPED_TRACE(whole.left(4).toHex().constData());
        EXPECT_FALSE(ImageCodec::decode(whole).isNull());
        // Bytes after the end of the picture do no harm; only missing ones do.
        EXPECT_FALSE(ImageCodec::decode(whole + "extra").isNull());
        // At nine tenths the header and most rows are there, and a lenient decoder could return a
        // partly filled picture.
        for (const qsizetype length : {qsizetype(0), qsizetype(3), whole.size() / 2, whole.size() * 9 / 10})
            EXPECT_TRUE(ImageCodec::decode(whole.left(length)).isNull()) << length;
    }
}

TEST_F(ImagesTest, APictureThatClaimsAnAbsurdSizeIsRefused)
{
    QByteArray jpeg = noisy("JPEG");
    // Five bytes after the start of the frame marker, behind marker, length and precision, stand
    // height and width with two bytes each. 0x7530 is 30000, so the file claims 900 million
    // pixels.
    jpeg.replace(jpeg.indexOf("\xFF\xC0") + 5, 4, QByteArray::fromHex("7530 7530"));

    EXPECT_TRUE(ImageCodec::decode(jpeg).isNull());
}

TEST_F(ImagesTest, ResizingFitsTheBoxAndDropsFractions)
{
    // The longer side becomes 800 even if that enlarges the picture. 10 * 800 / 801 is 9.98 and
    // gives 9, but a width of 0.4 is kept at 1 so that the picture does not vanish.
    const std::pair<QSize, QSize> cases[] = {
        {{1000, 500}, {800, 400}}, {{100, 50}, {800, 400}}, {{801, 10}, {800, 9}}, {{1, 2000}, {1, 800}}};
    for (const auto &[from, to] : cases)
        EXPECT_EQ(ImageManager::resizeBitmap(plainPicture(from.width(), from.height()), 800, 800).size(), to);
}

TEST_F(ImagesTest, APhotoIsTurnedByItsCodeAndReducedOnlyAbove640)
{
    // The point is where the blue top-left corner must end up: code 3 is a half turn, 6 a quarter
    // turn clockwise and 8 one anticlockwise. 1280 by 960 is halved to fit 640, and quarter turns
    // swap the sides.
    const std::tuple<QString, QSize, QPoint> cases[] = {{"1", {640, 480}, {0, 0}},
                                                        {"3", {640, 480}, {639, 479}},
                                                        {"6", {480, 640}, {479, 0}},
                                                        {"8", {480, 640}, {0, 639}}};
    for (const auto &[code, size, mark] : cases) {
        const QImage turned = ImageManager::checkBitmapOrientation(marked(1280, 960), code, true, 640, 640);
        EXPECT_EQ(turned.size(), size);
        EXPECT_EQ(turned.pixelColor(mark), Qt::blue) << qPrintable(code);
    }
    // A picture within the limits is turned but, unlike with resizeBitmap, not enlarged.
    EXPECT_EQ(ImageManager::checkBitmapOrientation(marked(64, 48), "6", true, 640, 640).size(), QSize(48, 64));
}

TEST_F(ImagesTest, TheExifOrientationIsReadInEitherByteOrder)
{
    const QByteArray jpeg = noisy("JPEG");
    // Without an EXIF block the code is 9, and with a block that yields no orientation it is 0.
    // Neither turns the picture.
    const std::tuple<QByteArray, int, int> cases[] = {
        {withExif(jpeg, "49492a00 08000000 0100 1201 0300 01000000 06000000"), 6, 90},
        {withExif(jpeg, "4d4d002a 00000008 0002 0100 0004 00000001 00000040 0112 0003 00000001 00080000"), 8, -90},
        {withExif(jpeg, "4d4d002a 00000008 0001 0100 0004 00000001 00000040"), 0, 0},
        {withExif(jpeg, "4d4d002a fffffff0"), 0, 0},
        {withExif(jpeg, "4d4d002a 00000008 ffff 0112"), 0, 0},
        {jpeg, 9, 0},
        {"", 9, 0},
    };
    for (const auto &[bytes, tag, angle] : cases) {
        const auto found = ImageManager::getImageOrientation(bytes);
        EXPECT_EQ(found.orientation, tag);
        EXPECT_EQ(ImageManager::getEyeOrientedAngle(found.blocks), angle);
    }

    const QImage upright = ImageManager::getEyeOrientedBitmap(marked(8, 4), {{{ExifBlocks::ORIENTATION, 6}}});
    EXPECT_EQ(upright.size(), QSize(4, 8));
    EXPECT_EQ(upright.pixelColor(3, 0), Qt::blue);
}

TEST_F(ImagesTest, ASkinWithoutAFillIsOnlyAnOutline)
{
    const QImage outline = ImageManager::coloredBackgroundSkin(20, 10, 0, 0x0000FF, 2);
    // The size grows by the line width and one more: 20 + 2 + 1 and 10 + 2 + 1. Without a line, 40
    // becomes 41 below.
    EXPECT_EQ(outline.size(), QSize(23, 13));
    EXPECT_EQ(outline.pixelColor(10, 0), Qt::blue);
    EXPECT_EQ(outline.pixelColor(10, 6).alpha(), 0);
    // The inside is transparent, and processBitmap lays the skin on white.
    EXPECT_EQ(ImageManager::processBitmap(outline).pixelColor(10, 6), Qt::white);

    const QImage rounded = ImageManager::coloredBackgroundSkin(40, 40, 0xFF0000, 0, 0, 16);
    EXPECT_EQ(rounded.size(), QSize(41, 41));
    EXPECT_EQ(rounded.pixelColor(0, 0).alpha(), 0);
    // The 16 is the diameter of the corner, not its radius: with a radius of 8 the pixel at 3, 3
    // lies inside the curve, with 16 it would be cut off.
    EXPECT_EQ(rounded.pixelColor(3, 3), Qt::red);
}

TEST_F(ImagesTest, TheSelectionBandIsCentredBetweenItsBorders)
{
    // The heights 1 + 2 + 1 make 4 of the 6 rows, so one transparent row is left above and one
    // below.
    const QImage band = ImageManager::spinnerListSelectionOverlay(
        4, 6, plainPicture(4, 2), plainPicture(4, 1, Qt::blue), plainPicture(4, 1, Qt::green));

    const QColor rows[] = {Qt::transparent, Qt::blue, Qt::red, Qt::red, Qt::green, Qt::transparent};
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(band.pixelColor(2, y), rows[y]) << y;
}

} // namespace
