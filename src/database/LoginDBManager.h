#pragma once

#include "database/DbManagerBase.h"

/// The remembered login, with the password as it was typed.
struct StoredLogin
{
    QString username;
    QString password;
};

/// The login cache. The password is stored encrypted.
class LoginDBManager : public DbManagerBase
{
public:
    /// DATA_COMPLETE: StoredLogin; none when there is no login, or it cannot be read or decrypted.
    void processLogin();
    /// DATA_COMPLETE without data, once it is stored; no answer on a failure.
    void saveLoginCache(const QString &username, const QString &password);
    /// Clears and saves in one write, so that a kill in between cannot leave the tablet without a login.
    void replaceLoginCache(const QString &username, const QString &password);
    void clearLoginCache();
    void updateUsernameCache(const QString &username);
    void updatePasswordCache(const QString &password);
};
