#pragma once

#include "core/XmlElement.h"
#include "framework/EventDispatcher.h"

#include <QUrl>

/// The configuration file, the message file and the teacher's two lasting choices. AppConfig is its static face.
class Configuration
{
public:
    explicit Configuration(std::optional<QUrl> serverOverride) : m_serverOverride(std::move(serverOverride)) {}

    void load();
    void loadMessage();
    void changeLanguage(const QString &language);
    void loadAttendanceAppState();
    void changeAttendanceAppState(const QString &state);

    /// The text of a child of the configuration's root, in lower case.
    Text word(const QString &name) const;
    QString requestURL() const;

    EventDispatcher eventDispatcher;
    XmlElement settings;
    XmlElement messages;
    Text selectedLanguage;
    Text selectedAttendanceAppState;

private:
    void read(const QString &file, std::function<void(XmlFile)> done);
    void onSettingsRead(XmlFile file);
    void onMessagesRead(XmlFile file);

    std::optional<QUrl> m_serverOverride;
    Subscription m_reading;
};
