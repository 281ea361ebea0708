#include "database/tables/Listed.h"

void setListed(SqlSession &db, const std::vector<SqlValue> &values)
{
    db.run("CREATE TEMP TABLE IF NOT EXISTS listed (value)");
    db.run("DELETE FROM temp.listed");
    // A NULL in the list would make "NOT IN" false for every row.
    for (const SqlValue &value : values)
        db.run("INSERT INTO temp.listed SELECT :value WHERE :value IS NOT NULL", {{"value", value}});
}

void setListed(SqlSession &db, const std::vector<SqlValues> &rows, std::string_view column)
{
    std::vector<SqlValue> values;
    values.reserve(rows.size());
    for (const SqlValues &row : rows)
        values.push_back(row.at(column));
    setListed(db, values);
}
