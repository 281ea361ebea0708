#include "database/tables/Listed.h"

#include <optional>
#include <string>

namespace {

/// Values bound in one statement; SQLite allows many more.
constexpr size_t VALUES_A_STATEMENT = 100;

const std::vector<std::string> &parameterNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (size_t n = 0; n < VALUES_A_STATEMENT; ++n)
            all.push_back("value" + std::to_string(n));
        return all;
    }();
    return names;
}

/// The values as a JSON array, when all of them are whole numbers, which it keeps exactly.
std::optional<QString> asWholeNumbers(const std::vector<SqlValue> &values)
{
    QString array = "[";
    array.reserve(qsizetype(values.size()) * 12 + 2);
    for (const SqlValue &value : values) {
        const int type = value.variant().typeId();
        if (type != QMetaType::LongLong && type != QMetaType::Int)
            return std::nullopt;
        if (array.size() > 1)
            array += ',';
        array += QString::number(value.variant().toLongLong());
    }
    return array + ']';
}

} // namespace

// Ids, which most lists are, go in as one text, and so in one statement.
void setListed(SqlSession &db, const std::vector<SqlValue> &values)
{
    // Its own index spares every test against the list an index of its own. A value listed twice counts once.
    db.run("CREATE TEMP TABLE IF NOT EXISTS listed (value PRIMARY KEY) WITHOUT ROWID");
    db.run("DELETE FROM temp.listed");
    if (const std::optional<QString> numbers = asWholeNumbers(values)) {
        db.run("INSERT OR IGNORE INTO temp.listed SELECT value FROM json_each(:numbers)", {{"numbers", *numbers}});
        return;
    }
    for (size_t first = 0; first < values.size(); first += VALUES_A_STATEMENT) {
        SqlValues bound;
        QStringList rows;
        for (size_t n = 0; n < VALUES_A_STATEMENT && first + n < values.size(); ++n) {
            const std::string &name = parameterNames()[n];
            bound[name] = values[first + n];
            rows.append(QString("(:%1)").arg(QString::fromStdString(name)));
        }
        // A NULL in the list would make "NOT IN" false for every row.
        db.run("INSERT OR IGNORE INTO temp.listed SELECT column1 FROM (VALUES " + rows.join(", ")
                   + ") WHERE column1 IS NOT NULL",
               bound);
    }
}

void setListed(SqlSession &db, const std::vector<SqlValues> &rows, std::string_view column)
{
    std::vector<SqlValue> values;
    values.reserve(rows.size());
    for (const SqlValues &row : rows)
        values.push_back(row.at(column));
    setListed(db, values);
}
