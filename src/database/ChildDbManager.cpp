/*
 * Caches the children of a login and gives them back as one JSON array, in no set order.
 */
#include "database/ChildDbManager.h"

#include "database/tables/ReferenceTable.h"

void ChildDbManager::saveChildren(const std::optional<QJsonArray> &children)
{
    ReferenceTable table("main.children");
    for (const QJsonValue entry : children.value_or(QJsonArray())) {
        SqlValues row;
        // Each name is both the key in the entry and the column in the table, so the two must stay
        // alike.
        for (const char *column : {"childId", "childName", "img", "stuSession", "classIds", "cardNumber"})
            row[column] = entry[QLatin1String(column)];
        table.add(std::move(row));
    }
    write(table.replacement());
}

void ChildDbManager::getChildren()
{
    read({"SELECT * FROM main.children", {}}, SQLDataEvent::GET_DATA_COMPLETE, [](const SqlRows &rows) {
        QJsonArray children;
        std::copy(rows.begin(), rows.end(), std::back_inserter(children));
        return children;
    });
}
