#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

/// One recorded action as the stand-in server keeps it. A text that was not sent is empty.
struct StoredLog
{
    int logid = 0;
    int childId = 0; ///< 0 for a staff member's log.
    int staffId = 0;
    QString action{}; ///< "mode", "tempcheck", "visualcheck" or "remarks".
    QString value{};  ///< Uploaded as "remark", answered as "status".
    QString datetime{};
    QString date{};
    QString time{};
    int session = 0;
    int teacherId = 0;
    QString teacherName{};
    QString referenceCode{};
    QString authWith{};
    int authWithId = 0;
    QString authWithImage{};
    QString visualCheckImages{};

    /// Reads an uploaded log, or with the value key "status" one that toJson() wrote.
    static StoredLog fromJson(const QJsonObject &json, const QString &valueKey);
    /// The server's form, loosely typed: ids are texts, and a missing value is null or "".
    QJsonObject toJson() const;

    /// Gives the date-time, day, time and session a value where they have none.
    void fillInTimes(const QDateTime &now);
    /// The child's id, or the negated id of the staff member.
    int person() const { return childId != 0 ? childId : -staffId; }
    /// Equal for two sendings of one log.
    QString identity() const;
};

/// "05 March 2024"
QString serverDayKey(QDate day);
