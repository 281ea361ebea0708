/*
 * Builds centres as JSON objects, from the demo resource, from a file or by generation. A
 * generated centre starts as the demo centre and has its classes, children and staff replaced, so
 * the login and the other sections carry over. Ids are a fixed base plus an index, so a child's
 * class follows by arithmetic.
 */
#include "standin/CentreData.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int firstChildId = 100001;
constexpr int firstClassId = 11;
constexpr int firstStaffId = 501;
constexpr int firstParentId = 700001;

// Levels repeat every three classes and icons every six: index 4 gives class 15, level K1 with
// sequence 2, and the duckling.
QJsonObject generatedClass(int index)
{
    const QStringList levels{"K2", "K1", "Pre-Nursery"};
    const QStringList icons{"rainbow", "whale", "ladybird", "sunflower", "duckling", "star"};
    const int id = firstClassId + index;
    return {{"id", id},
            {"name", QString("Class %1").arg(index + 1)},
            {"level", levels[index % 3]},
            {"levelSequence", 3 - index % 3},
            {"typeId", 1},
            {"picture", QString("%1-%2.png").arg(icons[index % icons.size()]).arg(id)}};
}

// `classSize` must not be zero, since it divides the index. With classes of 20, index 45 gives
// child 100046, number "046", a boy in class 11 + 45 / 20 = 13.
QJsonObject generatedChild(int index, int classSize)
{
    const int id = firstChildId + index;
    const QString number = QString::number(index + 1).rightJustified(3, '0');
    const QJsonObject parent{{"id", firstParentId + index},
                             {"name", "Parent " + number},
                             {"relation", "Mother"},
                             {"picture", QString("woman-%1.jpg").arg(firstParentId + index)}};
    return {{"id", id},
            {"name", "Child " + number},
            {"username", "child" + number},
            {"classes", QJsonArray{firstClassId + index / classSize}},
            {"picture", QString("%1-%2.png").arg(index % 2 == 0 ? "girl" : "boy").arg(id)},
            {"authorised", QJsonArray{parent}}};
}

QJsonObject generatedStaffMember(int index)
{
    const int id = firstStaffId + index;
    return {{"id", id},
            {"name", QString("Teacher %1").arg(index + 1, 2, 10, QChar('0'))},
            {"role", 4},
            {"mobile", QString("55500%1").arg(id)},
            {"email", QString("staff%1@example.com").arg(id)},
            {"picture", QString("woman-%1.png").arg(id)}};
}

} // namespace

QJsonObject demoCentre()
{
    return readCentre(":/standin/demo/centre.json").value_or(QJsonObject());
}

QJsonObject generatedCentre(int childCount, int staffCount, int classSize)
{
    QJsonObject centre = demoCentre();
    // A size of 0 would divide by zero in generatedChild() and keep the class loop from ending.
    classSize = std::max(classSize, 1);

    QJsonArray classes{generatedClass(0)};
    // For 40 children in classes of 20 this adds index 1 and stops at 2, as 2 * 20 is not below
    // 40.
    for (int index = 1; index * classSize < childCount; ++index)
        classes.append(generatedClass(index));
    QJsonArray children;
    for (int index = 0; index < childCount; ++index)
        children.append(generatedChild(index, classSize));
    QJsonArray staff{centre.value("staff")[0]}; // The demo teacher stays, so that the demo login works.
    for (int index = 1; index < staffCount; ++index)
        staff.append(generatedStaffMember(index));

    centre["classes"] = classes;
    centre["children"] = children;
    centre["staff"] = staff;
    return centre;
}

std::optional<QJsonObject> readCentre(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject centre = QJsonDocument::fromJson(file.readAll()).object();
    // Malformed JSON gives an empty object, which has no login section and so ends up as none too.
    return centre["login"].isObject() ? std::optional(centre) : std::nullopt;
}
