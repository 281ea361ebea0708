/*
 * Makes a damaged copy of a JSON reply and describes the damage. ReplyDamage::of() either cuts the
 * bytes off early, or collects paths into the reply, picks one and rebuilds the objects and lists
 * along it with the value at its end changed. All choices are drawn from the dice passed in.
 */
#include "soak/ReplyDamage.h"

#include "soak/Dice.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

/// Member names and list positions, from the outside in.
using Path = QStringList;

// One entry stands for its list, or the members of the longest list would take all the damage.
void collectPaths(const QJsonValue &value, const Path &path, Dice &dice, QList<Path> &paths)
{
    // The reply as a whole has an empty path and is not offered for damage.
    if (!path.isEmpty())
        paths.append(path);
    for (const QString &name : value.toObject().keys())
        collectPaths(value[name], path + Path{name}, dice, paths);
    if (const int size = int(value.toArray().size()); size > 0) {
        const int index = dice.between(0, size - 1);
        collectPaths(value[index], path + Path{QString::number(index)}, dice, paths);
    }
}

// Works on copies from the outside in and leaves the parent as it was. A change that returns
// Undefined removes the value.
QJsonValue changedAt(const QJsonValue &parent, const Path &path, const std::function<QJsonValue(QJsonValue)> &change)
{
    if (path.isEmpty())
        return change(parent);
    if (parent.isObject()) {
        QJsonObject object = parent.toObject();
        // Inserting Undefined into a QJsonObject removes the member, so dropping needs no case of
        // its own here.
        object.insert(path[0], changedAt(parent[path[0]], path.mid(1), change));
        return object;
    }
    QJsonArray list = parent.toArray();
    const int index = path[0].toInt();
    // takeAt() has already removed the entry, so a dropped one is simply not put back and later
    // entries move up.
    if (const QJsonValue entry = changedAt(list.takeAt(index), path.mid(1), change); !entry.isUndefined())
        list.insert(index, entry);
    return list;
}

QJsonValue retyped(const QJsonValue &value, Dice &dice)
{
    const QJsonValue asText = value.toVariant().toString();
    return dice.pick(QList<QJsonValue>{QJsonValue::Null, true, false, "", "<b>text", 0, -1, 0.5, 1e30, asText,
                                       QJsonArray(), QJsonArray{value}, QJsonObject(), QJsonObject{{"0", value}}});
}

// Half of a number is another number, which no reader could tell from the truth.
QJsonValue cutShort(const QJsonValue &value)
{
    if (value.isArray())
        return QJsonArray::fromVariantList(value.toArray().toVariantList().first(value.toArray().size() / 2));
    const QString text = value.toString();
    // "Rosalind" becomes "Rosa", but "365" becomes empty, and so does a JSON number, for which
    // toString() gives no text.
    return text.toInt() == 0 ? text.first(text.size() / 2) : "";
}

QByteArray toBytes(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

ReplyDamage ReplyDamage::of(const QJsonObject &reply, Dice &dice)
{
    if (dice.oneIn(12)) {
        const QByteArray whole = toBytes(reply);
        // At least the closing brace is lost, so what remains is never a whole object; it may be
        // no bytes at all.
        const int length = dice.between(0, int(whole.size()) - 1);
        return {whole.first(length), QString("the reply ends after %1 bytes").arg(length)};
    }

    QList<Path> paths;
    collectPaths(reply, {}, dice, paths);
    const Path path = dice.pick(paths);
    // Kept outside the lambda because the description needs it too. It stays Undefined for the one
    // value in four that is dropped; of the rest, a fifth is cut short, which makes 25, 15 and 60
    // percent for dropped, cut short and retyped.
    QJsonValue replacement(QJsonValue::Undefined);
    const QJsonValue damaged = changedAt(reply, path, [&](const QJsonValue &value) {
        if (!dice.oneIn(4))
            replacement = dice.oneIn(5) ? cutShort(value) : retyped(value, dice);
        return replacement;
    });
    const QString name = path.join('/');
    return {toBytes(damaged.toObject()),
            replacement.isUndefined() ? name + " is dropped" : QString(toBytes({{name, replacement}}).left(200)), path};
}
