#include "core/Configuration.h"

#include "core/AppConfig.h"
#include "core/MyConstants.h"
#include "framework/IOErrorEvent.h"
#include "platform/Platform.h"

namespace {

constexpr auto languageKey = "languageSelected";
constexpr auto stateKey = "stateSelected";

/// The stored choice; without one the configured value is stored and chosen.
Text storedOr(const QString &entry, const QString &member, const Text &configured)
{
    if (Text stored = platform().store.value(entry, member))
        return stored;
    platform().store.setValue(entry, member, configured);
    return configured;
}

} // namespace

void Configuration::load()
{
    read("Application.xml", [this](XmlFile file) { onSettingsRead(std::move(file)); });
}

void Configuration::onSettingsRead(XmlFile file)
{
    if (!file.root || !file.root->textOf("language")) {
        qWarning("The configuration cannot be used: %s", qPrintable(file.root ? "it names no language" : file.error));
        eventDispatcher.dispatch(IOErrorEvent::IO_ERROR);
        return;
    }
    settings = std::move(*file.root);
    loadMessage();
    loadAttendanceAppState();
}

void Configuration::loadMessage()
{
    selectedLanguage = storedOr(MyConstants::LANGUAGE_SO, languageKey, word("language"));
    read(selectedLanguage == AppConfig::ENGLISH_LANGUAGE ? "config/Message_ENG.xml" : "config/Message_CHI.xml",
         [this](XmlFile file) { onMessagesRead(std::move(file)); });
}

void Configuration::onMessagesRead(XmlFile file)
{
    if (!file.root) {
        qWarning("The message file cannot be used: %s", qPrintable(file.error));
        eventDispatcher.dispatch(IOErrorEvent::IO_ERROR, file.error);
        return;
    }
    messages = std::move(*file.root);
    eventDispatcher.dispatch(Event::COMPLETE);
}

void Configuration::changeLanguage(const QString &language)
{
    if (language == selectedLanguage) {
        eventDispatcher.dispatch(IOErrorEvent::IO_ERROR,
                                 "It seems the selected language is just the same with the current one.");
        return;
    }
    platform().store.setValue(MyConstants::LANGUAGE_SO, languageKey, language);
    loadMessage();
}

void Configuration::loadAttendanceAppState()
{
    selectedAttendanceAppState = storedOr(MyConstants::ATTENDANCEAPP_STATE_SO, stateKey, word("state"));
}

void Configuration::changeAttendanceAppState(const QString &state)
{
    if (state == selectedAttendanceAppState)
        return;
    platform().store.setValue(MyConstants::ATTENDANCEAPP_STATE_SO, stateKey, state);
    loadAttendanceAppState();
}

Text Configuration::word(const QString &name) const
{
    const Text text = settings.textOf(name);
    return text ? Text(text->toLower()) : std::nullopt;
}

QString Configuration::requestURL() const
{
    const QString configured = settings["server"]["reqPath"].text + settings["server"]["reqFile"].text;
    if (!m_serverOverride)
        return configured;
    QUrl url(configured);
    url.setScheme(m_serverOverride->scheme());
    url.setAuthority(m_serverOverride->authority());
    return url.toString();
}

void Configuration::read(const QString &file, std::function<void(XmlFile)> done)
{
    const QString path = platform().folders.application + '/' + file;
    m_reading = platform().worker.run([path] { return XmlFile::read(path); }, std::move(done));
}
