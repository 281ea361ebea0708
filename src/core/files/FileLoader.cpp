/*
 * Finds the cache file for an address and answers with it, or first fetches what is missing.
 * Pictures, whether cached or just downloaded, go through deliver to a decoder on the worker,
 * while other files are reported by their path. A missing video thumbnail is made from the video's
 * first frame instead of a download. m_step holds the current step, and begin cancels the previous
 * work before a new load or deletion.
 */
#include "core/files/FileLoader.h"

#include "core/ImageCodec.h"
#include "core/ImageManager.h"
#include "core/files/AttachmentType.h"
#include "core/files/BmpReader.h"
#include "core/files/CacheFile.h"
#include "core/files/FileManager.h"
#include "core/files/FileType.h"
#include "platform/Platform.h"
#include "platform/VideoFrame.h"

#include <QFileInfo>
#include <QUrl>

namespace {

constexpr int thumbnailSide = 150;
constexpr int thumbnailTries = 3;

} // namespace

void FileLoader::load(const QString &address, bool isUserIcon, bool isThumb, bool eventGallery, const Text &module)
{
    const Text path = begin(address, {isUserIcon, isThumb, eventGallery, module});
    if (!path)
        dispatch(FileEvent::FILE_LOAD_ERROR);
    else if (QFileInfo(*path).isFile())
        deliver(*path);
    else
        loadWebFile(address);
}

// Works with the options that the last load or deletion stored; on a new loader these are the
// defaults.
void FileLoader::loadWebFile(const QString &address)
{
    if (m_options.isThumb && FileManager::getFileType(address) == AttachmentType::VIDEO)
        makeVideoThumbnail(address);
    else
        download(address);
}

void FileLoader::loadLocalFile(const QString &path)
{
    // BMP files go to the project's own reader, other pictures to ImageCodec.
    if (FileManager::getFileExtension(path) == FileType::BMP)
        loadBitmapFile(path);
    else
        decode(path, ImageCodec::decode);
}

void FileLoader::loadBitmapFile(const QString &path)
{
    decode(path, readBmp);
}

void FileLoader::deleteLocalFile(const QString &address, bool isUserIcon, bool isThumb, bool eventGallery,
                                 const Text &module)
{
    const Text path = begin(address, {isUserIcon, isThumb, eventGallery, module});
    if (!path || !QFileInfo::exists(*path)) {
        dispatch(FileEvent::FILE_DOES_NOT_EXISTS);
        return;
    }
    const auto answer = [this](bool isDeleted) {
        dispatch(isDeleted ? FileEvent::FILE_DELETE_COMPLETE : FileEvent::FILE_DELETE_ERROR);
    };
    // The worker gets its own copy of the path and does not touch the loader.
    m_step = platform().worker.run([file = *path] { return QFile::remove(file); }, answer);
}

void FileLoader::cleanUp()
{
    // Both calls are needed: during a download m_step holds only the listeners, while the
    // downloader holds the request or the write.
    m_step.cancel();
    m_downloader.cleanUp();
}

Text FileLoader::begin(const QString &address, const Options &options)
{
    cleanUp();
    m_options = options;
    return FileManager::getLocalFilePath(address, options.isUserIcon, options.isThumb, options.module);
}

void FileLoader::deliver(const QString &path)
{
    // The type comes from the cache file, not from the address. A video's thumbnail is cached as
    // .jpg, so it is decoded as a picture although its address names a video.
    if (FileManager::getFileType(path) == AttachmentType::PICTURE)
        loadLocalFile(path);
    else
        dispatch(FileEvent::FILE_LOAD_COMPLETE, path);
}

void FileLoader::decode(const QString &path, QImage (*decoder)(const QByteArray &))
{
    const auto answer = [this, path](const QImage &picture) {
        if (picture.isNull()) {
            qWarning("%s holds no picture that can be shown", qPrintable(path));
            dispatch(FileEvent::FILE_LOAD_ERROR);
        } else {
            dispatch(FileEvent::FILE_LOAD_COMPLETE, picture);
        }
    };
    // Reading and decoding both happen on the worker, which captures only the path and a plain
    // function pointer. For a BMP file that cannot be read, the empty bytes give a null image and
    // so FILE_LOAD_ERROR.
    m_step = platform().worker.run([path, decoder] { return decoder(CacheFile::read(path)); }, answer);
}

void FileLoader::download(const QString &address)
{
    const auto onDownloaded = [this](const FileEvent &event) { deliver(std::get<QString>(event.fileData)); };
    // The listeners must be in place before downloadFile starts, because it answers at once when
    // the address names no file.
    m_step = m_downloader.once({FileEvent::FILE_DOWNLOAD_COMPLETE, onDownloaded},
                               {FileEvent::FILE_DOWNLOAD_ERROR, [this] { dispatch(FileEvent::FILE_LOAD_ERROR); }});
    m_downloader.downloadFile(address, m_options.isUserIcon, m_options.eventGallery, m_options.module);
}

void FileLoader::makeVideoThumbnail(const QString &address)
{
    m_step = grabFirstVideoFrame(QUrl(address), *platform().clock,
                                 [this, address](const QImage &frame) { onVideoFrame(address, frame); });
}

void FileLoader::onVideoFrame(const QString &address, const QImage &frame)
{
    if (!frame.isNull()) {
        // The caller gets this image directly; the saved copy serves later loads, which find it in
        // the cache.
        const QImage thumbnail = ImageManager::resizeBitmap(frame, thumbnailSide, thumbnailSide);
        // Saving only queues the write, so it can go first: the answer may destroy this loader.
        FileManager::saveVideoThumbnail(address, thumbnail);
        dispatch(FileEvent::FILE_LOAD_COMPLETE, thumbnail);
    } else if (++m_failedThumbnailTries < thumbnailTries) {
        makeVideoThumbnail(address);
    } else {
        qWarning("%s: %s", VIDEO_NOT_FOUND, qPrintable(FileManager::getFileNameFromURL(address)));
        dispatch(FileEvent::FILE_LOAD_ERROR);
    }
}
