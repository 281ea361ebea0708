/*
 * Plays picture files as camera frames: the clock calls the function made in open() at each
 * interval, which hands out the same frame until its turn is over and then reads the next picture.
 */
#include "platform/camera/PictureCameras.h"

#include "platform/camera/SensorFrame.h"

#include <QDir>
#include <QImageReader>

bool PictureCameras::has(int index) const
{
    return (index == CameraMode::BACK || index == CameraMode::FRONT) && !pictureFiles().isEmpty();
}

Subscription PictureCameras::open(const CameraMode &mode, Viewer viewer)
{
    // With turnEnd at zero the first call loads a picture at once; opened at 5 s, it loads the
    // next at 7 s. An unreadable picture raises onError once and gives no frames for that turn.
    auto showFrame = [this, mode, viewer = std::move(viewer), frame = QImage(), turnEnd = 0ms]() mutable {
        if (m_clock->elapsed() >= turnEnd) {
            turnEnd = m_clock->elapsed() + TURN;
            const QImage picture = nextPicture();
            frame = picture.isNull() ? QImage() : sensorFrame(picture, mode, Framing::Fit);
            if (frame.isNull() && viewer.onError)
                viewer.onError();
        }
        if (!frame.isNull())
            viewer.onFrame(frame);
    };
    return m_clock->every(FRAME_INTERVAL, std::move(showFrame));
}

QStringList PictureCameras::pictureFiles() const
{
    const QFileInfo source(m_path);
    const QFileInfoList candidates =
        source.isDir() ? QDir(m_path).entryInfoList(QDir::Files, QDir::Name) : QFileInfoList{source};
    QStringList files;
    for (const QFileInfo &candidate : candidates) {
        if (QImageReader(candidate.filePath()).canRead())
            files.append(candidate.filePath());
    }
    return files;
}

QImage PictureCameras::nextPicture()
{
    const QStringList files = pictureFiles();
    if (files.isEmpty())
        return {};
    // The count runs on across openings, and the files are listed anew each time: with three
    // files, counts 2 and 3 give the last and then the first.
    QImageReader reader(files[m_turnsTaken++ % files.size()]);
    reader.setAutoTransform(true);
    return reader.read();
}
