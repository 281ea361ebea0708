#include "controllers/Logout.h"

#include "core/Manager.h"
#include "core/MyConstants.h"
#include "framework/Context.h"
#include "models/AttendanceModel.h"
#include "models/ClassModel.h"
#include "models/LoginModel.h"
#include "models/TeacherModel.h"
#include "platform/Platform.h"

namespace {

void resetStoredSettings()
{
    KeyValueStore &store = platform().store;
    store.setValue(MyConstants::LANGUAGE_SO, "languageSelected", std::nullopt);
    store.setValues(MyConstants::SCANNER_STATE_SO, {{"state", "barcode"},
                                                    {"window", "hide"},
                                                    {"type", Manager::isAndroid() ? "back" : "front"},
                                                    {"isVisualCheck", "yes"},
                                                    {"selectedClassTypes", "1,3"}});
    store.setValue(MyConstants::DOWNLOAD_RESOURCES_SO, "date", std::nullopt);
    store.setValue(MyConstants::ATTENDANCEAPP_STATE_SO, "stateSelected", std::nullopt);
}

} // namespace

void Logout::execute()
{
    auto &teachers = m_context.get<TeacherModel>();
    auto &attendance = m_context.get<AttendanceModel>();

    m_context.get<LoginModel>().clearLogin();
    resetStoredSettings();
    attendance.updateLogin("0");
    teachers.removeTeacherLoginCache();
    teachers.clean();
    m_context.get<ClassModel>().clean();
    attendance.clearAttendanceData();
    attendance.clean();

    m_bus.dispatch(LogoutEvent::COMPLETE);
    finish();
}
