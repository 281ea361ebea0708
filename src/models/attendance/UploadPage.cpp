/*
 * Turns a run of logs into one JSON array, an object per log in the order given. An empty span
 * gives an empty array, and the pointers are followed unchecked, so none may be null.
 */
#include "models/attendance/UploadPage.h"

#include "core/LooseValue.h"
#include "models/vo/AttendanceLog.h"

#include <QJsonArray>

using Loose::toJson;

namespace {

// The texture is sent as an explicit null, so its key is present without any picture data. The two
// checkIf values are worked out from the log at this moment. QJsonObject sorts its keys, so the
// order of the lines here does not matter.
QJsonObject uploadObject(const AttendanceLog &log)
{
    return {{"id", log.id},
            {"logid", log.logid},
            {"time", toJson(log.time)},
            {"action", toJson(log.action)},
            {"remark", toJson(log.remark)},
            {"teacherId", log.teacherId},
            {"teacherName", toJson(log.teacherName)},
            {"session", log.session},
            {"childId", log.childId},
            {"staffId", log.staffId},
            {"date", toJson(log.date)},
            {"status", log.status},
            {"referenceCode", toJson(log.referenceCode)},
            {"authWith", toJson(log.authWith)},
            {"authWithId", log.authWithId},
            {"authWithImage", toJson(log.authWithImage)},
            {"datetime", toJson(log.datetime)},
            {"photoTexture", QJsonValue::Null},
            {"visualCheckImages", toJson(log.visualCheckImages)},
            {"checkIfEmptyImage", log.checkIfEmptyImage()},
            {"checkIfImageIsUrl", log.checkIfImageIsUrl()}};
}

} // namespace

QString uploadText(std::span<const AttendanceLogPtr> logs)
{
    QJsonArray page;
    for (const AttendanceLogPtr &log : logs)
        page.append(uploadObject(*log));
    return Loose::jsonText(page);
}
