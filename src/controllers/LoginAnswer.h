#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

/// What the server tells about the teacher and the centre when it accepts a login.
struct LoginAnswer
{
    /// Throws UnreadableReply.
    static LoginAnswer read(const QJsonObject &reply);

    QJsonObject user;
    QJsonObject distribution;
    QJsonObject centre;
    QJsonArray classes;
    std::optional<QJsonArray> staff;
    std::optional<QJsonArray> children;
    std::optional<QJsonArray> classTypes;
};
