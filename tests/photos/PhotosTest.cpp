/*
 * Prepares the state that the photo tests share and turns pictures, pages and uploads into short
 * strings they can compare. A picture is marked before it goes to the camera and read back by its
 * colours afterwards. Uploads are read through a cursor, so a log reported by one call does not
 * come back in the next.
 */
#include "photos/PhotosTest.h"

#include "core/ImageCodec.h"
#include "models/vo/Attendance.h"
#include "views/screens/MainScreen.h"

#include <QDir>
#include <QPainter>
#include <QQuickItem>

PhotosTest::PhotosTest()
{
    for (const int childId : {CHILD, NEXT_CHILD})
        server.addLog({.childId = childId, .action = "mode", .value = "1"});
    device.cameras->holdUp(markedPicture({300, 400}));
}

QImage PhotosTest::markedPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QPainter(&picture).fillRect(QRect(QPoint(), size / 2), Qt::red);
    return picture;
}

QString PhotosTest::describe(const QImage &photo)
{
    if (photo.isNull())
        return "none";
    // Samples the middle of the top left quarter: for 300x400 that is (75, 100), well inside the
    // red 150x200. The threshold leaves room for colours that image compression has shifted.
    const bool isUpright = photo.pixelColor(photo.width() / 4, photo.height() / 4).red() > 200;
    return QString("%1x%2 %3").arg(photo.width()).arg(photo.height()).arg(isUpright ? "upright" : "turned");
}

QString PhotosTest::describe(const QString &base64)
{
    return base64.startsWith("/9j/") ? describe(ImageCodec::fromBase64(base64)) : "none";
}

QString PhotosTest::page()
{
    if (const AttendancePtr record = mainScreen().activeScreen()->shownRecord())
        return QString("%1 %2").arg(mainScreen().selectedState().value_or("")).arg(record->personId());
    return isShown("childrenScreen") ? "list" : "home";
}

QImage PhotosTest::pictureIn(const QString &path)
{
    const QQuickItem *item = find(path);
    return item ? item->property("image").value<QImage>() : QImage();
}

QString PhotosTest::fileToChoose(const QString &name)
{
    QDir().mkpath(device.folders.documents);
    return device.folders.documents + '/' + name;
}

QList<StoredLog> PhotosTest::uploadedLogs()
{
    advance(90s);
    QList<StoredLog> logs = server.logs();
    logs.removeIf([this](const StoredLog &log) {
        // Drops logs that were already reported and those whose reference code does not begin with
        // this device's id.
        return log.logid <= m_lastLogId || !log.referenceCode.startsWith(device.info.deviceId + '_');
    });
    // Taking the last id as the highest relies on the server listing its logs by ascending id.
    if (!logs.isEmpty())
        m_lastLogId = logs.last().logid;
    return logs;
}

QStringList PhotosTest::uploaded()
{
    QStringList lines;
    for (const StoredLog &log : uploadedLogs())
        lines.append(QString("%1 %2 %3").arg(log.person()).arg(log.action, log.value).trimmed());
    // Trimming removes the space left by an empty value, as in "100035 visualcheck".
    return lines;
}
