#include "models/vo/PictureLoad.h"

#include "core/ImageCodec.h"
#include "core/ImageManager.h"
#include "core/files/FileLoader.h"
#include "platform/Platform.h"

PictureLoad::PictureLoad() = default;

PictureLoad::~PictureLoad() = default;

void PictureLoad::fromCache(const QString &address, const Options &options, const Done &done)
{
    cancel();
    m_loader = std::make_unique<FileLoader>();
    const auto onComplete = [=, this](const FileEvent &event) {
        const auto *picture = std::get_if<QImage>(&event.fileData);
        onDelivered(address, options, done, picture ? *picture : QImage());
    };
    m_answer +=
        m_loader->once({FileEvent::FILE_LOAD_COMPLETE, onComplete}, {FileEvent::FILE_LOAD_ERROR, [done] { done({}); }});
    m_loader->load(address, options.isUserIcon, false, false, options.module);
}

void PictureLoad::fromBase64(const QString &text, const Done &done)
{
    cancel();
    m_answer += platform().worker.run([text] { return ImageCodec::fromBase64(text); },
                                      [done](const QImage &picture) {
                                          done({!picture.isNull(), picture});
                                      });
}

void PictureLoad::cancel()
{
    m_answer.clear();
    m_loader.reset();
}

bool PictureLoad::canBeTexture(const QImage &picture)
{
    constexpr int maxTextureSide = 8192;
    return !picture.isNull() && picture.width() <= maxTextureSide && picture.height() <= maxTextureSide;
}

void PictureLoad::onDelivered(const QString &address, const Options &options, const Done &done, const QImage &picture)
{
    if (picture.isNull() || options.maxSide == 0) {
        done({true, picture});
        return;
    }
    // Reducing a camera-sized photo takes longer than a frame.
    const auto onCapped = [=, this](const QImage &capped) {
        if (options.recovers && !canBeTexture(capped))
            downloadAgain(address, options, done);
        else
            done({true, capped});
    };
    m_answer += platform().worker.run(
        [picture, side = options.maxSide] { return ImageManager::capBitmap(picture, side); }, onCapped);
}

void PictureLoad::downloadAgain(const QString &address, Options options, const Done &done)
{
    cancel();
    options.recovers = false;
    m_loader = std::make_unique<FileLoader>();
    const auto giveUp = [done] { done({}); };
    m_answer += m_loader->once(FileEvent::FILE_DELETE_COMPLETE, [=, this] { fromCache(address, options, done); });
    m_answer += m_loader->once({FileEvent::FILE_DELETE_ERROR, giveUp}, {FileEvent::FILE_DOES_NOT_EXISTS, giveUp});
    m_loader->deleteLocalFile(address, options.isUserIcon);
}
