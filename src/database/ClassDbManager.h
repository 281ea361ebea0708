#pragma once

#include "database/DbManagerBase.h"

#include <QJsonArray>

/// The teacher's classes and the class types. A save replaces all that is stored; none empties the table.
class ClassDbManager : public DbManagerBase
{
public:
    void saveClasses(const std::optional<TeacherClassList> &classes);
    /// DATA_COMPLETE: TeacherClassList, by level sequence.
    void getClasses();

    /// Takes the login answer's entries.
    void saveClassTypes(const std::optional<QJsonArray> &types);
    /// DATA_COMPLETE: ClassTypeList, by id.
    void getClassTypes();
};
