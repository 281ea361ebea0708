#pragma once

#include "core/AppConfig.h"
#include "views/UiView.h"

/// Shows the logo while the app opens its store and logs in.
class LoadingScreen : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString logo READ logo CONSTANT)
    Q_PROPERTY(QString message MEMBER m_message NOTIFY changed)

public:
    QString logo() const { return AppConfig::isChina() ? "Sorvell_logo_ch" : "Sorvell_logo"; }
    /// Says why the start cannot go on.
    void setMessage(const QString &message) { change(m_message, message); }

private:
    QString m_message;
};
