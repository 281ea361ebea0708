#pragma once

#include <QJsonObject>
#include <QVariant>

#include <map>
#include <optional>
#include <string_view>

/// One bound value of a statement: NULL, a number or a text. A flag is stored as 1 or 0.
class SqlValue
{
public:
    SqlValue() = default;
    SqlValue(int number) : SqlValue(qint64(number)) {}
    SqlValue(qint64 number) : m_value(number) {}
    SqlValue(const char *text) : SqlValue(QString(text)) {}
    SqlValue(const QString &text);
    SqlValue(const std::optional<QString> &text) : SqlValue(text ? SqlValue(*text) : SqlValue()) {}
    /// Keeps a number a number and a text a text; a list or an object becomes NULL.
    SqlValue(const QJsonValue &value);

    const QVariant &variant() const { return m_value; }
    int toInt() const { return m_value.toInt(); }
    std::optional<QString> toText() const;

private:
    QVariant m_value;
};

/// Values by parameter or column name. The names are literals of the program, never outside input.
using SqlValues = std::map<std::string_view, SqlValue>;

/// Only these of the values.
SqlValues pick(const SqlValues &values, std::initializer_list<std::string_view> names);

/// Rows, each keyed by column name.
using SqlRows = std::vector<QJsonObject>;
