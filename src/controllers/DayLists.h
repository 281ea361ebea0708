#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

/// The rows and logs of one day, as the server listed them; a list that the reply lacks is none. An entry that does
/// not say whose it is or what it records is left out, so that it cannot keep the rest of the day from loading.
struct DayLists
{
    /// From a reply to the list request for that day key. Throws UnreadableReply.
    static DayLists read(const QJsonObject &reply, const QString &askedDay);
    /// From a reply to the request for one child's record.
    static DayLists readRecord(const QJsonObject &reply, const QString &askedDay);

    bool hasRows() const { return (children && !children->isEmpty()) || (staff && !staff->isEmpty()); }

    QString day;
    std::optional<QJsonArray> children;
    std::optional<QJsonArray> childLogs;
    std::optional<QJsonArray> staff;
    std::optional<QJsonArray> staffLogs;
    /// No child and no log was left out, so what the lists lack is gone from the server.
    bool isWhole = false;
};
