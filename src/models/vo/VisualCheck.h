#pragma once

#include "events/Payloads.h"

#include <QJsonArray>
#include <QJsonObject>

/// One item of the visual health check.
struct VisualCheck
{
    void parseJSON(const QJsonObject &entry);

    Text title;
    /// The item's code, such as "VC5".
    Text value;
    /// "1" ticked, "0" not.
    Text checked;
    /// Base64 JPEG text.
    Text image;
};

using VisualCheckList = std::vector<VisualCheck>;

/// Items are written in two forms: the server's {"title", "value", "checked"} and the app's {"<code>": "<title>"}.
/// These read both, element by element.
VisualCheckList parseVisualCheckItems(const QJsonArray &items);
/// None for a text that is no JSON list.
std::optional<VisualCheckList> parseVisualCheckText(const QString &text);
