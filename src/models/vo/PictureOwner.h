#pragma once

#include "framework/EventDispatcher.h"
#include "models/vo/PictureLoad.h"

/// A value object that loads its own picture and answers AppEvent::COMPLETE or AppEvent::IO_ERROR on itself, possibly
/// before the call returns.
class PictureOwner : public EventDispatcher
{
public:
    virtual void loadPhoto() = 0;
    virtual void loadPhotoTexture() = 0;
    /// Where the picture comes from, when it has an address.
    virtual Text pictureAddress() const = 0;

    /// The picture ready to be shown; null until it is loaded.
    QImage photoTexture;

protected:
    /// The side above which a person's photo is reduced.
    static constexpr int PHOTO_SIDE = 800;

    struct Target
    {
        QImage &picture;
        bool makesTexture = false;
        int maxSide = 0;
        /// Whether a delivered file that is no picture is a failure even when no texture is wanted.
        bool needsPicture = false;
    };

    void loadFromCache(const Target &target);
    void loadFromBase64(const Text &text, const Target &target);

private:
    PictureLoad::Done answerFor(const Target &target);
    void onLoaded(const Target &target, const PictureLoad::Result &result);

    PictureLoad m_load;
    /// Overlapping requests share one answer, so a texture is made when any of them asked for it.
    bool m_isTextureAwaited = false;
};
