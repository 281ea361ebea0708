#include "standin/Roster.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

QString asText(const QJsonValue &number)
{
    return QString::number(number.toInt());
}

template <typename Form>
QJsonArray formsOf(const QJsonArray &entries, Form form)
{
    QJsonArray forms;
    for (const QJsonValue entry : entries)
        forms.append(form(entry.toObject()));
    return forms;
}

} // namespace

Roster::Roster(QJsonObject data, QString pictureFolder)
    : m_data(std::move(data)), m_pictureFolder(std::move(pictureFolder))
{}

QJsonObject Roster::find(const QString &listName, int id) const
{
    const QJsonArray entries = list(listName);
    for (const QJsonValue entry : entries) {
        if (entry["id"].toInt() == id)
            return entry.toObject();
    }
    return {};
}

QList<QJsonObject> Roster::childrenOf(const QString &classIds) const
{
    const QStringList wanted = classIds.split(',');
    const QJsonArray children = list("children");
    QList<QJsonObject> found;
    for (const QJsonValue child : children) {
        const QJsonArray classes = child["classes"].toArray();
        if (std::any_of(classes.begin(), classes.end(), [&](const auto &id) { return wanted.contains(asText(id)); }))
            found.append(child.toObject());
    }
    return found;
}

QJsonObject Roster::teacherApp() const
{
    const int teacherId = section("login").value("staffId").toInt();
    return {{"user", userForm(find("staff", teacherId))},
            {"distribution", section("distribution")},
            {"centre", centreForm()},
            {"classInfo", formsOf(list("classes"), [this](const QJsonObject &each) { return classForm(each); })},
            {"staff", formsOf(list("staff"), [this](const QJsonObject &each) { return userForm(each); })},
            {"children", formsOf(list("children"), [this](const QJsonObject &each) { return childForm(each); })},
            {"classTypes", list("classTypes")}};
}

QJsonObject Roster::centreForm() const
{
    const QJsonObject centre = section("centre");
    return {{"id", asText(centre["id"])},
            {"dcode_id", centre["groupCode"]},
            {"name", centre["name"]},
            {"logo", pictureOf(centre)},
            {"modules", "attendance"},
            {"isEnableAuthInAttendance", 1},
            {"isEnableWefieInAttendance", centre["wefie"].toBool() ? "1" : "0"}};
}

QJsonObject Roster::userForm(const QJsonObject &staffMember) const
{
    return {{"id", asText(staffMember["id"])},
            {"name", staffMember["name"]},
            {"image", pictureOf(staffMember)},
            {"role_id", asText(staffMember["role"])},
            {"mobile", staffMember["mobile"].toString("")},
            {"country_code", "65"},
            {"email_account", staffMember["email"].toString("")}};
}

QJsonObject Roster::classForm(const QJsonObject &schoolClass) const
{
    return {{"id", asText(schoolClass["id"])},
            {"name", schoolClass["name"]},
            {"iconPath", pictureOf(schoolClass)},
            {"level", schoolClass["level"]},
            {"levelId", asText(schoolClass["levelSequence"])},
            {"typeId", asText(schoolClass["typeId"])},
            {"levelSequence", schoolClass["levelSequence"]}};
}

QJsonObject Roster::childForm(const QJsonObject &child) const
{
    const QJsonArray classes = child["classes"].toArray();
    QString classIds;
    for (const auto &id : classes)
        classIds.append('|' + asText(id) + '|');
    return {{"childId", asText(child["id"])},
            {"childName", child["name"]},
            {"img", pictureOf(child)},
            {"stuSession", "1"},
            {"classIds", classIds},
            {"cardNumber", asText(child["id"])},
            {"username", child["username"].toString("")}};
}

QJsonObject Roster::staffRowForm(const QJsonObject &staffMember) const
{
    return {{"teacherId", staffMember["id"]}, {"teacherName", staffMember["name"]}, {"img", pictureOf(staffMember)}};
}

QJsonObject Roster::authorisedForm(const QJsonObject &child) const
{
    const auto personForm = [this](const QJsonObject &person) {
        return QJsonObject{{"id", asText(person["id"])},
                           {"name", person["name"]},
                           {"relation", person["relation"]},
                           {"photo", pictureOf(person)}};
    };
    return {{"childId", child["id"]}, {"lists", formsOf(child["authorised"].toArray(), personForm)}};
}

QJsonValue Roster::pictureOf(const QJsonObject &entry) const
{
    const QString fileName = entry["picture"].toString();
    return fileName.isEmpty() ? QJsonValue() : QJsonValue(m_pictureFolder + fileName);
}
