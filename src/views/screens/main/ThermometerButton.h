#pragma once

#include "events/Payloads.h"
#include "platform/Clock.h"
#include "views/UiView.h"

class MainScreen;

/// The footer button that chooses where temperatures come from. A tap moves on to the next source, several taps
/// disconnect the thermometer, and a long press searches for another one.
class ThermometerButton : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(bool isActive MEMBER m_isConnected NOTIFY changed)

public:
    explicit ThermometerButton(MainScreen &host) : m_host(host) {}

    void cleanUp() override;

    Text appState() const { return m_state; }
    /// Takes the state without storing it.
    void setCurrentAppState(const Text &state) { change(m_state, state); }
    /// Takes the state and stores it.
    void setAppState(const QString &state);
    /// Shows the state's idle look and asks the thermometer link to follow.
    void updateAppStateIcon();
    void showConnection(bool isConnected, bool isPinky);
    QString symbol() const;

    Q_INVOKABLE void press();
    Q_INVOKABLE void release();

private:
    bool isWedge() const;
    QString nextState() const;
    void evaluateTaps();

    MainScreen &m_host;
    Text m_state;
    bool m_isConnected = false;
    bool m_showsPinky = false;
    int m_taps = 0;
    bool m_isLongPress = false;
    Timer m_longPress;
    Timer m_tapWindow;
};
