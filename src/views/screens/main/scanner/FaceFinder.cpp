#include "views/screens/main/scanner/FaceFinder.h"

#include "core/AppConfig.h"
#include "core/ImageCodec.h"
#include "models/vo/Centre.h"
#include "models/vo/Teacher.h"
#include "views/screens/MainScreen.h"

namespace {
constexpr int JPEG_QUALITY = 90;
}

void FaceFinder::search(const QImage &preview)
{
    if (m_isRequestOutstanding || preview.isNull())
        return;
    const QImage quarter =
        preview.scaled(preview.width() / 4, preview.height() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!m_detector.detect(quarter).isEmpty())
        send(quarter);
}

void FaceFinder::send(const QImage &picture)
{
    m_isRequestOutstanding = true;
    m_host.showSpinner(AppConfig::sysMsg("Text9"));
    const TeacherPtr teacher = m_host.teacher();
    const SearchVars request{.groupID = teacher && teacher->centre ? teacher->centre->dcodeId : Text(),
                             .img = ImageCodec::toBase64Jpeg(picture, JPEG_QUALITY)};
    m_host.dispatch(AttendanceEvent::withVars(AttendanceEvent::SEND_FACE, request));
}
