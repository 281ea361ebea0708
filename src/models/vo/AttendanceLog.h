#pragma once

#include "framework/EventDispatcher.h"
#include "models/vo/PictureLoad.h"

#include <QJsonObject>

/// One recorded action: a mode, a temperature, a visual check or a remark.
class AttendanceLog : public EventDispatcher
{
public:
    static constexpr auto MODE = "mode";
    static constexpr auto TEMP_CHECK = "tempcheck";
    static constexpr auto VISUAL_CHECK = "visualcheck";
    static constexpr auto REMARKS = "remarks";

    /// Stands between the photos of visualCheckImages.
    static constexpr auto PHOTO_SEPARATOR = "|=||=|";

    /// From a log object of the server.
    void parseJSON(const QJsonObject &entry);
    /// From a log row of the store.
    void parseDB(const QJsonObject &row);

    bool checkIfEmptyImage() const { return !authWithImage || authWithImage->isEmpty(); }
    bool checkIfImageIsUrl() const;

    /// Loads authWithImage into photoTexture and answers Event::COMPLETE, or IOErrorEvent::IO_ERROR when the file cache
    /// fails. It does not answer without a picture to load, nor after three tries that gave none.
    void loadPhoto();
    void clearTexture() { photoTexture = {}; }

    /// The local row's id.
    int id = 0;
    /// The server's id; 0 until the server has confirmed the log.
    int logid = 0;
    Text time;
    Text action;
    /// The action's value.
    Text remark;
    /// Who recorded it.
    int teacherId = 0;
    Text teacherName;
    int session = 0;
    /// 0 for a staff member's log, whose person is staffId.
    int childId = 0;
    int staffId = 0;
    Text date;
    /// 0 recorded here, 1 confirmed by the server.
    int status = 0;
    Text referenceCode;
    Text authWith;
    int authWithId = 0;
    /// An address, or Base64 JPEG text.
    Text authWithImage;
    Text datetime;
    QImage photoTexture;
    Text visualCheckImages;

private:
    void parseShared(const QJsonObject &source);
    void onPhotoLoaded(const PictureLoad::Result &result);

    PictureLoad m_load;
    int m_attempts = 0;
};
