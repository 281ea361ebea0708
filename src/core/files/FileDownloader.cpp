/*
 * Fetches an address over HTTP, has the worker write the body to the cache file and then reports
 * its path; a failure on the way ends in fail, which sends the error event. The request and the
 * write follow each other in m_step, so cleanUp cancels whichever is under way.
 */
#include "core/files/FileDownloader.h"

#include "core/DateTimeManager.h"
#include "core/Manager.h"
#include "core/files/CacheFile.h"
#include "core/files/FileManager.h"
#include "platform/Http.h"
#include "platform/Platform.h"

namespace {

/// The time keeps a proxy from answering with a stale copy.
QUrl freshUrl(const QString &address)
{
    const QString time = QString::number(DateTimeManager::now().toMSecsSinceEpoch());
    return {Manager::isURL(address) ? address + "?date=" + time : address};
}

} // namespace

void FileDownloader::downloadFile(const QString &address, bool isUserIcon, bool /*eventGallery*/, const Text &module)
{
    // The thumbnail flag is false because the body is the file itself, which must not be stored
    // under a video thumbnail's name.
    const Text path = FileManager::getLocalFilePath(address, isUserIcon, false, module);
    if (!path) {
        fail("The address names no file");
        return;
    }
    m_step = platform().http->send({.url = freshUrl(address)}, [this, file = *path](const HttpReply &reply) {
        // An error page has a body too, so the status decides: 204 / 100 is 2 and passes, 404 /
        // 100 is 4 and fails. Without this test the page would be cached as the file.
        if (reply.error)
            fail(reply.error->text);
        else if (reply.status / 100 != 2)
            fail(QString("The server answered with status %1").arg(reply.status));
        else
            store(file, reply.body);
    });
}

void FileDownloader::store(const QString &path, const QByteArray &bytes)
{
    const auto onWritten = [this, path](const Text &error) {
        if (error)
            fail(*error);
        else
            dispatch(FileEvent::FILE_DOWNLOAD_COMPLETE, path);
    };
    m_step = platform().worker.run([path, bytes] { return CacheFile::write(path, bytes); }, onWritten);
}

void FileDownloader::fail(const QString &reason)
{
    dispatch(FileEvent(FileEvent::FILE_DOWNLOAD_ERROR, {}, {}, reason));
}
