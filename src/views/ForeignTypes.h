#pragma once

#include <QImage>
#include <QtQml/qqml.h>

/// Tells the QML tools that a property may be an image.
struct ImageForeign
{
    Q_GADGET
    QML_FOREIGN(QImage)
    QML_ANONYMOUS
};
