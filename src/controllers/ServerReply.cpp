#include "controllers/ServerReply.h"

#include "core/LooseValue.h"

#include <QJsonDocument>

#include <cmath>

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
    expect(isMissing(code) || !std::isnan(Loose::toNumber(code)), "result");
    return Loose::toInt(code);
}

Text ServerReply::reason(const QJsonObject &reply)
{
    return isTextOrNumber(reply["reason"]) ? Loose::toText(reply["reason"]) : std::nullopt;
}

QJsonObject ServerReply::object(const QJsonObject &parent, const QString &name)
{
    expect(parent[name].isObject(), name);
    return parent[name].toObject();
}

QString ServerReply::text(const QJsonObject &parent, const QString &name)
{
    expect(isTextOrNumber(parent[name]) && !isMissing(parent[name]), name);
    return Loose::toText(parent[name]).value_or("");
}

int ServerReply::id(const QJsonObject &parent, const QString &name)
{
    expect(isId(parent[name]), name);
    return Loose::toInt(parent[name]);
}

std::optional<QJsonArray> ServerReply::list(const QJsonObject &parent, const QString &name)
{
    if (isMissing(parent[name]))
        return std::nullopt;
    expect(parent[name].isArray(), name);
    return parent[name].toArray();
}

std::optional<QJsonArray> ServerReply::entries(const QJsonObject &parent, const QString &name, const QString &idName)
{
    const std::optional<QJsonArray> found = list(parent, name);
    for (const QJsonValue entry : found.value_or(QJsonArray()))
        expect(isId(entry[idName]), name);
    return found;
}
