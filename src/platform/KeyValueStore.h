#pragma once

#include <QString>

#include <memory>
#include <optional>

class QSettings;

/// Named entries of text members that survive a restart. Every write is flushed at once.
class KeyValueStore
{
public:
    explicit KeyValueStore(const QString &storageFolder);
    ~KeyValueStore();

    std::optional<QString> value(const QString &entry, const QString &member) const;
    /// None removes the member.
    void setValue(const QString &entry, const QString &member, const std::optional<QString> &value);
    /// Writes several members in one flush.
    void setValues(const QString &entry, std::initializer_list<std::pair<QString, std::optional<QString>>> members);

private:
    std::unique_ptr<QSettings> m_settings;
};
