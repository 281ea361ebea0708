#pragma once

#include "app/AttendanceContext.h"
#include "core/AppConfig.h"
#include "core/Core.h"
#include "database/Databases.h"
#include "events/AttendanceEvent.h"
#include "framework/Stage.h"
#include "models/AttendanceModel.h"
#include "models/ClassModel.h"
#include "models/LoginModel.h"
#include "models/TeacherModel.h"
#include "standin/CentreServer.h"
#include "support/TestDevice.h"

using Fault = CentreServer::Fault;

/// The app's commands, models and store against the stand-in server, without any screen, logged in.
class CommandTest : public testing::Test
{
protected:
    CommandTest();

    /// Raises the event and lets the app come to rest.
    void raise(const Event &event);
    void logIn();
    /// What the main screen does on a logout.
    void logOut();
    void loadLists(bool isSingleClass = false);
    /// Records the arrival of the children from 100001 on, as pending logs.
    void checkIn(int childCount);

    /// Notes these events in `heard` from now on.
    void hear(std::initializer_list<AttendanceEvent::Type> types);
    /// Whether exactly this was heard since the last look, and the busy indicator is gone.
    testing::AssertionResult endedWith(AttendanceEvent::Type type, const Text &message = {});
    bool isBusy() { return !stage.overlays().views().isEmpty(); }

    /// From now on the server's result objects have this value at the path, such as "logs/0/date"; Undefined drops it.
    void damageReplies(const QString &path, const QJsonValue &value);
    SqlRows query(const QString &sql);
    int count(const QString &rows) { return query("SELECT COUNT(*) AS n FROM " + rows).at(0)["n"].toInt(); }

    TestDevice device;
    CentreServer server{{.clock = [this] { return device.clock->now(); }}};
    const std::unique_ptr<Platform> runningPlatform = device.makePlatform();
    Core core{server.url()};
    Databases databases;
    Stage stage{device.info.screenSize};
    AttendanceContext context{stage};
    Subscriptions subscriptions;
    std::vector<AttendanceEvent> heard;

    AttendanceModel &attendance() { return context.get<AttendanceModel>(); }
    ClassModel &classes() { return context.get<ClassModel>(); }
    TeacherModel &teachers() { return context.get<TeacherModel>(); }
    LoginModel &login() { return context.get<LoginModel>(); }
};
