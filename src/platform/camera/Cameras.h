#pragma once

#include "framework/Subscription.h"

#include <QImage>

/// Which camera to run, and how.
struct CameraMode
{
    static constexpr int BACK = 0;
    static constexpr int FRONT = 1;

    int index = BACK;
    /// The size of every frame. Frames lie on their side, so 640 by 480 makes an upright picture of 480 by 640.
    QSize size;
    /// The most frames a second that are of use.
    int frameRate = 24;
};

/// The device's cameras.
///
/// Frames come as a phone's sensor gives them: opaque, exactly of the mode's size, undistorted, not mirrored, and on
/// their side. A quarter turn clockwise sets a frame upright; Android's front camera needs a half turn on top of that.
/// uprightPicture() in SensorFrame.h does both.
class Cameras
{
public:
    struct Viewer
    {
        /// Called once for each new frame; frames that came while the app was busy are skipped.
        std::function<void(const QImage &frame)> onFrame;
        /// The camera could not be opened, or went away. May be left empty.
        std::function<void()> onError;
    };

    virtual ~Cameras() = default;

    virtual bool has(int index) const = 0;

    /// The camera runs until the subscription ends. The viewer is never called before this returns, and may end the
    /// subscription from within a call.
    virtual Subscription open(const CameraMode &mode, Viewer viewer) = 0;

    /// The consent that the camera itself asks for, beside Permissions. Answers at once when there is nothing to ask.
    virtual Subscription ensurePermission(const std::function<void(bool isGranted)> &answer)
    {
        answer(true);
        return {};
    }
};
