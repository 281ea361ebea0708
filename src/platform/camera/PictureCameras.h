#pragma once

#include "platform/Clock.h"
#include "platform/camera/Cameras.h"

/// Shows the app a picture file, or the pictures of a folder, in place of either camera.
///
/// A folder's pictures take turns in the order of their names: the next one comes with each opening, and after every
/// TURN while the camera stays open.
class PictureCameras final : public Cameras
{
public:
    static constexpr auto FRAME_INTERVAL = 50ms;
    static constexpr auto TURN = 2s;

    PictureCameras(QString path, std::shared_ptr<Clock> clock) : m_path(std::move(path)), m_clock(std::move(clock)) {}

    bool has(int index) const override;
    Subscription open(const CameraMode &mode, Viewer viewer) override;

private:
    QStringList pictureFiles() const;
    QImage nextPicture();

    QString m_path;
    std::shared_ptr<Clock> m_clock;
    qsizetype m_turnsTaken = 0;
};
