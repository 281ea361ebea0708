/*
 * Shows an owner's picture at once when its texture is loaded, and otherwise loads it and waits.
 * Whatever is awaited sits in the one slot m_answer, so showing something else cancels it and a
 * late answer cannot overwrite the newer picture.
 */
#include "views/ui/custom/LivePicture.h"

#include "core/ImageCodec.h"
#include "events/AppEvent.h"
#include "models/vo/PictureOwner.h"
#include "platform/Http.h"
#include "platform/Platform.h"

void LivePicture::show(std::shared_ptr<PictureOwner> owner, int attempts)
{
    m_owner = std::move(owner);
    // Runs even without a picture, to cancel the old answer and blank the previous image.
    showImage(m_owner ? m_owner->photoTexture : QImage());
    if (m_owner && m_image.isNull())
        load(attempts);
}

void LivePicture::showAddress(const QString &address)
{
    clear();
    m_answer = platform().http->send({.url = address}, [this](const HttpReply &reply) {
        if (reply.error)
            return;
        m_answer = platform().worker.run([bytes = reply.body] { return ImageCodec::decode(bytes); },
                                         [this](const QImage &picture) { showImage(picture); });
    });
}

void LivePicture::showImage(const QImage &image)
{
    m_answer.cancel();
    m_image = image;
    emit changed();
}

void LivePicture::load(int attempts)
{
    const auto answer = [this, attempts] { onAnswer(attempts - 1); };
    // Success and failure share one answer, as onAnswer judges by the texture. Subscribing comes
    // first, so an answer raised during the call is not missed.
    m_answer = m_owner->once({AppEvent::COMPLETE, answer}, {AppEvent::IO_ERROR, answer});
    m_owner->loadPhotoTexture();
}

void LivePicture::onAnswer(int attemptsLeft)
{
    if (!m_owner->photoTexture.isNull())
        showImage(m_owner->photoTexture);
    else if (attemptsLeft > 0)
        load(attemptsLeft);
    // The cache takes only addresses that end like a picture's file name; others may still be pictures.
    else if (const Text address = m_owner->pictureAddress())
        showAddress(*address);
}
