#include "models/vo/PictureOwner.h"

#include "events/AppEvent.h"

#include <utility>

void PictureOwner::loadFromCache(const Target &target)
{
    if (const Text address = pictureAddress())
        m_load.fromCache(*address, {.maxSide = target.maxSide, .recovers = target.makesTexture}, answerFor(target));
    else
        dispatch(AppEvent::IO_ERROR);
}

void PictureOwner::loadFromBase64(const Text &text, const Target &target)
{
    if (text)
        m_load.fromBase64(*text, answerFor(target));
    else
        dispatch(AppEvent::IO_ERROR);
}

PictureLoad::Done PictureOwner::answerFor(const Target &target)
{
    m_isTextureAwaited = m_isTextureAwaited || target.makesTexture;
    return [this, target](const PictureLoad::Result &result) { onLoaded(target, result); };
}

void PictureOwner::onLoaded(const Target &target, const PictureLoad::Result &result)
{
    const bool makesTexture = std::exchange(m_isTextureAwaited, false);
    const bool needsPicture = makesTexture || target.needsPicture;
    if (!result.isDelivered || (needsPicture && !PictureLoad::canBeTexture(result.picture))) {
        dispatch(AppEvent::IO_ERROR);
        return;
    }
    target.picture = result.picture;
    if (makesTexture)
        photoTexture = result.picture;
    dispatch(AppEvent::COMPLETE);
}
