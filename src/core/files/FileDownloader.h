#pragma once

#include "events/FileEvent.h"
#include "framework/EventDispatcher.h"

/// Downloads one http or https address into its cache file. A listener may destroy the downloader.
class FileDownloader : public EventDispatcher
{
public:
    /// Answers FILE_DOWNLOAD_COMPLETE with the cache file, or FILE_DOWNLOAD_ERROR with the reason.
    void downloadFile(const QString &address, bool isUserIcon = false, bool eventGallery = false,
                      const Text &module = {});
    void cleanUp() { m_step.cancel(); }

private:
    void store(const QString &path, const QByteArray &bytes);
    void fail(const QString &reason);

    Subscription m_step;
};
