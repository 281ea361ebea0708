#pragma once

#include "core/Manager.h"

#include <QRect>

/// The screen's size as measured at the start, and its scale against the design.
class ScreenManager
{
public:
    ScreenManager() = delete;

    static void init(int height, int width, int defaultHeight, int defaultWidth);

    static int width() { return viewPort().width(); }
    static int height() { return viewPort().height(); }
    static QRect viewPort();
    static double scale();

    static constexpr auto isAndroid = Manager::isAndroid;
    static constexpr auto isIOS = Manager::isIOS;
    static constexpr auto isBlackBerry = Manager::isBlackBerry;
    static constexpr auto isMobile = Manager::isMobile;
    static constexpr auto getScale = Manager::getScale;
};
