#include "models/vo/Authorization.h"

#include "core/Atlases.h"
#include "core/LooseValue.h"

void Authorization::parse(const QJsonObject &entry)
{
    id = Loose::toInt(entry["id"]);
    name = Loose::toText(entry["name"]);
    relation = Loose::toText(entry["relation"]);
    photo = Loose::toText(entry["photo"]);
    if (!photo)
        photoTexture = UIAtlas::assetBase().getTexture("AuthoriseList_logo");
}

void Authorization::loadPhotoTexture()
{
    if (id >= 0)
        loadFromCache({.picture = photoBitmap, .makesTexture = true, .maxSide = PHOTO_SIDE});
}

void Authorization::clearTexture()
{
    photoBitmap = {};
    photoTexture = {};
}
