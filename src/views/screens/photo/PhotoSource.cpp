/*
 * Gives the picture held in memory, or the decoded file if a path is set; the path takes
 * precedence.
 */
#include "views/screens/photo/PhotoSource.h"

#include "core/ImageCodec.h"

#include <QFile>

QImage Shot::read() const
{
    if (filePath.isEmpty())
        return picture;
    QFile file(filePath);
    // A file that cannot be opened gives a null picture.
    return file.open(QIODevice::ReadOnly) ? ImageCodec::decode(file.readAll()) : QImage();
}
