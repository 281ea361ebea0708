#pragma once

#include "models/vo/PictureOwner.h"

#include <QJsonObject>

/// A person who may bring or fetch a child.
class Authorization : public PictureOwner
{
public:
    /// A person without a photo gets the placeholder as photoTexture.
    void parse(const QJsonObject &entry);

    void loadPhoto() override { loadFromCache({.picture = photoBitmap, .maxSide = PHOTO_SIDE}); }
    /// For an id below 0 it does nothing and does not answer.
    void loadPhotoTexture() override;
    Text pictureAddress() const override { return photo; }
    void clearTexture();

    int id = 0;
    Text name;
    Text relation;
    /// The photo's address.
    Text photo;
    QImage photoBitmap;
};
