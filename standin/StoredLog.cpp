#include "standin/StoredLog.h"

#include <QLocale>
#include <QStringList>
#include <QVariant>

namespace {

constexpr auto dateTimePattern = "yyyy-MM-dd HH:mm:ss";

QJsonValue nullIfEmpty(const QString &text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

} // namespace

StoredLog StoredLog::fromJson(const QJsonObject &json, const QString &valueKey)
{
    const auto text = [&](const QString &key) { return json[key].toVariant().toString(); };
    return {.logid = text("logid").toInt(),
            .childId = text("childId").toInt(),
            .staffId = text("staffId").toInt(),
            .action = text("action"),
            .value = text(valueKey),
            .datetime = text("datetime"),
            .date = text("date"),
            .time = text("time"),
            .session = text("session").toInt(),
            .teacherId = text("teacherId").toInt(),
            .teacherName = text("teacherName"),
            .referenceCode = text("referenceCode"),
            .authWith = text("authWith"),
            .authWithId = text("authWithId").toInt(),
            .authWithImage = text("authWithImage"),
            .visualCheckImages = text("visualCheckImages")};
}

QJsonObject StoredLog::toJson() const
{
    return {{"logid", QString::number(logid)},
            {"childId", QString::number(childId)},
            {"staffId", staffId},
            {"action", action},
            {"status", value},
            {"datetime", datetime},
            {"date", date},
            {"time", time},
            {"session", QString::number(session)},
            {"teacherId", QString::number(teacherId)},
            {"teacherName", teacherName},
            {"referenceCode", referenceCode},
            {"authWith", authWith},
            {"authWithId", authWithId == 0 ? QJsonValue() : QJsonValue(authWithId)},
            {"authWithImage", nullIfEmpty(authWithImage)},
            {"visualCheckImages", visualCheckImages}};
}

void StoredLog::fillInTimes(const QDateTime &now)
{
    if (datetime.isEmpty())
        datetime = now.toString(dateTimePattern);
    const QDateTime moment = QDateTime::fromString(datetime, dateTimePattern);
    if (date.isEmpty())
        date = serverDayKey(moment.date());
    if (time.isEmpty())
        time = moment.toString("HH:mm");
    if (session == 0)
        session = moment.time().hour() <= 12 ? 1 : 2;
}

QString StoredLog::identity() const
{
    return QStringList{
        referenceCode, action, datetime, QString::number(childId), QString::number(staffId), QString::number(teacherId)}
        .join('\n');
}

QString serverDayKey(QDate day)
{
    return QLocale::c().toString(day, "dd MMMM yyyy");
}
