#include "models/DefaultChildPicture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

QString defaultChildPicture()
{
    QImage picture(96, 96, QImage::Format_RGB32);
    picture.fill(QColor(0xE6EEF0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xA9BCC2));
    painter.drawEllipse(QPoint(48, 38), 19, 19);
    painter.drawEllipse(QPoint(48, 96), 34, 34);
    painter.end();

    QBuffer png;
    picture.save(&png, "PNG");
    return png.data().toBase64();
}
