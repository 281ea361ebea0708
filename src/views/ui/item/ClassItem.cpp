#include "views/ui/item/ClassItem.h"

#include "models/vo/TeacherClass.h"

void ClassItem::setTeacherClass(const TeacherClassPtr &teacherClass)
{
    constexpr int pictureAttempts = 3;
    m_class = teacherClass;
    setText(teacherClass->name.value_or(""));
    m_picture.show(teacherClass, pictureAttempts);
}

int ClassItem::classId() const
{
    return m_class ? m_class->id : 0;
}
