/*
 * Makes pictures for a test camera. The codes and the spoiled photographs come from command-line
 * programs run by drawnBy(), which takes the image from their standard output; the portrait is
 * read from a file.
 */
#include "support/CameraScenes.h"

#include <QBuffer>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QImage drawnBy(const QString &program, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    // Without the end of input, a program that reads its data from there would go on waiting.
    process.closeWriteChannel();
    process.waitForFinished();
    const QImage picture = QImage::fromData(process.readAllStandardOutput());
    // A program that is missing or fails also ends up here, as it leaves no picture to load.
    EXPECT_FALSE(picture.isNull()) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage qrCode(const QByteArray &bytes)
{
    return drawnBy("qrencode", {"--8bit", "--size=8", "--output=-"}, bytes);
}

QImage barcode(const QString &text, const QString &symbology, const QStringList &options)
{
    return drawnBy("zint", QStringList{"--barcode=" + symbology, "--data=" + text, "--scale=2", "--whitesp=12",
                                       "--filetype=png", "--direct"}
                               + options);
}

QImage portrait()
{
    return QImage(SORVELL_TEST_PICTURES "/portrait.jpg");
}

QImage photographed(const QImage &scene, const QString &steps)
{
    // PNG loses nothing, so the scene is spoiled by the given steps and the final JPEG alone.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    scene.save(&buffer, "PNG");
    return drawnBy("convert", QStringList{"png:-"} + QProcess::splitCommand(steps) + QStringList{"jpg:-"}, png);
}
