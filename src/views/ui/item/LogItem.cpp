#include "views/ui/item/LogItem.h"

#include "core/Manager.h"
#include "events/AttendanceEvent.h"
#include "framework/IOErrorEvent.h"
#include "models/vo/AttendanceLog.h"
#include "models/vo/Teacher.h"
#include "views/screens/record/LogSentence.h"
#include "views/ui/custom/ShownDay.h"

namespace {

bool mayDelete(const Teacher &teacher, const AttendanceLog &log)
{
    constexpr int roleThatDeletesAnyLog = 3;
    return log.childId == 0 || teacher.roleId == roleThatDeletesAnyLog || teacher.id == log.teacherId;
}

} // namespace

LogItem::LogItem(AttendanceLogPtr log, const ShownDay &day, const Teacher &teacher)
    : m_log(std::move(log)), m_canDelete(day.isToday() && mayDelete(teacher, *m_log))
{
    if (hasPersonPhoto()) {
        loadPersonPhoto();
    } else if (m_log->action == AttendanceLog::VISUAL_CHECK && !Manager::isTextEmpty(m_log->visualCheckImages)) {
        m_sources = m_log->visualCheckImages.value_or("").split(AttendanceLog::PHOTO_SEPARATOR);
        loadThumbnail(0);
    }
}

void LogItem::cleanUp()
{
    m_thumbnailLoad.cancel();
    m_personPhotoLoad.cancel();
    m_personPhoto.clear();
}

QString LogItem::text() const
{
    return LogSentence::text(*m_log);
}

QColor LogItem::color() const
{
    return QColor::fromRgb(LogSentence::color(*m_log));
}

bool LogItem::hasPersonPhoto() const
{
    return m_log->action == AttendanceLog::MODE && !Manager::isTextEmpty(m_log->authWithImage);
}

void LogItem::tapDelete()
{
    dispatch(AttendanceEvent::withLog(AttendanceEvent::DELETE_LOG, m_log));
}

void LogItem::tapThumbnail(int index)
{
    auto tap = AttendanceEvent::withLog(AttendanceEvent::VIEW_ATTENDANCE_LOG_IMAGE, m_log);
    tap.searchVars.texture = m_thumbnails.value(index).value<QImage>();
    dispatch(tap);
}

void LogItem::tapPersonPhoto()
{
    dispatch(AttendanceEvent::withLog(AttendanceEvent::VIEW_ATTENDANCE_LOG_IMAGE, m_log));
}

void LogItem::loadThumbnail(int position, int attempt)
{
    constexpr int maxAttempts = 3;
    if (position >= m_sources.size())
        return;
    const QString &source = m_sources[position];
    const bool isAddress = Manager::isURL(source);
    const auto done = [=, this](const PictureLoad::Result &result) {
        if (PictureLoad::canBeTexture(result.picture)) {
            m_thumbnails.append(result.picture);
            emit thumbnailsChanged();
            loadThumbnail(position + 1);
        } else if (isAddress && attempt < maxAttempts) {
            loadThumbnail(position, attempt + 1);
        } else if (isAddress) {
            loadThumbnail(position + 1);
        }
    };
    if (isAddress)
        m_thumbnailLoad.fromCache(source, {.isUserIcon = false, .module = "attendance"}, done);
    else
        m_thumbnailLoad.fromBase64(source, done);
}

void LogItem::loadPersonPhoto()
{
    const auto show = [this] { m_personPhoto.showImage(m_log->photoTexture); };
    if (!m_log->photoTexture.isNull()) {
        show();
        return;
    }
    // Only an address can fail, and one that the file cache refuses may still be a picture.
    const auto showUncached = [this] { m_personPhoto.showAddress(m_log->authWithImage.value_or("")); };
    m_personPhotoLoad = m_log->once({Event::COMPLETE, show}, {IOErrorEvent::IO_ERROR, showUncached});
    m_log->loadPhoto();
}
