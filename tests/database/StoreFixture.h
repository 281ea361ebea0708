#pragma once

#include "core/Core.h"
#include "database/AttendanceDBManager.h"
#include "database/DBConnection.h"
#include "models/vo/Attendance.h"
#include "models/vo/AttendanceLog.h"
#include "support/TestDevice.h"

inline const QString TODAY = "05 March 2024";
inline const QString YESTERDAY = "04 March 2024";

/// Both files, open, in a tablet's temporary folder.
class StoreFixture : public testing::Test
{
protected:
    StoreFixture() { start(); }

    /// Starts the store, as a new run of the app would. Gives the main cache's failure, if any.
    Text start();
    QString cachePath() const { return device.folders.storage + "/cache/" + DBConnection::DB_NAME; }

    /// The one answer of the manager to what it was just asked.
    SQLDataEvent answerOf(DbManagerBase &manager);

    template <class T>
    std::optional<T> dataOf(DbManagerBase &manager, SQLDataEvent::Type type)
    {
        const SQLDataEvent answer = answerOf(manager);
        EXPECT_EQ(answer.type(), type.value);
        return answer.dataAs<T>();
    }

    /// Runs SQL on the main cache. Each row comes as its values, in the order of the column names, joined with "/".
    QStringList sql(const QString &statement);

    void record(const AttendanceLogList &logs, const DayRowFields &fields = {});
    AttendanceLogList logsOf(int childId);
    AttendancePtr readChild(int childId);

    static AttendancePtr child(int id, const QString &name, const QString &classIds = "|3|");
    static AttendancePtr staff(int id, const QString &name);
    /// A pending log of today, with a reference code of its own.
    static AttendanceLogPtr log(int childId, const char *action, const QString &value,
                                const QString &time = "08:00:00");
    static AttendanceLogPtr staffLog(int staffId, const char *action, const QString &value);

    TestDevice device;
    std::unique_ptr<Platform> platform = device.makePlatform();
    Core core;
    std::optional<Databases> databases;
    AttendanceDBManager store;
};
