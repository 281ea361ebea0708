#include "controllers/RequestFields.h"

#include "framework/Context.h"
#include "models/ClassModel.h"
#include "models/TeacherModel.h"
#include "models/vo/Teacher.h"
#include "models/vo/TeacherClass.h"

QString RequestFields::groupCode(Context &context)
{
    const TeacherPtr teacher = context.get<TeacherModel>().teacher;
    return teacher && teacher->centre ? teacher->centre->dcodeId.value_or("") : QString();
}

int RequestFields::selectedClassId(Context &context)
{
    const TeacherClassPtr selected = context.get<ClassModel>().selectedClass;
    return selected ? selected->id : TeacherClass::STAFF_ID;
}

QString RequestFields::classIds(Context &context, bool isSingleClass)
{
    return isSingleClass ? QString::number(selectedClassId(context)) : context.get<ClassModel>().classesIds();
}
