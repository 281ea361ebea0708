#include "platform/camera/opencv/FaceCascade.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

namespace {

constexpr double SCALE_STEP = 1.2;
/// A real face is hit by several neighbouring windows, and a pattern on the wall seldom is.
constexpr int MINIMUM_NEIGHBOURS = 2;

class HaarCascade final : public FaceCascade
{
public:
    bool load(const char *file)
    {
        try {
            return m_classifier.load(file);
        } catch (const cv::Exception &) {
            return false;
        }
    }

    QList<QRect> find(const QImage &picture, int minimumWindow) override
    {
        QImage colours = picture.convertToFormat(QImage::Format_RGB888);
        cv::Mat grey;
        cv::cvtColor(cv::Mat(colours.height(), colours.width(), CV_8UC3, colours.bits(), colours.bytesPerLine()), grey,
                     cv::COLOR_RGB2GRAY);

        std::vector<cv::Rect> hits;
        m_classifier.detectMultiScale(grey, hits, SCALE_STEP, MINIMUM_NEIGHBOURS, 0, {minimumWindow, minimumWindow});
        QList<QRect> faces;
        for (const cv::Rect &hit : hits)
            faces.append(QRect(hit.x, hit.y, hit.width, hit.height));
        return faces;
    }

private:
    cv::CascadeClassifier m_classifier;
};

} // namespace

FaceCascade *loadFaceCascade(const char *file)
{
    // The pictures are too small to be worth a pool of threads.
    cv::setNumThreads(0);
    auto cascade = std::make_unique<HaarCascade>();
    return cascade->load(file) ? cascade.release() : nullptr;
}
