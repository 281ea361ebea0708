#include "controllers/ServerReply.h"

#include "core/LooseValue.h"

#include <QJsonDocument>

#include <algorithm>

namespace {

bool isTextOrNumber(const QJsonValue &value)
{
    return value.isString() || value.isDouble();
}

} // namespace

void ServerReply::expect(bool isReadable, const QString &name)
{
    if (!isReadable)
        throw UnreadableReply(name + " cannot be read");
}

QJsonObject ServerReply::parse(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (document.isNull())
        throw UnreadableReply(error.errorString());
    expect(document.isObject(), "The reply");
    return document.object();
}

bool ServerReply::isMissing(const QJsonValue &value)
{
    return value.isUndefined() || value.isNull() || value == "";
}

bool ServerReply::isId(const QJsonValue &value)
{
    return isTextOrNumber(value) && Loose::toInt(value) > 0 && Loose::toInt(value) == Loose::toNumber(value);
}

int ServerReply::result(const QJsonObject &reply)
{
    const QJsonValue code = reply["result"];
    expect(!code.isArray() && !code.isObject(), "result");
    return Loose::toInt(code);
}

Text ServerReply::reason(const QJsonObject &reply)
{
    return isTextOrNumber(reply["reason"]) ? text(reply, "reason") : std::nullopt;
}

QJsonObject ServerReply::object(const QJsonObject &parent, const QString &name)
{
    expect(parent[name].isObject(), name);
    return parent[name].toObject();
}

QJsonObject ServerReply::optionalObject(const QJsonObject &parent, const QString &name)
{
    return isMissing(parent[name]) ? QJsonObject() : object(parent, name);
}

Text ServerReply::text(const QJsonObject &parent, const QString &name)
{
    const QJsonValue value = parent[name];
    if (isMissing(value))
        return std::nullopt;
    expect(isTextOrNumber(value), name);
    return Loose::toText(value);
}

bool ServerReply::hasId(const QJsonObject &parent, const QString &name)
{
    const QJsonValue value = parent[name];
    if (isId(value))
        return true;
    expect(text(parent, name).value_or("0") == "0", name);
    return false;
}

std::optional<QJsonArray> ServerReply::list(const QJsonObject &parent, const QString &name)
{
    if (isMissing(parent[name]))
        return std::nullopt;
    expect(parent[name].isArray(), name);
    const QJsonArray found = parent[name].toArray();
    for (const QJsonValue entry : found)
        expect(entry.isObject(), name);
    return found;
}

std::optional<QJsonArray> ServerReply::entries(const QJsonObject &parent, const QString &name, const QString &idName)
{
    const std::optional<QJsonArray> found = list(parent, name);
    if (!found)
        return std::nullopt;
    QJsonArray identified;
    std::copy_if(found->begin(), found->end(), std::back_inserter(identified),
                 [&](const QJsonValue &entry) { return hasId(entry.toObject(), idName); });
    return identified;
}
