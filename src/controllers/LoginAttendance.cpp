#include "controllers/LoginAttendance.h"

#include "events/AttendanceEvent.h"
#include "events/ClassEvent.h"
#include "events/TeacherEvent.h"
#include "framework/Context.h"
#include "models/AttendanceModel.h"
#include "models/ClassModel.h"
#include "models/LoginModel.h"
#include "models/TeacherModel.h"

LoginAttendance::LoginAttendance(Context &context, const LoginEvent &)
    : CustomCommand(context), m_login(context.get<LoginModel>()), m_teachers(context.get<TeacherModel>()),
      m_classes(context.get<ClassModel>()), m_attendance(context.get<AttendanceModel>())
{}

void LoginAttendance::execute()
{
    m_answer = m_bus.once({AttendanceEvent::GET_LOGIN_DATA_SUCCESS, [this] { readClasses(); }},
                          {AttendanceEvent::GET_LOGIN_DATA_FAILED, [this] { logInOnServer(); }});
    m_attendance.checkLogin(m_login.username.value_or(""));
}

void LoginAttendance::readClasses()
{
    m_answer = m_bus.once(ClassEvent::CLASS_LIST_LOADED, [this] { readStaff(); });
    m_classes.getClasses();
}

void LoginAttendance::readStaff()
{
    m_answer = m_bus.once(TeacherEvent::GET_STAFF_COMPLETE, [this] { readClassTypes(); });
    m_teachers.getStaff();
}

void LoginAttendance::readClassTypes()
{
    m_answer = m_bus.once(ClassEvent::CLASS_TYPES_LIST_LOADED, [this] { onStoreRead(); });
    m_classes.getClassTypes();
}

void LoginAttendance::onStoreRead()
{
    if (m_classes.classes)
        completeFromStore();
    logInOnServer();
}

void LoginAttendance::completeFromStore()
{
    m_classes.selectDefaultClass();
    m_classes.parseLevels();
    m_teachers.teacher = m_attendance.teacher;
    m_attendance.updateLogin("1");
    m_bus.dispatch(LoginEvent::COMPLETE);
    m_attendance.isToRefreshLoginData = true;
}

void LoginAttendance::logInOnServer()
{
    LoginEvent login(LoginEvent::LOGIN, m_login.username, m_login.password);
    login.cached = true;
    endWith(login);
}
