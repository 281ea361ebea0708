#pragma once

#include <QJsonValue>

#include <vector>

/// A column of the person's day row that a recording sets, with its value: a number, a text, a flag or null.
struct DayRowField
{
    enum Column { Mode, TempCheck, VisualCheckItems, VisualCheck, Remark };

    bool operator==(const DayRowField &) const = default;

    Column column;
    QJsonValue value;
};

using DayRowFields = std::vector<DayRowField>;
