#pragma once

#include <QString>

#include <mutex>
#include <optional>

/// Encrypts texts with a key that stays on the device: in its keychain or, where none answers, in a file that only
/// the owner can read. The key is fetched on first use, which may block, so this is not for the application thread.
class Secrets
{
public:
    Secrets(const QString &storageFolder, bool useKeychain);

    /// None when there is no key and no place to keep a new one.
    std::optional<QString> encrypt(const QString &plain);
    /// None for a text that is damaged or was made with another key.
    std::optional<QString> decrypt(const QString &encrypted);

private:
    std::optional<QByteArray> key(bool mayCreate);
    std::optional<QByteArray> readKeyFile() const;
    bool writeKeyFile(const QByteArray &key) const;

    const QString m_keyFile;
    const bool m_useKeychain;
    std::mutex m_mutex;
    std::optional<QByteArray> m_key;
};
