#include "models/vo/PictureOwner.h"

#include "events/AppEvent.h"

void PictureOwner::loadFromCache(const Target &target)
{
    const Text address = pictureAddress();
    if (!address) {
        dispatch(AppEvent::IO_ERROR);
        return;
    }
    m_load.fromCache(*address, {.maxSide = target.maxSide, .recovers = target.makesTexture},
                     [this, target](const PictureLoad::Result &result) { onLoaded(target, result); });
}

void PictureOwner::loadFromBase64(const Text &text, const Target &target)
{
    if (!text) {
        dispatch(AppEvent::IO_ERROR);
        return;
    }
    m_load.fromBase64(*text, [this, target](const PictureLoad::Result &result) { onLoaded(target, result); });
}

void PictureOwner::onLoaded(const Target &target, const PictureLoad::Result &result)
{
    const bool needsPicture = target.makesTexture || target.needsPicture;
    if (!result.isDelivered || (needsPicture && !PictureLoad::canBeTexture(result.picture))) {
        dispatch(AppEvent::IO_ERROR);
        return;
    }
    target.picture = result.picture;
    if (target.makesTexture)
        photoTexture = result.picture;
    dispatch(AppEvent::COMPLETE);
}
