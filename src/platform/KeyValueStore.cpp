/*
 * Stores each member in settings.ini under the key entry/member. Both setters end in setValues(),
 * which syncs once after the last member.
 */
#include "platform/KeyValueStore.h"

#include <QSettings>

KeyValueStore::KeyValueStore(const QString &storageFolder)
    : m_settings(std::make_unique<QSettings>(storageFolder + "/settings.ini", QSettings::IniFormat))
{}

// Defined here because the unique_ptr needs the complete QSettings, which the header only
// declares.
KeyValueStore::~KeyValueStore() = default;

std::optional<QString> KeyValueStore::value(const QString &entry, const QString &member) const
{
    // A missing key yields an invalid QVariant, which keeps an absent member apart from an empty
    // text.
    const QVariant stored = m_settings->value(entry + '/' + member);
    return stored.isValid() ? std::optional(stored.toString()) : std::nullopt;
}

void KeyValueStore::setValue(const QString &entry, const QString &member, const std::optional<QString> &value)
{
    setValues(entry, {{member, value}});
}

void KeyValueStore::setValues(const QString &entry,
                              std::initializer_list<std::pair<QString, std::optional<QString>>> members)
{
    for (const auto &[member, value] : members) {
        if (value)
            m_settings->setValue(entry + '/' + member, *value);
        else
            m_settings->remove(entry + '/' + member);
    }
    // sync() returns nothing, so the outcome is read from status(). A failure is logged and not
    // passed on to the caller.
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        qWarning("The settings could not be written to %s", qPrintable(m_settings->fileName()));
}
