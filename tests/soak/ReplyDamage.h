#pragma once

#include <QJsonObject>

class Dice;

/// A reply with one member dropped, retyped or cut short, or with its end cut off.
struct ReplyDamage
{
    static ReplyDamage of(const QJsonObject &reply, Dice &dice);

    QByteArray bytes;
    QString description;
    /// Member names and list positions of the damaged value, from the outside in; empty when the end is cut off.
    QStringList path;
};
