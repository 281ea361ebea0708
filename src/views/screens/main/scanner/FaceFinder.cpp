/*
 * Looks for a face in a preview and, when there is one, dispatches the picture together with the
 * group id of the teacher's centre. From then on search() returns at once, until arm() is called.
 */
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
    // A preview of 640 by 480 is searched at 160 by 120, a sixteenth of the pixels. The same small
    // picture is the one sent.
    const QImage quarter =
        preview.scaled(preview.width() / 4, preview.height() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!m_detector.detect(quarter).isEmpty())
        send(quarter);
}

void FaceFinder::send(const QImage &picture)
{
    // Set before the dispatch, so that a preview arriving meanwhile sends no second request.
    m_isRequestOutstanding = true;
    // The search shows its own indicator once the request is on its way.
    BusyIndicator busy(m_host);
    busy.show();
    const TeacherPtr teacher = m_host.teacher();
    const SearchVars request{.groupID = teacher && teacher->centre ? teacher->centre->dcodeId : Text(),
                             .img = ImageCodec::toBase64Jpeg(picture, JPEG_QUALITY)};
    m_host.dispatch(AttendanceEvent::withVars(AttendanceEvent::SEND_FACE, request));
}
