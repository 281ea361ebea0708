#pragma once

#include "core/AppConfig.h"
#include "views/UiView.h"

/// Collects a user name and a password, and raises LoginEvent::LOGIN with them.
class LoginScreen : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString logo READ logo CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString username MEMBER m_username NOTIFY changed)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    Q_PROPERTY(QString message MEMBER m_message NOTIFY changed)

public:
    QString logo() const { return AppConfig::isChina() ? "MainLogoCH" : "MainLogo"; }
    QString version() const { return AppConfig::appVersion(); }
    bool canSubmit() const;

    /// None leaves the message as it is.
    void setMessage(const Text &message);

    Q_INVOKABLE void submit();

private:
    QString m_username;
    QString m_password;
    QString m_message;
};
