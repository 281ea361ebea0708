/*
 * Reads and writes files in one go and logs each failure; read gives empty bytes for an empty file
 * too, so only the log tells the two apart.
 */
#include "core/files/CacheFile.h"

#include <QDir>
#include <QSaveFile>

QByteArray CacheFile::read(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    qWarning("%s cannot be read: %s", qPrintable(path), qPrintable(file.errorString()));
    return {};
}

Text CacheFile::write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // After a short write commit is skipped, and QSaveFile leaves an older file at the path as it
    // was.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return {};
    qWarning("%s cannot be written: %s", qPrintable(path), qPrintable(file.errorString()));
    return file.errorString();
}
