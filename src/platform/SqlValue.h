#pragma once

#include <QJsonObject>
#include <QVariant>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

/// Values by parameter or column name, in the order of the names. The names are literals of the program, never outside
/// input. A store makes thousands of these a second, so they lie in one block rather than a tree: changing the names
/// moves the values, and a reference to one lasts only until then.
class SqlValues
{
public:
    using value_type = std::pair<std::string_view, SqlValue>;
    using Entries = std::vector<value_type>;
    using iterator = Entries::iterator;
    using const_iterator = Entries::const_iterator;

    SqlValues() = default;
    /// Of two values of one name, the first is kept.
    SqlValues(std::initializer_list<value_type> values) { insert(values); }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    const_iterator find(std::string_view name) const
    {
        const auto found = lowerBound(name);
        return found != m_entries.end() && found->first == name ? found : m_entries.end();
    }
    iterator find(std::string_view name)
    {
        const auto found = lowerBound(name);
        return found != m_entries.end() && found->first == name ? found : m_entries.end();
    }
    bool contains(std::string_view name) const { return find(name) != end(); }
    /// Throws std::out_of_range when there is no such value.
    const SqlValue &at(std::string_view name) const
    {
        const auto found = find(name);
        if (found == end())
            throw std::out_of_range("no value named " + std::string(name));
        return found->second;
    }

    SqlValue &operator[](std::string_view name) { return emplace(name, SqlValue()).first->second; }
    /// Adds the value unless one of that name is there.
    std::pair<iterator, bool> emplace(std::string_view name, SqlValue value)
    {
        const auto found = lowerBound(name);
        if (found != m_entries.end() && found->first == name)
            return {found, false};
        return {m_entries.emplace(found, name, std::move(value)), true};
    }
    void insert(std::initializer_list<value_type> values)
    {
        // Values listed in the order of their names go in as they are.
        const auto isAfter = [](const value_type &one, const value_type &next) { return one.first >= next.first; };
        if (m_entries.empty() && std::adjacent_find(values.begin(), values.end(), isAfter) == values.end()) {
            m_entries.assign(values);
            return;
        }
        m_entries.reserve(m_entries.size() + values.size());
        for (const value_type &value : values)
            emplace(value.first, value.second);
    }
    size_t erase(std::string_view name)
    {
        const auto found = find(name);
        if (found == end())
            return 0;
        m_entries.erase(found);
        return 1;
    }
    template <class Predicate>
    void eraseIf(Predicate predicate)
    {
        std::erase_if(m_entries, predicate);
    }

private:
    Entries::iterator lowerBound(std::string_view name)
    {
        return std::ranges::lower_bound(m_entries, name, {}, &value_type::first);
    }
    Entries::const_iterator lowerBound(std::string_view name) const
    {
        return std::ranges::lower_bound(m_entries, name, {}, &value_type::first);
    }

    Entries m_entries;
};

/// Only these of the values.
SqlValues pick(const SqlValues &values, std::initializer_list<std::string_view> names);

/// Rows, each keyed by column name.
using SqlRows = std::vector<QJsonObject>;
