#pragma once

#include "events/Payloads.h"

#include <QJsonArray>
#include <QJsonObject>

#include <stdexcept>

/// Thrown by whoever reads a reply and finds that it cannot be used; the request then counts as failed.
class UnreadableReply : public std::runtime_error
{
public:
    explicit UnreadableReply(const QString &reason) : std::runtime_error(reason.toStdString()) {}
};

/// Checked readings of a reply's members. A missing member is absent, null or "". Each reading throws UnreadableReply
/// for a member of another type, so a command reads all that it needs before it changes anything.
namespace ServerReply {

/// Throws, naming the member, unless it is readable.
void expect(bool isReadable, const QString &name);

/// The JSON object that the body holds.
QJsonObject parse(const QByteArray &body);

bool isMissing(const QJsonValue &value);
/// A whole number above 0, as a number or as text.
bool isId(const QJsonValue &value);

/// The result code; 0 when it is missing or a word.
int result(const QJsonObject &reply);
/// The failure text, when the server gave one.
Text reason(const QJsonObject &reply);

/// Also throws when the member is missing.
QJsonObject object(const QJsonObject &parent, const QString &name);
/// Empty when the member is missing.
QJsonObject optionalObject(const QJsonObject &parent, const QString &name);
/// None when the member is missing.
Text text(const QJsonObject &parent, const QString &name);
/// False when the member is missing or 0.
bool hasId(const QJsonObject &parent, const QString &name);

/// A list of objects; none when the member is missing.
std::optional<QJsonArray> list(const QJsonObject &parent, const QString &name);
/// The same without the objects that carry no id under idName.
std::optional<QJsonArray> entries(const QJsonObject &parent, const QString &name, const QString &idName);

} // namespace ServerReply
