#include "platform/Keychain.h"

#include <QEventLoop>
#include <QFile>
#include <QThread>

#include <qt6keychain/keychain.h>

#include <future>

namespace {

constexpr auto SERVICE = "Sorvell Attendance";
constexpr auto ENTRY = "login-key";
constexpr std::chrono::seconds PATIENCE(3);

// On a Linux desktop every keychain is a service of the session bus, and asking without a bus may start one.
bool canHaveKeychain()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
           || QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
#else
    return true;
#endif
}

QKeychain::Error finish(QKeychain::Job &job)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.setKey(ENTRY);
    job.start();
    loop.exec();
    return job.error();
}

std::optional<QByteArray> readOrStore(const std::optional<QByteArray> &newKey)
{
    QKeychain::ReadPasswordJob read(SERVICE);
    const QKeychain::Error error = finish(read);
    if (error == QKeychain::NoError)
        return QByteArray::fromBase64(read.textData().toLatin1());
    if (error != QKeychain::EntryNotFound || !newKey)
        return std::nullopt;

    QKeychain::WritePasswordJob write(SERVICE);
    write.setTextData(QString::fromLatin1(newKey->toBase64()));
    return finish(write) == QKeychain::NoError ? newKey : std::nullopt;
}

// QtKeychain stays bound to the thread that first used it, and a keychain that hangs must not hold up the app's
// exit. So it gets a thread that is never joined.
QObject *keychainThread()
{
    static QObject *const context = [] {
        auto *thread = new QThread;
        auto *object = new QObject;
        object->moveToThread(thread);
        thread->start();
        return object;
    }();
    return context;
}

} // namespace

std::optional<QByteArray> keyFromKeychain(const std::optional<QByteArray> &newKey)
{
    if (!canHaveKeychain())
        return std::nullopt;
    auto promise = std::make_shared<std::promise<std::optional<QByteArray>>>();
    auto answer = promise->get_future();
    QMetaObject::invokeMethod(
        keychainThread(), [promise, newKey] { promise->set_value(readOrStore(newKey)); }, Qt::QueuedConnection);
    return answer.wait_for(PATIENCE) == std::future_status::ready ? answer.get() : std::nullopt;
}
