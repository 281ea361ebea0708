#include "platform/Browser.h"

#include <QDesktopServices>

void SystemBrowser::open(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}
