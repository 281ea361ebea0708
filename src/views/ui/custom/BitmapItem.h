#pragma once

#include <QImage>
#include <QQuickItem>

/// An item that shows a bitmap made for its exact size in pixels, so that it is sharp with and without a GPU.
class BitmapItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    /// Where the bitmap lies when it is narrower than the item.
    Q_PROPERTY(Qt::Alignment alignment MEMBER m_alignment NOTIFY changed)

public:
    BitmapItem();

signals:
    /// Has the bitmap made again.
    void changed();

protected:
    /// A bitmap no larger than the given size, or null.
    virtual QImage render(QSize pixels) const = 0;

private:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

    Qt::Alignment m_alignment = Qt::AlignHCenter;
    QImage m_bitmap;
};
