#pragma once

#include "events/Payloads.h"

class QImage;

/// Maps an address to its cache file, and an extension to a kind.
class FileManager
{
public:
    FileManager() = delete;

    /// None when the address does not end in a plain file name: a server must not be able to choose a path.
    static Text getLocalFilePath(const QString &address, bool isUserIcon = false, bool isThumb = false,
                                 const Text &module = {});
    /// One of the words of AttachmentType.
    static QString getFileType(const QString &address);
    static QString getFileExtension(const QString &name) { return name.section('.', -1).toLower(); }
    static QString getFileNameFromURL(const QString &address) { return address.section('/', -1); }
    /// "trip_gallery_7.pdf" gives "gallery".
    static Text getModuleName(const QString &fileName);
    static QString changeFileExtension(const QString &name, const QString &extension);

    static QString videoThumbName(const QString &address);
    /// Writes in the background.
    static void saveVideoThumbnail(const QString &address, const QImage &bitmap);
};
