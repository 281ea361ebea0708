/*
 * Shows the teacher's picture and the centre's logo together: setTeacher() updates both, and a
 * null teacher passes null to each of them.
 */
#include "views/screens/main/MainHeader.h"

#include "models/vo/Teacher.h"

void MainHeader::cleanUp()
{
    m_logo.clear();
    m_teacherPicture.clear();
}

void MainHeader::setTeacher(const TeacherPtr &teacher)
{
    constexpr int photoAttempts = 3;
    change(m_teacher, teacher);
    m_teacherPicture.show(teacher, photoAttempts);
    m_logo.show(teacher ? teacher->centre : nullptr);
}

QString MainHeader::teacherName() const
{
    return m_teacher ? m_teacher->name.value_or("") : "";
}
