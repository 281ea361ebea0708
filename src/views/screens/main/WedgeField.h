#pragma once

#include "platform/Clock.h"
#include "views/UiView.h"

class MainScreen;

/// On iOS the wedge can only type into a text field. This one lies in the footer and tries to keep the focus.
class WedgeField : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isShown READ isShown NOTIFY changed)
    Q_PROPERTY(QString prompt READ prompt NOTIFY changed)

public:
    explicit WedgeField(MainScreen &host);

    void creationComplete() override;
    void cleanUp() override;

    bool isShown() const;
    QString prompt() const;

    Q_INVOKABLE void takeFocus();
    /// A touch on the main screen has the field look for the focus again.
    void onScreenTouched();
    void startRefocusTimer();
    void removeRefocusTimer() { m_refocus.cancel(); }

    Q_INVOKABLE void edit(const QString &text);
    Q_INVOKABLE void setHasFocus(bool hasFocus);

signals:
    void focusWanted();
    void emptied();

private:
    void takeTemperature(const QString &text);
    void takeChildId(const QString &text);
    void refocus();
    bool isOnRemarksPage() const;

    MainScreen &m_host;
    bool m_hasFocus = false;
    Timer m_proceedTempTake;
    Timer m_refocus;
};
