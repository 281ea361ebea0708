#pragma once

#include "models/vo/PictureOwner.h"

#include <QJsonObject>

/// A class, or one of the two entries that stand beside the classes: the staff and the recent list.
class TeacherClass : public PictureOwner
{
public:
    static constexpr int STAFF_ID = 0;
    static constexpr int RECENT_LIST_ID = -1;

    static TeacherClassPtr makeStaff();
    static TeacherClassPtr makeRecentList();

    /// From an entry of the login answer.
    void parse(const QJsonObject &entry);
    /// From a stored row.
    void parseCache(const QJsonObject &row);

    void loadPhoto() override { load({.picture = photo}); }
    void loadPhotoTexture() override { load({.picture = photo, .makesTexture = true}); }
    Text pictureAddress() const override { return id == STAFF_ID ? std::nullopt : img; }

    /// Sorts children by name and gives them behind an entry that stands for all of them.
    ChildList filterList();

    int id = 0;
    Text name;
    /// The icon's address; for the staff entry, the picture itself as Base64 text.
    Text img;
    QImage photo;
    ChildPtr child;
    ChildList children;
    Text level;
    int levelId = 0;
    int typeId = 0;
    int levelSequence = 0;

private:
    void load(const Target &target);
};
