/*
 * init stores the screen's size and scale in the shared Core and the getters read them back, so
 * call init first.
 */
#include "core/ScreenManager.h"

#include "core/Core.h"

void ScreenManager::init(int height, int width, int defaultHeight, int defaultWidth)
{
    Core::current().screenSize = {width, height};
    Core::current().screenScale = getScale(height, width, defaultHeight, defaultWidth);
}

QRect ScreenManager::viewPort()
{
    return {QPoint(0, 0), Core::current().screenSize};
}

double ScreenManager::scale()
{
    return Core::current().screenScale;
}
