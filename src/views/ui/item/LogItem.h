#pragma once

#include "models/vo/PictureLoad.h"
#include "views/UiView.h"
#include "views/ui/custom/LivePicture.h"

#include <QColor>
#include <QVariantList>

class ShownDay;

/// One line of a person's day, with its photos. It raises DELETE_LOG and VIEW_ATTENDANCE_LOG_IMAGE on itself.
class LogItem : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QColor color READ color CONSTANT)
    Q_PROPERTY(bool canDelete MEMBER m_canDelete CONSTANT)
    Q_PROPERTY(QVariantList thumbnails MEMBER m_thumbnails NOTIFY thumbnailsChanged)
    Q_PROPERTY(bool hasPersonPhoto READ hasPersonPhoto CONSTANT)
    Q_PROPERTY(LivePicture *personPhoto READ personPhoto CONSTANT)
    Q_PROPERTY(int photoCount READ photoCount CONSTANT)

public:
    LogItem(AttendanceLogPtr log, const ShownDay &day, const Teacher &teacher);

    void cleanUp() override;

    AttendanceLogPtr attendanceLog() const { return m_log; }
    QString text() const;
    QColor color() const;
    bool hasPersonPhoto() const;
    LivePicture *personPhoto() { return &m_personPhoto; }
    /// How many photos the line leaves room for, loaded or not.
    int photoCount() const { return hasPersonPhoto() ? 1 : int(m_sources.size()); }

    Q_INVOKABLE void tapDelete();
    Q_INVOKABLE void tapThumbnail(int index);
    Q_INVOKABLE void tapPersonPhoto();

signals:
    void thumbnailsChanged();

private:
    void loadThumbnail(int position, int attempt = 1);
    void loadPersonPhoto();

    AttendanceLogPtr m_log;
    bool m_canDelete;
    QStringList m_sources;
    QVariantList m_thumbnails;
    PictureLoad m_thumbnailLoad;
    LivePicture m_personPhoto;
    Subscription m_personPhotoLoad;
};
