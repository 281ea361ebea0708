#include "controllers/DayLists.h"

#include "controllers/ServerReply.h"
#include "core/DateTimeManager.h"
#include "models/vo/AttendanceLog.h"

#include <QLocale>

namespace {

using ServerReply::expect;

bool isDayKey(const QString &text)
{
    const QDate day = QLocale::c().toDate(text, "dd MMMM yyyy");
    return day.isValid() && DateTimeManager::getFormattedDate(day.startOfDay()) == text;
}

void checkChildRow(const QJsonObject &row)
{
    ServerReply::id(row, "childId");
    // Without them the child would vanish from every class list.
    ServerReply::text(row, "classIds");
}

QJsonObject checkedLog(QJsonObject log, const QString &personKey, const QString &day)
{
    ServerReply::id(log, personKey);
    ServerReply::text(log, "datetime");
    if (ServerReply::text(log, "action") == AttendanceLog::MODE)
        ServerReply::text(log, "status");
    if (ServerReply::isMissing(log.value("date")))
        log["date"] = day;
    const QString date = ServerReply::text(log, "date");
    expect(date == day || isDayKey(date), "date");
    return log;
}

std::optional<QJsonArray> readLogs(const QJsonObject &parent, const QString &name, const QString &personKey,
                                   const QString &day)
{
    const std::optional<QJsonArray> listed = ServerReply::entries(parent, name, "logid");
    if (!listed)
        return std::nullopt;
    QJsonArray logs;
    for (const QJsonValue log : *listed)
        logs.append(checkedLog(log.toObject(), personKey, day));
    return logs;
}

} // namespace

DayLists DayLists::read(const QJsonObject &reply, const QString &day)
{
    DayLists lists{.children = ServerReply::list(reply, "attendanceList"),
                   .childLogs = readLogs(reply, "logs", "childId", day),
                   .staff = ServerReply::entries(reply, "teachersAttendanceList", "teacherId"),
                   .staffLogs = readLogs(reply, "teachersLogs", "staffId", day)};
    for (const QJsonValue row : lists.children.value_or(QJsonArray()))
        checkChildRow(row.toObject());
    expect(!lists.hasRows() || reply["date"] == day, "date");
    return lists;
}

DayLists DayLists::readRecord(const QJsonObject &reply, const QString &day)
{
    const QJsonObject record = ServerReply::object(reply, "attendance");
    const QJsonObject row = ServerReply::object(record, "childInfo");
    checkChildRow(row);
    expect(reply["date"] == day, "date");
    return {.children = QJsonArray{row}, .childLogs = readLogs(record, "logs", "childId", day)};
}
