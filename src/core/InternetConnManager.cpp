#include "core/InternetConnManager.h"

#include "core/AppConfig.h"
#include "core/Core.h"

UrlMonitor &InternetConnManager::urlMonitor()
{
    std::optional<UrlMonitor> &monitor = Core::current().urlMonitor;
    return monitor ? *monitor : monitor.emplace(QUrl(AppConfig::requestURL()));
}
