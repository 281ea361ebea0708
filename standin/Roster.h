#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

/// A centre's data (see CentreData.h), put into the forms that the server's answers use.
class Roster
{
public:
    /// A picture's address is `pictureFolder` followed by its file name.
    Roster(QJsonObject data, QString pictureFolder);

    QJsonObject data() const { return m_data; }
    QJsonObject section(const QString &name) const { return m_data[name].toObject(); }
    QJsonArray list(const QString &name) const { return m_data[name].toArray(); }
    /// The entry of a list with that id; empty when there is none.
    QJsonObject find(const QString &listName, int id) const;
    /// The children in any of the classes, whose ids are joined with ",".
    QList<QJsonObject> childrenOf(const QString &classIds) const;

    /// All that a login brings.
    QJsonObject teacherApp() const;
    QJsonObject centreForm() const;
    QJsonObject userForm(const QJsonObject &staffMember) const;
    QJsonObject childForm(const QJsonObject &child) const;
    QJsonObject staffRowForm(const QJsonObject &staffMember) const;
    QJsonObject authorisedForm(const QJsonObject &child) const;

private:
    QJsonObject classForm(const QJsonObject &schoolClass) const;
    QJsonValue pictureOf(const QJsonObject &entry) const;

    QJsonObject m_data;
    QString m_pictureFolder;
};
