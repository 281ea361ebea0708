/*
 * Stores one row for each child, with the authorised persons as JSON text, and turns such rows
 * back into Authorization objects. The units only describe the work; parse takes the rows that
 * ofChild or all has read.
 */
#include "database/tables/AuthorizationTable.h"

#include "core/LooseValue.h"
#include "models/vo/Authorization.h"

#include <QJsonDocument>

SqlUnit AuthorizationTable::save(const QJsonArray &entries)
{
    return [entries](SqlSession &db) {
        for (const QJsonValue entry : entries) {
            const SqlValues key{{"childId", Loose::toInt(entry["childId"])}};
            // Makes sure that the row exists, so that the update below always finds it. A child
            // named twice ends with the later list, and children not named keep theirs.
            if (db.run("SELECT 1 FROM main.authorization WHERE childId = :childId", key).empty())
                db.insert("main.authorization", key);
            db.update("main.authorization", {{"lists", Loose::jsonText(entry["lists"])}}, key);
        }
    };
}

SqlUnit AuthorizationTable::ofChild(int childId)
{
    return {"SELECT lists FROM main.authorization WHERE childId = :childId LIMIT 1", {{"childId", childId}}};
}

SqlUnit AuthorizationTable::all()
{
    return {"SELECT lists FROM main.authorization ORDER BY id", {}};
}

AuthorizationList AuthorizationTable::parse(const SqlRows &rows)
{
    AuthorizationList persons;
    for (const QJsonObject &row : rows) {
        // Lists are joined in row order, and a person listed for two children comes twice.
        for (const QJsonValue entry : QJsonDocument::fromJson(row["lists"].toString().toUtf8()).array())
            persons.emplace_back(std::make_shared<Authorization>())->parse(entry.toObject());
    }
    return persons;
}
