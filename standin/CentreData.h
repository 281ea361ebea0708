#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// A centre is a JSON object; demo/centre.json shows every member. A child's id is also its card number, and a
// "picture" is a file name that pictures/Pictures.h can draw.

/// The demo centre, with the staff 501 (who logs in) to 506 and these children:
///
///     class 11 Pre-Nursery  100001-100010      class 14 K2  100035-100048
///     class 12 K1           100011-100022      class 15 K2  100049-100060 (half day)
///     class 13 K1           100023-100034      class 16 K2  enrichment: 100043-100050 once more
///
/// 100001 and 100035 have two authorised persons, 100036 four (the last without a photo) and 100037 none. 100038 has a
/// very long name, 100039 no picture, and 100040 the user name "778899", which is nobody's id.
QJsonObject demoCentre();

/// The demo centre with other people: children from id 100001 on, who fill classes of `classSize` from id 11 on
/// (levels K2, K1 and Pre-Nursery in turn), each with one authorised person, and at least one staff member from 501 on.
QJsonObject generatedCentre(int childCount, int staffCount, int classSize = 20);

/// None when the file cannot be read or holds no centre.
std::optional<QJsonObject> readCentre(const QString &fileName);
