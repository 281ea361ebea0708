#include "controllers/Login.h"

#include "controllers/LoginAnswer.h"
#include "controllers/RequestFields.h"
#include "core/AppConfig.h"
#include "framework/Context.h"
#include "models/AttendanceModel.h"
#include "models/ClassModel.h"
#include "models/LoginModel.h"
#include "models/TeacherModel.h"

namespace {

constexpr int noAccess = -3;
constexpr int storeReadCount = 3;

} // namespace

Login::Login(Context &context, const LoginEvent &event)
    : CustomCommand(context), m_login(context.get<LoginModel>()), m_teachers(context.get<TeacherModel>()),
      m_classes(context.get<ClassModel>()), m_attendance(context.get<AttendanceModel>()),
      m_username(event.username.value_or("")), m_password(event.password.value_or("")),
      m_isSilent(m_attendance.isToRefreshLoginData)
{}

void Login::execute()
{
    processAPI({{"action", "attlogin"}, {"username", m_username}, {"password", m_password}},
               {.statusSpinnerMessage = m_isSilent ? std::nullopt : Text(AppConfig::sysMsg("Text5"))});
}

void Login::onAPIResult(const QJsonObject &resultObj)
{
    switch (ServerReply::result(resultObj)) {
    case SUCCESS:
        onAccepted(LoginAnswer::read(resultObj));
        break;
    case EXPIRED:
        onFailed(AppConfig::sysMsg("Text48"));
        break;
    case noAccess:
        onFailed(AppConfig::sysMsg("Text71"));
        break;
    default:
        onRejected();
    }
}

void Login::onAPIFailed(bool connected, const QString &)
{
    if (!connected)
        m_offlineMessage = NO_CONNECTION_MESSAGE;
    onFailed(m_offlineMessage);
}

void Login::onAccepted(const LoginAnswer &answer)
{
    const auto onStored = [this](StoreOutcome outcome, const QString &error) {
        if (outcome == StoreOutcome::Committed)
            onComplete();
        else
            onFailed(outcome == StoreOutcome::NotCommitted ? Text(error) : std::nullopt);
    };
    storeAtOnce([this, answer] { initData(answer); }, onStored);
}

void Login::onRejected()
{
    m_login.clearLogin();
    m_attendance.updateLogin("0");
    onFailed();
}

void Login::initData(const LoginAnswer &answer)
{
    // Once the classes have been shown, the selection is the teacher's: a list or a record may be open on it.
    const bool keepsSelection = m_isSilent && !m_attendance.isFirstTimeLoad;

    m_teachers.init(answer.user, answer.distribution, answer.centre);
    m_classes.init(answer.classes, keepsSelection, true);
    m_teachers.saveStaff(answer.staff);
    m_classes.saveChildren(answer.children);
    m_classes.saveClassTypes(answer.classTypes);
}

void Login::onComplete()
{
    m_login.replaceLogin(m_username, m_password);
    m_attendance.isToRefreshLoginData = false;
    if (m_isSilent) {
        end();
    } else {
        m_attendance.updateLogin("1");
        endWithSuccess();
    }
}

void Login::onFailed(const Text &message)
{
    m_attendance.isToRefreshLoginData = false;
    if (m_isSilent) {
        end();
    } else if (m_attendance.checkIfLoggedIn()) {
        continueFromStore();
    } else {
        m_attendance.updateLogin("0");
        m_teachers.removeTeacherLoginCache();
        endWithFailure(message);
    }
}

void Login::continueFromStore()
{
    if (m_login.username != m_username || m_login.password != m_password) {
        endWithFailure(m_offlineMessage);
        return;
    }
    const auto read = [this] { onStoreRead(); };
    m_reads += m_bus.once(TeacherEvent::GET_TEACHER_COMPLETE, read);
    m_reads += m_bus.once(ClassEvent::CLASS_LIST_LOADED, read);
    m_reads += m_bus.once(ClassEvent::CLASS_TYPES_LIST_LOADED, read);
    m_teachers.getTeacher();
    m_classes.getClasses();
    m_classes.getClassTypes();
}

void Login::onStoreRead()
{
    if (++m_getTeacherAndClassesCount < storeReadCount)
        return;
    if (m_teachers.teacher && m_classes.classes)
        endWithSuccess();
    else
        endWithFailure(m_offlineMessage);
}

void Login::endWithSuccess()
{
    LoginEvent success(LoginEvent::COMPLETE);
    success.classId = RequestFields::selectedClassId(m_context);
    success.userId = m_teachers.teacher->id;
    endWith(success);
}

void Login::endWithFailure(const Text &message)
{
    endWith(LoginEvent::failed(message.value_or(AppConfig::sysMsg("Text4"))));
}
