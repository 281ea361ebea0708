#pragma once

#include "platform/Clock.h"
#include "platform/camera/Cameras.h"

#include <list>

/// Cameras that see whatever a test holds up, and a blank wall otherwise.
///
/// An open camera delivers a frame without time passing when it opens and when the picture changes. While a picture is
/// held up, it also repeats after every FRAME_INTERVAL.
class FakeCameras final : public Cameras
{
public:
    static constexpr auto FRAME_INTERVAL = 250ms;

    explicit FakeCameras(std::shared_ptr<Clock> clock) : m_clock(std::move(clock)) {}

    bool has(int) const override { return !isAbsent; }
    Subscription open(const CameraMode &mode, Viewer viewer) override;
    Subscription ensurePermission(const std::function<void(bool)> &answer) override;

    /// The picture is upright, as a person sees it.
    void holdUp(const QImage &picture);
    void takeAway() { holdUp({}); }
    /// The open cameras report an error, and so does every later one.
    void unplug();

    bool isInUse() const { return !m_runs.empty(); }

    bool isAbsent = false;
    /// Whether the camera's own request for consent is refused.
    bool isRefusing = false;
    /// Of the camera opened last.
    CameraMode lastMode;

private:
    struct Run
    {
        CameraMode mode;
        Viewer viewer;
        Subscription nextFrame;
    };

    void deliverSoon(Run &run);
    void deliver(Run &run);

    std::shared_ptr<Clock> m_clock;
    QImage m_picture;
    std::list<Run> m_runs;
};
