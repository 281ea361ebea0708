/*
 * Encrypts texts with libsodium's secretbox into Base64 that holds a random nonce followed by the
 * box, and opens them again. Both directions take the key from key(), which looks in the file,
 * then in the keychain, and keeps what it finds under a mutex. Only encrypting may bring a new key
 * into being.
 */
#include "platform/Secrets.h"

#include "platform/Keychain.h"

#include <QDir>
#include <QSaveFile>

#include <sodium.h>

namespace {

constexpr qsizetype KEY_SIZE = crypto_secretbox_KEYBYTES;
constexpr qsizetype NONCE_SIZE = crypto_secretbox_NONCEBYTES;
constexpr qsizetype MAC_SIZE = crypto_secretbox_MACBYTES;

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

unsigned char *writableBytes(QByteArray &data)
{
    return reinterpret_cast<unsigned char *>(data.data());
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray data(size, '\0');
    randombytes_buf(data.data(), size);
    return data;
}

std::optional<QByteArray> ifUsable(const std::optional<QByteArray> &key)
{
    // secretbox reads KEY_SIZE bytes from a bare pointer, so a key of another length counts as
    // none.
    return key && key->size() == KEY_SIZE ? key : std::nullopt;
}

} // namespace

Secrets::Secrets(const QString &storageFolder, bool useKeychain)
    : m_keyFile(storageFolder + "/login.key"), m_useKeychain(useKeychain)
{}

std::optional<QString> Secrets::encrypt(const QString &plain)
{
    const auto secret = key(true);
    if (!secret)
        return std::nullopt;
    const QByteArray message = plain.toUtf8();
    const QByteArray nonce = randomBytes(NONCE_SIZE);
    QByteArray box(MAC_SIZE + message.size(), '\0');
    crypto_secretbox_easy(writableBytes(box), bytes(message), message.size(), bytes(nonce), bytes(*secret));
    // A text of 5 bytes gives a box of 16 + 5 = 21; with the nonce's 24 that is 45 bytes, or 60
    // characters.
    return QString::fromLatin1((nonce + box).toBase64());
}

std::optional<QString> Secrets::decrypt(const QString &encrypted)
{
    const QByteArray nonceAndBox = QByteArray::fromBase64(encrypted.toLatin1());
    // Anything shorter than nonce and tag would give the message a negative size, so it is turned
    // away before the key is fetched.
    const auto secret = nonceAndBox.size() >= NONCE_SIZE + MAC_SIZE ? key(false) : std::nullopt;
    if (!secret)
        return std::nullopt;
    const QByteArray box = nonceAndBox.sliced(NONCE_SIZE);
    QByteArray message(box.size() - MAC_SIZE, '\0');
    if (crypto_secretbox_open_easy(writableBytes(message), bytes(box), box.size(), bytes(nonceAndBox), bytes(*secret)))
        return std::nullopt;
    return QString::fromUtf8(message.constData(), message.size());
}

std::optional<QByteArray> Secrets::key(bool mayCreate)
{
    const std::lock_guard lock(m_mutex);
    if (m_key || sodium_init() < 0)
        return m_key;

    // The file exists only where the keychain once failed to answer, so it is not waited for again.
    m_key = readKeyFile();
    const auto newKey = mayCreate ? std::optional(randomBytes(KEY_SIZE)) : std::nullopt;
    if (!m_key && m_useKeychain)
        m_key = ifUsable(keyFromKeychain(newKey));
    // A new key is used only once it is stored, or texts encrypted with it would be unreadable
    // after a restart.
    if (!m_key && newKey && writeKeyFile(*newKey))
        m_key = newKey;
    return m_key;
}

std::optional<QByteArray> Secrets::readKeyFile() const
{
    QFile file(m_keyFile);
    return file.open(QIODevice::ReadOnly) ? ifUsable(file.readAll()) : std::nullopt;
}

bool Secrets::writeKeyFile(const QByteArray &key) const
{
    QDir().mkpath(QFileInfo(m_keyFile).path());
    QSaveFile file(m_keyFile);
    // The permissions are narrowed before the key is written, and commit() puts the file in place
    // only when it is complete.
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
           && file.write(key) == key.size() && file.commit();
}
