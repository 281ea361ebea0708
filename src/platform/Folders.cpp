/*
 * Works out the folder paths as text and creates none of them; both variants find the packaged
 * files relative to the executable.
 */
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

QString applicationFolder()
{
    // A program in /opt/app/bin gets /opt/app/assets.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../assets");
}

} // namespace

Folders Folders::standard()
{
    return {applicationFolder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
}

Folders Folders::below(const QString &dataDir)
{
    // A relative dataDir is resolved against the working directory at the time of the call.
    const QDir dir(dataDir);
    return {applicationFolder(), dir.absoluteFilePath("storage"), dir.absoluteFilePath("documents")};
}
