#include "core/LooseValue.h"

#include "core/Manager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Wrapping around instead would turn a huge number into somebody else's id.
int wholePart(double number)
{
    return std::abs(number) <= std::numeric_limits<int>::max() ? int(number) : 0;
}

bool isDigit(QChar character)
{
    return character >= '0' && character <= '9';
}

} // namespace

double Loose::number(const Text &text)
{
    // The store's thread reads numbers too, so each thread has patterns of its own.
    static thread_local const QRegularExpression decimal(
        R"(\A[+-]?(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+)(?:[eE][+-]?[0-9]+)?\z)");
    static thread_local const QRegularExpression hexadecimal(R"(\A[+-]?0[xX][0-9a-fA-F]{1,15}\z)");

    if (!text)
        return notANumber;
    const QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return 0;
    // A list load reads thousands of ids, which need no pattern.
    if (std::ranges::all_of(trimmed, isDigit) || decimal.match(trimmed).hasMatch())
        return trimmed.toDouble();
    if (hexadecimal.match(trimmed).hasMatch())
        return double(trimmed.toLongLong(nullptr, 16));
    return notANumber;
}

int Loose::integer(const Text &text)
{
    return wholePart(number(text));
}

std::optional<int> Loose::wholeNumber(const Text &text)
{
    const double value = number(text);
    if (!text || text->trimmed().isEmpty() || value != std::trunc(value)
        || std::abs(value) > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

QString Loose::decimalText(double number)
{
    return std::isnan(number) ? "NaN" : QString::number(number, 'f', QLocale::FloatingPointShortest);
}

Text Loose::toText(const QJsonValue &value)
{
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    if (value.isString())
        return value.toString();
    return value.isDouble() ? decimalText(value.toDouble()) : jsonText(value);
}

double Loose::toNumber(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    return value.isString() ? number(value.toString()) : value.toDouble(notANumber);
}

int Loose::toInt(const QJsonValue &value)
{
    return wholePart(toNumber(value));
}

bool Loose::toFlag(const QJsonValue &value)
{
    return Manager::toBoolean(toText(value));
}

QJsonValue Loose::toJson(const Text &text)
{
    return text ? QJsonValue(*text) : QJsonValue();
}

QString Loose::jsonText(const QJsonValue &value)
{
    // A document must be a list or an object, so the value is wrapped and the brackets are cut off again.
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1));
}
