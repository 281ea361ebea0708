#pragma once

#include <QString>

#include <variant>

/// What the wedge has typed that is not yet a temperature or an id. It is kept across pages.
struct WedgeBuffer
{
    QString input;
    /// A full stop came on a page that takes no temperatures; the key after it is the rest of that temperature.
    bool swallowsNextKey = false;
};

struct WedgeTemperature
{
    /// With one decimal, or a text that is no number.
    QString text;
};

struct WedgeChildId
{
    int id;
};

struct WedgeMisplacedTemperature
{
};

using WedgeResult = std::variant<std::monostate, WedgeTemperature, WedgeChildId, WedgeMisplacedTemperature>;

/// Adds one key to the buffer and gives what it completes, if anything.
WedgeResult decodeWedgeKey(WedgeBuffer &buffer, unsigned keyCode, bool takesTemperatures);
