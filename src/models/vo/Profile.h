#pragma once

#include "models/vo/PictureOwner.h"

/// A person with a name, contact data and a picture.
class Profile : public PictureOwner
{
public:
    void loadPhoto() override { loadFromCache({.picture = photo}); }
    void loadPhotoTexture() override { loadFromCache({.picture = photo, .makesTexture = true}); }
    Text pictureAddress() const override { return img; }

    int id = 0;
    Text email;
    Text mobile;
    Text password;
    Text name;
    Text img;
    QImage photo;
    Text countryCode;
    Text secondaryEmail;
};
