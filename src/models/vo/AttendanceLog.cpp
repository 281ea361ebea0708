#include "models/vo/AttendanceLog.h"

#include "core/LooseValue.h"
#include "framework/IOErrorEvent.h"

using namespace Loose;

void AttendanceLog::parseShared(const QJsonObject &source)
{
    time = toText(source["time"]);
    action = toText(source["action"]);
    session = toInt(source["session"]);
    teacherName = toText(source["teacherName"]);
    date = toText(source["date"]);
    referenceCode = toText(source["referenceCode"]);
    authWith = toText(source["authWith"]);
    authWithId = toInt(source["authWithId"]);
    authWithImage = toText(source["authWithImage"]);
    visualCheckImages = toText(source["visualCheckImages"]);
    datetime = toText(source["datetime"]);
}

void AttendanceLog::parseJSON(const QJsonObject &entry)
{
    parseShared(entry);
    logid = toInt(entry["logid"]);
    remark = toText(entry["status"]);
    teacherId = toInt(entry["teacherId"]);
    childId = toInt(entry["childId"]);
    staffId = toInt(entry["staffId"]);
}

void AttendanceLog::parseDB(const QJsonObject &row)
{
    parseShared(row);
    id = toInt(row["id"]);
    logid = toInt(row["attlog_id"]);
    remark = toText(row["remark"]);
    teacherId = toInt(row["teacher_id"]);
    childId = toInt(row["child_id"]);
    staffId = toInt(row["staff_id"]);
    status = toInt(row["status"]);
}

bool AttendanceLog::checkIfImageIsUrl() const
{
    // Base64 text may hold the letters "http" by chance, but never a colon.
    return authWithImage && authWithImage->contains("http") && authWithImage->contains(':');
}

void AttendanceLog::loadPhoto()
{
    ++m_attempts;
    if (checkIfEmptyImage())
        return;
    const auto done = [this](const PictureLoad::Result &result) { onPhotoLoaded(result); };
    if (checkIfImageIsUrl())
        m_load.fromCache(*authWithImage, {.isUserIcon = false, .module = "attendance"}, done);
    else
        m_load.fromBase64(*authWithImage, done);
}

void AttendanceLog::onPhotoLoaded(const PictureLoad::Result &result)
{
    constexpr int maxAttempts = 3;
    if (PictureLoad::canBeTexture(result.picture)) {
        photoTexture = result.picture;
        dispatch(Event::COMPLETE);
    } else if (!result.isDelivered && checkIfImageIsUrl()) {
        dispatch(IOErrorEvent::IO_ERROR);
    } else if (m_attempts < maxAttempts) {
        loadPhoto();
    } else {
        m_attempts = 0;
    }
}
