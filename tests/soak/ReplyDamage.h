#pragma once

#include <QJsonObject>

class Dice;

/// A reply with one member dropped, retyped or cut short, or with its end cut off.
struct ReplyDamage
{
    static ReplyDamage of(const QJsonObject &reply, Dice &dice);

    QByteArray bytes;
    QString description;
};
