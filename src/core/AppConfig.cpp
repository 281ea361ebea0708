#include "core/AppConfig.h"

#include "core/Core.h"
#include "platform/Platform.h"

namespace {

Configuration &configuration()
{
    return Core::current().configuration;
}

} // namespace

EventDispatcher &AppConfig::eventDispatcher()
{
    return configuration().eventDispatcher;
}

void AppConfig::load()
{
    configuration().load();
}

void AppConfig::loadMessage()
{
    configuration().loadMessage();
}

void AppConfig::changeLanguage(const QString &language)
{
    configuration().changeLanguage(language);
}

void AppConfig::loadAttendanceAppState()
{
    configuration().loadAttendanceAppState();
}

void AppConfig::changeAttendanceAppState(const QString &state)
{
    configuration().changeAttendanceAppState(state);
}

Text AppConfig::selectedLanguage()
{
    return configuration().selectedLanguage;
}

Text AppConfig::selectedAttendanceAppState()
{
    return configuration().selectedAttendanceAppState;
}

Text AppConfig::language()
{
    return configuration().word("language");
}

Text AppConfig::attendanceAppState()
{
    return configuration().word("state");
}

QString AppConfig::requestURL()
{
    return configuration().requestURL();
}

QString AppConfig::serverURL(const QString &path)
{
    return QUrl(requestURL()).resolved(QUrl('/' + path)).toString();
}

QString AppConfig::appID()
{
    return platform().device.appId;
}

QString AppConfig::appName()
{
    return QString(platform().device.appName).remove("-debug");
}

QString AppConfig::appVersion()
{
    return platform().device.appVersion;
}

const XmlElement &AppConfig::settings()
{
    return configuration().settings;
}

const XmlElement &AppConfig::section(const QString &name)
{
    return configuration().messages[name];
}
