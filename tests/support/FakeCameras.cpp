/*
 * Each open camera is a run with a single pending frame, so a new picture takes the place of the
 * planned repeat. Delivery is deferred, and ending the subscription erases the run along with its
 * pending frame.
 */
#include "support/FakeCameras.h"

#include "framework/Defer.h"
#include "platform/camera/SensorFrame.h"

Subscription FakeCameras::open(const CameraMode &mode, Viewer viewer)
{
    lastMode = mode;
    // A list leaves its other elements in place, so the references held by pending frames stay
    // valid as cameras open and close.
    const auto run = m_runs.insert(m_runs.end(), Run{mode, std::move(viewer)});
    deliverSoon(*run);
    return Subscription::endingWith([this, run] { m_runs.erase(run); });
}

Subscription FakeCameras::ensurePermission(const std::function<void(bool)> &answer)
{
    return isRefusing ? defer([answer] { answer(false); }) : Cameras::ensurePermission(answer);
}

void FakeCameras::holdUp(const QImage &picture)
{
    m_picture = picture;
    for (Run &run : m_runs)
        deliverSoon(run);
}

void FakeCameras::unplug()
{
    isAbsent = true;
    takeAway();
}

void FakeCameras::deliverSoon(Run &run)
{
    run.nextFrame = defer([this, &run] { deliver(run); });
}

void FakeCameras::deliver(Run &run)
{
    // Planned before the viewer is called, as the run may be gone afterwards.
    if (!m_picture.isNull())
        run.nextFrame = m_clock->after(FRAME_INTERVAL, [this, &run] { deliver(run); });
    // A copy, since the viewer may end the run.
    const Viewer viewer = run.viewer;
    if (!isAbsent)
        viewer.onFrame(sensorFrame(m_picture, run.mode, Framing::Fit));
    else if (viewer.onError)
        viewer.onError();
}
