#include "models/thermometer/Readings.h"

#include <QRegularExpression>

namespace {

// What fits into a notification of the standard size.
constexpr qsizetype longestValue = 20;
constexpr qsizetype shortestPinkValue = 7;

} // namespace

QString decodeBlueReading(const QByteArray &value)
{
    // Given a point after its second character, much else would read as a temperature: "36 ", "36e0", "365365".
    static const QRegularExpression digitsAndPadding(R"(\A([0-9]{3,4})[\s\x00]*\z)");
    const QRegularExpressionMatch match = digitsAndPadding.match(QLatin1String(value.constData(), value.size()));
    return value.size() <= longestValue && match.hasMatch() ? match.captured(1) : UNREADABLE_READING;
}

QString decodePinkReading(const QByteArray &value)
{
    if (value.size() < shortestPinkValue || value.size() > longestValue)
        return UNREADABLE_READING;

    // The first two decimal digits are the whole degrees, so a number of three digits is in tenths already.
    const int number = (quint8(value[5]) & 0x0F) << 8 | quint8(value[6]);
    if (number < 100)
        return UNREADABLE_READING;
    const int tenths = number < 1000 ? number : (number + 5) / 10;
    return QString("%1.%2").arg(tenths / 10).arg(tenths % 10);
}
