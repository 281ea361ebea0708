#include "models/LoginModel.h"

#include "database/LoginDBManager.h"

void LoginModel::getLoginInfo()
{
    m_store.ask<LoginDBManager>(&LoginDBManager::processLogin, [this](const StoreAnswer &answer) {
        if (!answer.isOutdated) {
            const auto login = answer.dataAs<StoredLogin>();
            username = login ? Text(login->username) : std::nullopt;
            password = login ? Text(login->password) : std::nullopt;
        }
        m_bus.dispatch(LoginEvent::GET_LOGIN_INFO_COMPLETE);
    });
}

void LoginModel::replaceLogin(const QString &name, const QString &newPassword)
{
    LoginDBManager().replaceLoginCache(name, newPassword);
    clean();
    username = name;
    password = newPassword;
}

void LoginModel::clearLogin()
{
    LoginDBManager().clearLoginCache();
    clean();
}

void LoginModel::updateUsername(const QString &name)
{
    LoginDBManager().updateUsernameCache(name);
}

void LoginModel::updatePassword(const QString &newPassword)
{
    LoginDBManager().updatePasswordCache(newPassword);
}

void LoginModel::clean()
{
    m_store.outdate();
    username.reset();
    password.reset();
}
