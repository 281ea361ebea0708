#include "views/ui/custom/SheetImage.h"

#include "core/Atlases.h"
#include "core/Manager.h"

#include <QQmlInfo>

QImage SheetImage::render(QSize pixels) const
{
    if (m_name.isEmpty())
        return {};
    for (const AssetBase *sheet : {&UIAtlas::assetBase(), &AttendanceAtlas::assetBase()}) {
        if (const auto symbol = sheet->symbol(m_name)) {
            const double scale =
                Manager::getScale(pixels.height(), pixels.width(), symbol->size.height(), symbol->size.width());
            return SpriteBitmap(*symbol, scale, 0, 0, false).bitmapData;
        }
    }
    qmlWarning(this) << "No sheet holds the symbol " << m_name;
    return {};
}
