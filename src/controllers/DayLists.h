#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

/// The rows and logs of one day, as the server listed them. A list that the reply lacks is none, which is not the same
/// as empty: it says nothing about what the server has dropped.
///
/// What the lists leave out is pruned from the store and a stored log is never read from the server again, so one
/// entry that does not say whose it is, what it records or when makes the whole reply an UnreadableReply.
struct DayLists
{
    /// From a reply to the list request for that day key.
    static DayLists read(const QJsonObject &reply, const QString &day);
    /// From a reply to the request for one child's record.
    static DayLists readRecord(const QJsonObject &reply, const QString &day);

    bool hasRows() const { return (children && !children->isEmpty()) || (staff && !staff->isEmpty()); }

    std::optional<QJsonArray> children;
    std::optional<QJsonArray> childLogs;
    std::optional<QJsonArray> staff;
    std::optional<QJsonArray> staffLogs;
};
