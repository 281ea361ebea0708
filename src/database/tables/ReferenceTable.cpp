/*
 * Gathers rows, skipping unusable ids, and packs them into one unit of work that empties the table
 * and refills it.
 */
#include "database/tables/ReferenceTable.h"

#include "core/LooseValue.h"

#include <cmath>

void ReferenceTable::addWithId(const QJsonValue &id, SqlValues row)
{
    const int number = Loose::toInt(id);
    if (std::isnan(Loose::toNumber(id)) || m_ids.contains(number))
        return;
    m_ids.insert(number);
    row["id"] = number;
    add(std::move(row));
}

SqlUnit ReferenceTable::replacement() const
{
    // Captures copies of the name and rows, so the unit can run after this object has gone.
    return [name = m_name, rows = m_rows](SqlSession &db) {
        db.run("DELETE FROM " + name);
        for (const SqlValues &row : rows)
            db.insert(name, row);
    };
}
