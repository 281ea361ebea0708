#pragma once

#include "models/vo/PictureOwner.h"

#include <QJsonObject>

/// The teacher's centre. Its picture is its logo.
class Centre : public PictureOwner
{
public:
    /// From the server's centre object.
    void parse(const QJsonObject &entry);
    /// From the stored teacher's row.
    void parseDB(const QJsonObject &row);

    void loadPhoto() override { loadFromCache({.picture = logoBitmap}); }
    void loadPhotoTexture() override { loadFromCache({.picture = logoBitmap, .makesTexture = true}); }
    Text pictureAddress() const override { return logo; }

    Text id;
    /// The centre's group code.
    Text dcodeId;
    Text name;
    Text logo;
    QImage logoBitmap;
    Text modules;
    bool isEnableAuthInAttendance = false;
    /// A departure first takes a photo of the person who fetches the child.
    bool isEnableWefieInAttendance = false;

private:
    /// The stored row names the centre's own id, name and logo with a prefix.
    void parseWithPrefix(const QJsonObject &source, const QString &prefix);
};
