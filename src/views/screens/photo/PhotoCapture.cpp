/*
 * Runs one photo request as a chain: permission, a picture source on an overlay, then reading,
 * fitting and encoding on the worker. Each stage keeps its subscription in a member, so abandon()
 * can break the chain at any point by cancelling them. Each regular way out goes through end(),
 * which clears the state before it answers the caller.
 */
#include "views/screens/photo/PhotoCapture.h"

#include "core/ImageCodec.h"
#include "core/ImageManager.h"
#include "core/Manager.h"
#include "framework/Stage.h"
#include "platform/Permissions.h"
#include "platform/Platform.h"
#include "views/screens/photo/CameraScreen.h"
#include "views/screens/photo/FileChooser.h"

namespace {

constexpr int maxSide = 640;

QImage fitted(const QImage &picture, bool isOnItsSide)
{
    // CameraScreen has turned the iOS picture by 270 degrees; the quarter turn made here adds 90,
    // which gives 360 and so an upright photo.
    if (isOnItsSide)
        return ImageManager::checkBitmapOrientation(picture, ImageManager::ROTATED_LEFT, true, maxSide, maxSide);
    return ImageManager::capBitmap(picture, maxSide);
}

// Meant for a status other than Authorised. Whatever is neither Denied nor Restricted becomes
// "unknown".
const char *wordFor(CameraAuthorisation refusal)
{
    if (refusal == CameraAuthorisation::Denied)
        return "denied";
    return refusal == CameraAuthorisation::Restricted ? "restricted" : "unknown";
}

} // namespace

void PhotoCapture::take(Request request)
{
    // The earlier request has to be gone before the new one is stored, since abandon() empties
    // m_request.
    abandon();
    m_request = std::move(request);
    if (platform().device.isDebugger) {
        open(makeView<FileChooser>(), false);
        return;
    }
    m_permission = platform().permissions->ensure(Permission::Camera, [this](bool isGranted) {
        if (isGranted)
            checkAuthorisation();
        else
            end({});
    });
}

void PhotoCapture::abandon()
{
    // Asked before the request is cleared, because isUnderWay() depends on its onEnd. Listeners of
    // ended therefore find no capture under way, and hear nothing if there was none.
    const bool wasUnderWay = isUnderWay();
    m_request = {};
    m_permission.cancel();
    m_authorisation.cancel();
    m_step.cancel();
    m_source.reset();
    if (wasUnderWay)
        ended();
}

void PhotoCapture::checkAuthorisation()
{
    Permissions &permissions = *platform().permissions;
    const auto status = Manager::isIOS() ? permissions.cameraAuthorisation() : std::nullopt;
    // Without a status, as on any system but iOS, the granted permission is enough, and the
    // requested camera is opened.
    if (!status) {
        open(makeView<CameraScreen>(m_request.camera), true);
    } else if (status == CameraAuthorisation::NotDetermined || status == CameraAuthorisation::ShouldExplain) {
        m_authorisation =
            permissions.requestCameraAuthorisation([this](CameraAuthorisation answer) { onAuthorisation(answer, ""); });
    } else {
        onAuthorisation(*status, "Error: ");
    }
}

// A refusal found beforehand gives "Error: denied"; one that the user has just given in the dialog
// gives "denied".
void PhotoCapture::onAuthorisation(CameraAuthorisation status, const QString &prefix)
{
    if (status == CameraAuthorisation::Authorised)
        open(makeView<CameraScreen>(CameraMode::FRONT), false);
    else
        end({.outcome = Outcome::NotAuthorised, .message = prefix + wordFor(status)});
}

void PhotoCapture::open(ViewPtr<PhotoSource> source, bool deliversLate)
{
    m_source = std::move(source);
    // This subscription shares m_step with the later stages, so the first of them to be stored
    // replaces it.
    m_step = m_source->ended.add([this, deliversLate](const std::optional<Shot> &shot) {
        if (shot)
            read(*shot, deliversLate);
        else
            end({});
    });
    Stage::current().addOverlay(*m_source, Stage::Layer::PopUp);
}

void PhotoCapture::read(const Shot &shot, bool deliversLate)
{
    m_source.reset();
    if (m_request.onTaken)
        m_request.onTaken();

    // The shot is copied into the step, since the step may run after a pause, when the source that
    // delivered it is gone.
    const auto step = [this, shot] {
        m_step = platform().worker.run([shot] { return shot.read(); },
                                       [this](const QImage &picture) { onAsyncImageLoaded(picture); });
    };
    // With a pause of 200 ms, a late delivery waits before reading, fitting and encoding, 600 ms
    // in all; otherwise the wait before reading falls away and 400 ms remain.
    if (deliversLate)
        afterPause(step);
    else
        step();
}

void PhotoCapture::onAsyncImageLoaded(const QImage &picture)
{
    if (picture.isNull()) {
        end({.outcome = Outcome::Unreadable});
        return;
    }
    afterPause([this, picture] { proceedProcessingImage(picture); });
}

void PhotoCapture::proceedProcessingImage(const QImage &picture)
{
    // In a debugger the picture comes from a file and not from CameraScreen, so it has no turn to
    // be undone.
    const bool isOnItsSide = Manager::isIOS() && !platform().device.isDebugger;
    m_step = platform().worker.run([picture, isOnItsSide] { return fitted(picture, isOnItsSide); },
                                   [this](const QImage &photo) { encode(photo); });
}

void PhotoCapture::encode(const QImage &photo)
{
    afterPause([this, photo] {
        m_step = platform().worker.run([photo] { return ImageCodec::toBase64Jpeg(photo); },
                                       [this, photo](const QString &text) {
                                           // An empty text means that the encoding failed, which
                                           // is reported like a file that could not be read.
                                           end({text.isEmpty() ? Outcome::Unreadable : Outcome::Photo, photo, text});
                                       });
    });
}

void PhotoCapture::afterPause(std::function<void()> step)
{
    // Without a pause the step runs inside this call and not on a later tick.
    if (m_request.pause > 0ms)
        m_step = platform().clock->after(m_request.pause, std::move(step));
    else
        step();
}

void PhotoCapture::end(const Result &result)
{
    // Copied first, because abandon() clears the request. The answer comes last, so that onEnd may
    // start the next capture at once. A request must be under way: calling an empty onEnd would
    // throw.
    const auto onEnd = m_request.onEnd;
    abandon();
    onEnd(result);
}
