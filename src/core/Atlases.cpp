#include "core/Atlases.h"

#include "core/Core.h"
#include "core/ScreenManager.h"
#include "platform/Platform.h"

namespace {

QImage loadLogo(const QString &name)
{
    // A texture's scale says how many of its pixels make a point; the pixels themselves stay as packaged.
    QImage logo(platform().folders.application + "/images/" + name);
    logo.setDevicePixelRatio(ScreenManager::scale());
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
    Core::current().logoSG = loadLogo("logo_sg.png");
    Core::current().logoCH = loadLogo("logo_ch.png");
}

QImage Assets::LOGO_SG()
{
    return Core::current().logoSG;
}

QImage Assets::LOGO_CH()
{
    return Core::current().logoCH;
}
