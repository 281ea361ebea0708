#pragma once

#include <QString>

class QByteArray;

/// The reading of a notification that holds no temperature. It is no number, so the teacher is asked to measure again.
inline constexpr auto UNREADABLE_READING = "NaN";

/// The blue model sends digits without the point: "365" or "3650".
QString decodeBlueReading(const QByteArray &value);
/// The pink model sends hundredths of a degree within a binary frame; the reading has one decimal: "36.5".
QString decodePinkReading(const QByteArray &value);
