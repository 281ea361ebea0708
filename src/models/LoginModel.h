#pragma once

#include "events/LoginEvent.h"
#include "models/StoreRequests.h"

/// The remembered login.
class LoginModel
{
public:
    explicit LoginModel(EventDispatcher &bus) : m_bus(bus) {}

    /// Reads the earliest cached login into the two fields. Answers LoginEvent::GET_LOGIN_INFO_COMPLETE.
    void getLoginInfo();
    /// Remembers this login alone, in the cache and in the fields.
    void replaceLogin(const QString &name, const QString &newPassword);
    /// Empties the login cache and the fields.
    void clearLogin();
    /// These two change every entry of the login cache, not the fields.
    void updateUsername(const QString &name);
    void updatePassword(const QString &newPassword);
    void clean();

    Text username;
    /// As typed.
    Text password;

private:
    EventDispatcher &m_bus;
    StoreRequests m_store;
};
