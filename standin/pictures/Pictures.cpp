/*
 * Turns a file name into encoded picture bytes: the text before the first hyphen picks the subject
 * and the suffix picks the format. A result is kept under its full name until the process ends, so
 * a name is drawn once.
 */
#include "standin/pictures/Pictures.h"

#include "standin/pictures/Avatar.h"
#include "standin/pictures/Emblems.h"
#include "standin/pictures/Sketch.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QMutex>

namespace {

QByteArray draw(const QString &fileName)
{
    const bool isPng = fileName.endsWith(".png");
    if (!isPng && !fileName.endsWith(".jpg"))
        return {};

    QImage image(192, 192, QImage::Format_RGB32);
    {
        // The block ends the sketch's painter before the image is encoded.
        Sketch sketch(image);
        const QString subject = fileName.section('-', 0, 0);
        if (!drawAvatar(sketch, subject, fileName) && !drawEmblem(sketch, subject))
            return {};
    }
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    image.save(&file, isPng ? "PNG" : "JPEG", isPng ? 80 : 95); // For PNG, 80 is the quickest real compression.
    return file.data();
}

} // namespace

QByteArray pictureFile(const QString &fileName)
{
    static QMutex mutex;
    static QHash<QString, QByteArray> drawn;
    const QMutexLocker lock(&mutex);
    // Empty results are kept too, so an unknown name is not tried again.
    if (!drawn.contains(fileName))
        drawn.insert(fileName, draw(fileName));
    return drawn.value(fileName);
}
