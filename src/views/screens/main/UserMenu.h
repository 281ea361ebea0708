#pragma once

#include "platform/Clock.h"
#include "views/UiView.h"

class MainScreen;

/// The four buttons that drop from the teacher's picture: mode, language, settings and logout.
class UserMenu : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool offersDismissal READ offersDismissal NOTIFY changed)
    Q_PROPERTY(QString modeSymbol READ modeSymbol NOTIFY changed)
    Q_PROPERTY(QString otherLanguage READ otherLanguage NOTIFY changed)

public:
    explicit UserMenu(MainScreen &host) : m_host(host) {}

    /// It closes by itself after two seconds.
    void open();
    Q_INVOKABLE void close();

    // The mode and language buttons show what they switch to.
    bool offersDismissal() const;
    QString modeSymbol() const { return offersDismissal() ? "houseIcon" : "tickGreen"; }
    QString otherLanguage() const;

    Q_INVOKABLE void toggleMode();
    Q_INVOKABLE void changeLanguage();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void logOut();

private:
    MainScreen &m_host;
    Timer m_closing;
};
