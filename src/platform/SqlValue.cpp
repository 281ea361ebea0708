/*
 * Turns texts and JSON values into values that a statement can bind.
 */
#include "platform/SqlValue.h"

// Qt would bind a null QString as NULL.
SqlValue::SqlValue(const QString &text) : m_value(text.isNull() ? QString("") : text) {}

// A whole number such as 3.0 is kept as the integer 3; for 2.5, toInteger() gives 0, so the double
// stays.
SqlValue::SqlValue(const QJsonValue &value)
{
    if (value.isString())
        *this = value.toString();
    else if (value.isBool())
        *this = int(value.toBool());
    else if (value.isDouble())
        m_value = double(value.toInteger()) == value.toDouble() ? QVariant(value.toInteger()) : value.toDouble();
}

std::optional<QString> SqlValue::toText() const
{
    return m_value.isValid() ? std::optional(m_value.toString()) : std::nullopt;
}

SqlValues pick(const SqlValues &values, std::initializer_list<std::string_view> names)
{
    // A name that the values lack throws std::out_of_range.
    SqlValues picked;
    for (const std::string_view name : names)
        picked.emplace(name, values.at(name));
    return picked;
}
