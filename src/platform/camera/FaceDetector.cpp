/*
 * Loads the OpenCV cascade from a separate module at run time, on the first search, and hands it
 * each picture; without the module or its file, searches find nothing.
 */
#include "platform/camera/FaceDetector.h"

#include "platform/Platform.h"
#include "platform/camera/opencv/FaceCascade.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

namespace {

std::unique_ptr<FaceCascade> loadCascade()
{
    // The module stays loaded after this QLibrary goes, as only unload() would drop it, so the
    // cascade's code remains in place.
    QLibrary module(QCoreApplication::applicationDirPath() + "/../lib/face_cascade");
    const auto load = reinterpret_cast<decltype(&loadFaceCascade)>(module.resolve("loadFaceCascade"));
    if (!load) {
        qWarning("No face detection: %s", qUtf8Printable(module.errorString()));
        return nullptr;
    }
    const QString file = platform().folders.application + "/cascades/haarcascade_frontalface_alt.xml";
    std::unique_ptr<FaceCascade> cascade(load(QFile::encodeName(file).constData()));
    if (!cascade)
        qWarning("No face detection: cannot read %s", qUtf8Printable(file));
    return cascade;
}

} // namespace

FaceDetector::FaceDetector(int minimumWindow) : m_minimumWindow(minimumWindow) {}

FaceDetector::~FaceDetector() = default;

QList<QRect> FaceDetector::detect(const QImage &picture)
{
    // An empty optional means not tried yet, a null pointer inside it tried and failed, so a
    // failure is not repeated for each picture.
    if (!m_cascade)
        m_cascade = loadCascade();
    if (!*m_cascade || picture.isNull())
        return {};
    return (*m_cascade)->find(picture, m_minimumWindow);
}
