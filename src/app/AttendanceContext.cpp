#include "app/AttendanceContext.h"

#include "controllers/CheckIfServerHasLatestData.h"
#include "controllers/DeleteLog.h"
#include "controllers/DownloadResources.h"
#include "controllers/GetAttendanceRecord.h"
#include "controllers/GetAttendances.h"
#include "controllers/GetAuthorizationLists.h"
#include "controllers/GetUserInfo.h"
#include "controllers/Login.h"
#include "controllers/LoginAttendance.h"
#include "controllers/Logout.h"
#include "controllers/ProcessAudioAPI.h"
#include "controllers/ProcessVersionCheck.h"
#include "controllers/SaveLogItems.h"
#include "controllers/SendFace.h"
#include "controllers/TempDeleteLog.h"
#include "mediators/ChildSummaryScreenMediator.h"
#include "mediators/ChildrenListsScreenMediator.h"
#include "mediators/LevelClassScreenMediator.h"
#include "mediators/LoadingScreenMediator.h"
#include "mediators/LoginScreenMediator.h"
#include "mediators/MainAppMediator.h"
#include "mediators/MainScreenMediator.h"
#include "mediators/RemarksScreenMediator.h"
#include "mediators/VisualCheckScreenMediator.h"
#include "models/AttendanceModel.h"
#include "models/ClassModel.h"
#include "models/LoginModel.h"
#include "models/TeacherModel.h"
#include "views/MainApp.h"
#include "views/screens/ChildSummaryScreen.h"
#include "views/screens/ChildrenListsScreen.h"
#include "views/screens/LevelClassScreen.h"
#include "views/screens/LoadingScreen.h"
#include "views/screens/LoginScreen.h"
#include "views/screens/MainScreen.h"
#include "views/screens/RemarksScreen.h"
#include "views/screens/VisualCheckScreen.h"

void AttendanceContext::startup()
{
    mapCommands();
    mapSingletons();
    mapMediators();
}

void AttendanceContext::mapCommands()
{
    mapCommand<Login>(LoginEvent::LOGIN);
    mapCommand<GetUserInfo>(LoginEvent::GET_USER_INFO);
    mapCommand<Logout>(LogoutEvent::LOGOUT);
    mapCommand<GetAttendances>(AttendanceEvent::GET_ALL_LISTS);
    mapCommand<GetAttendanceRecord>(AttendanceEvent::GET_ATTENDANCE_RECORD_DETAILS);
    mapCommand<DeleteLog>(AttendanceEvent::PROCESS_DELETE_LOG);
    mapCommand<TempDeleteLog>(AttendanceEvent::PROCESS_TEMP_DELETE_LOG);
    mapCommand<ProcessVersionCheck>(VersionCheckerEvent::PROCESS_VERSION_CHECK);
    mapCommand<LoginAttendance>(LoginEvent::LOGIN_ATTENDANCE);
    mapCommand<SaveLogItems>(AttendanceEvent::SAVE_ATTENDANCE_LOGS);
    mapCommand<GetAuthorizationLists>(AttendanceEvent::GET_AUTHORIZATION_LISTS);
    mapCommand<SendFace>(AttendanceEvent::SEND_FACE);
    mapCommand<DownloadResources>(LoadingEvent::DOWNLOAD_RESOURCES);
    mapCommand<ProcessAudioAPI>(AttendanceEvent::PROCESS_AUDIO_API);
    mapCommand<CheckIfServerHasLatestData>(AttendanceEvent::CHECK_IF_SERVER_HAS_LATEST_DATA);
}

void AttendanceContext::mapSingletons()
{
    mapSingleton<LoginModel>();
    mapSingleton<TeacherModel>();
    mapSingleton<ClassModel>();
    mapSingleton<AttendanceModel>();
}

void AttendanceContext::mapMediators()
{
    mapMediator<MainApp, MainAppMediator>();
    mapMediator<LoadingScreen, LoadingScreenMediator>();
    mapMediator<LoginScreen, LoginScreenMediator>();
    mapMediator<MainScreen, MainScreenMediator>();
    mapMediator<LevelClassScreen, LevelClassScreenMediator>();
    mapMediator<ChildrenListsScreen, ChildrenListsScreenMediator>();
    mapMediator<ChildSummaryScreen, ChildSummaryScreenMediator>();
    mapMediator<VisualCheckScreen, VisualCheckScreenMediator>();
    mapMediator<RemarksScreen, RemarksScreenMediator>();
}
