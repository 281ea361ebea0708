/*
 * Works in two phases: updatePolish has the subclass make the bitmap in device pixels, and
 * updatePaintNode puts it into a texture node. A change or a new size schedules the first, which
 * schedules the second through update.
 */
#include "views/ui/custom/BitmapItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

BitmapItem::BitmapItem()
{
    setFlag(ItemHasContents);
    connect(this, &BitmapItem::changed, this, &QQuickItem::polish);
}

void BitmapItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void BitmapItem::updatePolish()
{
    if (!window())
        return;
    // An item of 100 by 50 at a ratio of 1.5 asks for 150 by 75 pixels.
    const QSize pixels = (size() * window()->effectiveDevicePixelRatio()).toSize();
    m_bitmap = pixels.isEmpty() ? QImage() : render(pixels);
    update();
}

QSGNode *BitmapItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    delete oldNode;
    if (m_bitmap.isNull())
        return nullptr;

    // Back in item units, so that one bitmap pixel covers one device pixel.
    const QSizeF shown = QSizeF(m_bitmap.size()) / window()->effectiveDevicePixelRatio();
    const double spare = width() - shown.width();
    const double left = m_alignment.testFlag(Qt::AlignLeft)    ? 0
                        : m_alignment.testFlag(Qt::AlignRight) ? spare
                                                               : spare / 2;

    QSGImageNode *node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(m_bitmap, QQuickWindow::TextureCanUseAtlas));
    // The texture is deleted with its node, so deleting the old node above frees both.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(m_bitmap.rect());
    node->setRect(QRectF(QPointF(qRound(left), qRound((height() - shown.height()) / 2)), shown));
    return node;
}
