#pragma once

#include "framework/Callbacks.h"
#include "platform/CameraAuthorisation.h"
#include "platform/Clock.h"
#include "platform/camera/Cameras.h"
#include "views/screens/photo/PhotoSource.h"

/// Takes one photo at a time, from the consent to the Base64 text of an upright JPEG within 640 by 640 pixels.
class PhotoCapture
{
public:
    enum class Outcome {
        Photo,
        /// The permission was refused, the user gave up, or the camera failed.
        Nothing,
        NotAuthorised,
        Unreadable
    };

    struct Result
    {
        Outcome outcome = Outcome::Nothing;
        QImage photo;
        QString base64;
        /// Why it is NotAuthorised.
        QString message;
    };

    struct Request
    {
        /// iOS always opens the front camera.
        int camera = CameraMode::FRONT;
        /// The wait before each step of the processing.
        std::chrono::milliseconds pause = 0ms;
        /// The camera screen has gone, and the processing begins. May be left empty.
        std::function<void()> onTaken;
        /// Called once, unless the capture is abandoned; possibly before take() returns.
        std::function<void(const Result &)> onEnd;
    };

    /// Abandons any earlier capture.
    void take(Request request);
    /// Ends the capture without telling whoever asked for it.
    void abandon();

    bool isUnderWay() const { return m_request.onEnd != nullptr; }
    bool isScreenOpen() const { return m_source != nullptr; }
    /// As the screen's own Cancel does.
    void closeScreen() { end({}); }
    /// Each capture under way that ends, answered or abandoned; before its answer.
    Callbacks<> ended;

private:
    void checkAuthorisation();
    void onAuthorisation(CameraAuthorisation status, const QString &prefix);
    void open(ViewPtr<PhotoSource> source, bool deliversLate);
    void read(const Shot &shot, bool deliversLate);
    void onAsyncImageLoaded(const QImage &picture);
    void proceedProcessingImage(const QImage &picture);
    void encode(const QImage &photo);
    void afterPause(std::function<void()> step);
    void end(const Result &result);

    Request m_request;
    ViewPtr<PhotoSource> m_source;
    Subscription m_permission;
    Subscription m_authorisation;
    /// What the running step waits for.
    Subscription m_step;
};
