#pragma once

#include <QByteArray>
#include <QString>

/// Draws the picture that a file name such as "girl-100001.png" stands for, 192 pixels square, as PNG or (".jpg") JPEG.
/// The first word is the subject: girl, boy, woman, man, grandma, grandpa, duckling, ladybird, sunflower, rainbow,
/// whale, star or logo. The whole name decides a person's looks. Any other name gives no bytes.
QByteArray pictureFile(const QString &fileName);
