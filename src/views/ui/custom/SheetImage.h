#pragma once

#include "views/ui/custom/BitmapItem.h"

/// Shows a symbol of either graphics sheet, drawn as large as fits. An empty name shows nothing.
class SheetImage : public BitmapItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)

private:
    QImage render(QSize pixels) const override;

    QString m_name;
};
