#pragma once

#include "core/files/FileDownloader.h"

/// Loads one picture or file: from the cache when it is there, else by downloading it into the cache first.
///
/// It answers once, on itself, possibly before the call returns. A listener may destroy the loader.
class FileLoader : public EventDispatcher
{
public:
    /// Why a try at a video's thumbnail failed.
    static constexpr auto VIDEO_NOT_FOUND = "The video was not found";

    /// Answers FILE_LOAD_COMPLETE, with the decoded picture or else the cache file, or FILE_LOAD_ERROR.
    void load(const QString &address, bool isUserIcon = false, bool isThumb = false, bool eventGallery = false,
              const Text &module = {});
    /// The part of load that does not look into the cache first.
    void loadWebFile(const QString &address);
    /// Decodes a picture file.
    void loadLocalFile(const QString &path);
    void loadBitmapFile(const QString &path);
    /// Answers FILE_DELETE_COMPLETE, FILE_DELETE_ERROR or FILE_DOES_NOT_EXISTS.
    void deleteLocalFile(const QString &address, bool isUserIcon = false, bool isThumb = false,
                         bool eventGallery = false, const Text &module = {});
    /// Stops what is under way; it will not answer.
    void cleanUp();

private:
    struct Options
    {
        bool isUserIcon = false;
        bool isThumb = false;
        bool eventGallery = false;
        Text module;
    };

    /// Stores the options and gives the cache file that they choose for the address.
    Text begin(const QString &address, const Options &options);
    void deliver(const QString &path);
    void decode(const QString &path, QImage (*decoder)(const QByteArray &));
    void download(const QString &address);
    void makeVideoThumbnail(const QString &address);
    void onVideoFrame(const QString &address, const QImage &frame);

    Options m_options;
    int m_failedThumbnailTries = 0;
    FileDownloader m_downloader;
    Subscription m_step;
};
