#include "core/Atlases.h"

#include "core/Core.h"
#include "core/ScreenManager.h"
#include "platform/Platform.h"

namespace {

QImage loadLogo(const QString &name)
{
    const std::optional<double> scale = Core::current().logoScale;
    if (!scale)
        return {};
    // A texture's scale says how many of its pixels make a point; the pixels themselves stay as packaged.
    QImage logo(platform().folders.application + "/images/" + name);
    logo.setDevicePixelRatio(*scale);
    return logo;
}

} // namespace

AssetBase &UIAtlas::assetBase()
{
    return Core::current().uiAtlas;
}

AssetBase &AttendanceAtlas::assetBase()
{
    return Core::current().attendanceAtlas;
}

void Assets::initialize()
{
    Core::current().logoScale = ScreenManager::scale();
}

QImage Assets::LOGO_SG()
{
    return loadLogo("logo_sg.png");
}

QImage Assets::LOGO_CH()
{
    return loadLogo("logo_ch.png");
}
