#pragma once

#include "events/Payloads.h"

#include <QDateTime>
#include <QImage>
#include <QJsonObject>

/// A tap or a long press on a status tile, and the icon that it touched, if any.
struct TileGesture
{
    bool isLongPress = false;
    bool onModeIcon = false;
    bool onVisualCheckIcon = false;
};

/// The options that travel with an event. Each event type sets the few that concern it.
struct SearchVars
{
    // List requests
    std::optional<QDateTime> selectedDate;
    bool singleClass = false;

    /// The number of the list read that is answered.
    int listRead = 0;

    // Quick actions
    bool isMode = false;
    bool isVisualCheck = false;
    /// The gesture that the list routed to a record, a visual check or a quick action.
    std::optional<TileGesture> tileGesture;

    /// A temperature reading.
    Text temp;

    // The face search: the centre's group code, the picture as Base64 JPEG text, and the server's answer
    Text groupID;
    Text img;
    std::optional<QJsonObject> response;

    // Speech scoring: the WAV bytes and their score
    QByteArray audio;
    std::optional<double> accuracy;

    /// The day rows that a step of the offline start found or wrote.
    std::optional<AttendanceList> rows;

    /// The visual-check photo that was touched.
    QImage texture;
};
