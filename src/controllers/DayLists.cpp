#include "controllers/DayLists.h"

#include "controllers/ServerReply.h"
#include "core/DateTimeManager.h"
#include "core/LooseValue.h"
#include "models/vo/AttendanceLog.h"

#include <QLocale>

namespace {

// The store compares days as whole texts, so a day in another spelling would never be read back.
QString dayKeyOf(const QJsonObject &parent, const QString &usualDay)
{
    const QString text = ServerReply::text(parent, "date").value_or(usualDay);
    if (text == usualDay)
        return usualDay;
    for (const char *pattern : {"d MMMM yyyy", "d MMM yyyy", "yyyy-M-d"}) {
        if (const QDate day = QLocale::c().toDate(text.simplified(), pattern); day.isValid())
            return DateTimeManager::getFormattedDate(day.startOfDay());
    }
    return usualDay;
}

// A mode without its value would read as an absence, and stand in the way of the arrival.
bool recordsSomething(const QJsonObject &log)
{
    const Text action = ServerReply::text(log, "action");
    return action && (action != AttendanceLog::MODE || ServerReply::text(log, "status"));
}

std::optional<QJsonArray> readLogs(const QJsonObject &parent, const QString &name, const QString &personKey,
                                   const QString &day)
{
    const std::optional<QJsonArray> listed = ServerReply::entries(parent, name, "logid");
    if (!listed)
        return std::nullopt;
    QJsonArray logs;
    for (const QJsonValue entry : *listed) {
        QJsonObject log = entry.toObject();
        if (!ServerReply::hasId(log, personKey) || !recordsSomething(log))
            continue;
        if (!ServerReply::hasId(log, "teacherId"))
            log["teacherId"] = 0;
        log["datetime"] = Loose::toJson(ServerReply::text(log, "datetime"));
        log["date"] = dayKeyOf(log, day);
        logs.append(log);
    }
    return logs;
}

} // namespace

DayLists DayLists::read(const QJsonObject &reply, const QString &askedDay)
{
    const QString day = dayKeyOf(reply, askedDay);
    DayLists lists{.day = day,
                   .children = ServerReply::entries(reply, "attendanceList", "childId"),
                   .childLogs = readLogs(reply, "logs", "childId", day),
                   .staff = ServerReply::entries(reply, "teachersAttendanceList", "teacherId"),
                   .staffLogs = readLogs(reply, "teachersLogs", "staffId", day)};
    const auto holdsAll = [&](const std::optional<QJsonArray> &list, const QString &name) {
        return !list || list->size() == reply[name].toArray().size();
    };
    lists.isWhole = holdsAll(lists.children, "attendanceList") && holdsAll(lists.childLogs, "logs")
                    && holdsAll(lists.staffLogs, "teachersLogs");
    return lists;
}

DayLists DayLists::readRecord(const QJsonObject &reply, const QString &askedDay)
{
    const QString day = dayKeyOf(reply, askedDay);
    const QJsonObject record = ServerReply::object(reply, "attendance");
    const QJsonObject row = ServerReply::object(record, "childInfo");
    ServerReply::expect(ServerReply::hasId(row, "childId"), "childInfo");
    return {.day = day, .children = QJsonArray{row}, .childLogs = readLogs(record, "logs", "childId", day)};
}
