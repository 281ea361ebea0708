#pragma once

#include "core/Core.h"
#include "database/Databases.h"
#include "models/AttendanceModel.h"
#include "support/TestDevice.h"

/// An attendance model on real database files, with a small centre: Ann (1) and Ben (2) in class 10, Cleo (3) in class
/// 20, and the staff members Sam (1, the same id as Ann) and Tina (7), who is logged in.
class ModelTest : public testing::Test
{
protected:
    static constexpr auto TODAY = "05 March 2024";

    ModelTest();

    static QJsonObject child(int id, const QString &name, int classId = 10, const QJsonValue &img = {});
    static QJsonArray children();
    static QJsonArray staff();
    static AttendancePtr draftOf(int childId, int mode, const Text &temperature = {});
    static AttendancePtr staffDraftOf(int staffId, int mode, const Text &temperature = {});
    /// Each log as "action=value".
    static QStringList describe(const std::optional<AttendanceLogList> &logs);

    /// Stores today's lists, and shows class 10.
    void loadLists(const QJsonArray &childRows = children());
    /// Both steps of a save, as a screen takes them.
    void save(const AttendancePtr &draft);
    AttendanceLogList pendingLogs();
    /// Opens the child's record with its logs.
    AttendancePtr openRecord(int childId);
    AttendancePtr row(std::size_t position) const { return model.attendances.value().at(position); }
    /// Changes the main cache behind the app's back.
    void execute(const QString &sql);

    /// Collects the events of the type from now on.
    template <class E>
    const std::vector<E> &watch(EventType<E> type)
    {
        const auto events = std::make_shared<std::vector<E>>();
        m_watches += bus.on(type, [events](const E &event) { events->push_back(event); });
        return *events;
    }

    TestDevice device;
    std::unique_ptr<Platform> tablet = device.makePlatform();
    Core core;
    Databases databases;
    EventDispatcher bus;
    AttendanceModel model{bus};
    TeacherPtr tina;

private:
    Subscriptions m_watches;
};
