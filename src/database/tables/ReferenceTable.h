#pragma once

#include "events/Payloads.h"
#include "platform/SqlUnit.h"

#include <QSet>

/// The new content of one of the tables that every login replaces whole.
class ReferenceTable
{
public:
    explicit ReferenceTable(QString name) : m_name(std::move(name)) {}

    /// The value for a not-null column: a missing text is stored as the empty one, so that the row is not lost.
    static SqlValue required(const Text &text) { return text.value_or(""); }

    void add(SqlValues row) { m_rows.push_back(std::move(row)); }
    /// Leaves out a row whose id is no number or repeats an earlier row's.
    void addWithId(const QJsonValue &id, SqlValues row);

    SqlUnit replacement() const;

private:
    QString m_name;
    std::vector<SqlValues> m_rows;
    QSet<int> m_ids;
};
