/*
 * Caches classes and class types in two tables, each rewritten as a whole by a save and read back
 * in a fixed order through a row parser.
 */
#include "database/ClassDbManager.h"

#include "database/Parsers.h"
#include "database/tables/ReferenceTable.h"
#include "models/vo/ClassType.h"
#include "models/vo/TeacherClass.h"

void ClassDbManager::saveClasses(const std::optional<TeacherClassList> &classes)
{
    ReferenceTable table("main.class");
    for (const TeacherClassPtr &entry : classes.value_or(TeacherClassList())) {
        table.addWithId(entry->id, {{"name", ReferenceTable::required(entry->name)},
                                    {"img", ReferenceTable::required(entry->img)},
                                    {"level", ReferenceTable::required(entry->level)},
                                    {"levelId", entry->levelId},
                                    {"typeId", entry->typeId},
                                    {"levelSequence", entry->levelSequence}});
    }
    // Written even when the loop added nothing, since the replacement is also what removes the old
    // rows.
    write(table.replacement());
}

void ClassDbManager::getClasses()
{
    // The id settles ties: of two classes with level sequence 2 and the ids 9 and 4, the one with
    // id 4 comes first.
    read({"SELECT * FROM main.class ORDER BY levelSequence, id", {}}, SQLDataEvent::DATA_COMPLETE,
         Parsers::list(&TeacherClass::parseCache));
}

void ClassDbManager::saveClassTypes(const std::optional<QJsonArray> &types)
{
    ReferenceTable table("main.classTypes");
    for (const QJsonValue entry : types.value_or(QJsonArray())) {
        table.addWithId(
            entry["id"],
            {{"type", entry["type"]}, {"typeCode", entry["typeCode"]}, {"defaultVal", entry["defaultVal"]}});
    }
    write(table.replacement());
}

void ClassDbManager::getClassTypes()
{
    // The columns keep the key names of the login's entries, so the parser finds the same names in
    // a stored row.
    read({"SELECT * FROM main.classTypes ORDER BY id", {}}, SQLDataEvent::DATA_COMPLETE,
         Parsers::list(&ClassType::parse));
}
