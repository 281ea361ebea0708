#pragma once

#include "views/ui/custom/BitmapItem.h"

/// Shows an image, fitted into the item or cropped to fill it, with optionally rounded corners.
class Picture : public BitmapItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY changed)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY changed)
    Q_PROPERTY(bool crops MEMBER m_crops NOTIFY changed)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY changed)

public:
    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    bool hasImage() const { return !m_image.isNull(); }

private:
    QImage render(QSize pixels) const override;

    QImage m_image;
    bool m_crops = false;
    double m_radius = 0;
};
