#pragma once

#include "events/Payloads.h"

#include <QJsonValue>

/// The server and the store are loose about types: a number may arrive as text, and a missing value may be absent,
/// null or "". Every conversion of such a value, and every reading of a text as a number, happens here.
namespace Loose {

/// An optional sign and digits with an optional point and exponent, or "0x" and hexadecimal digits; white space
/// around it is ignored and a blank text reads as 0. None and anything else give NaN.
double number(const Text &text);
/// The whole part of number(); 0 for a text that is no number or does not fit 32 bits.
int integer(const Text &text);
/// The number when it is whole and fits 32 bits; none for anything else, a blank text included.
std::optional<int> wholeNumber(const Text &text);
/// The shortest decimal text of the number: 36.5, 37.
QString decimalText(double number);

/// A number becomes its decimal text; a list or an object its JSON text; null and absent give none.
Text toText(const QJsonValue &value);
/// NaN unless the value is a number, a boolean or a text that reads as a number.
double toNumber(const QJsonValue &value);
int toInt(const QJsonValue &value);
/// True for 1, "1", true and "true" only.
bool toFlag(const QJsonValue &value);

/// None becomes null.
QJsonValue toJson(const Text &text);
/// The compact JSON text of any value.
QString jsonText(const QJsonValue &value);

} // namespace Loose
