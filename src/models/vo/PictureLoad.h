#pragma once

#include "events/Payloads.h"
#include "framework/Subscription.h"

#include <QImage>

class FileLoader;

/// The loading of one picture, through the photo file cache or from Base64 text.
///
/// A new request replaces the one under way, so that both get one answer. The answer may come before the call
/// returns, and may destroy this object.
class PictureLoad
{
public:
    struct Options
    {
        bool isUserIcon = true;
        Text module;
        /// A larger picture is fitted into a square of this side; 0 keeps any size.
        int maxSide = 0;
        /// Delete the cached copy and download it again when no texture can be made of it.
        bool recovers = false;
    };

    struct Result
    {
        /// False when nothing could be delivered. A delivered file need not be a picture.
        bool isDelivered = false;
        QImage picture;
    };

    using Done = std::function<void(const Result &)>;

    PictureLoad();
    ~PictureLoad();

    void fromCache(const QString &address, const Options &options, const Done &done);
    void fromBase64(const QString &text, const Done &done);
    void cancel();

    static bool canBeTexture(const QImage &picture);

private:
    void onDelivered(const QString &address, const Options &options, const Done &done, const QImage &picture);
    void downloadAgain(const QString &address, Options options, const Done &done);

    std::unique_ptr<FileLoader> m_loader;
    Subscriptions m_answer;
};
