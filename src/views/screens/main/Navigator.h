#pragma once

#include "views/screens/ChildScreen.h"

/// Shows one child screen at a time, a new one for every visit, and keeps the page state.
class Navigator
{
public:
    explicit Navigator(MainScreen &host) : m_host(host) {}

    /// Shows the level and class screen without storing a page state.
    void showFirstScreen();
    void switchScreen(const QString &screenId);
    void setSelectedState(const QString &state);
    void clear();

    Text selectedState() const { return m_state; }
    bool isRecordPageShown() const;
    ChildScreen *activeScreen() const { return m_screen.get(); }

private:
    void show(ViewPtr<ChildScreen> screen);

    MainScreen &m_host;
    Text m_state;
    ViewPtr<ChildScreen> m_screen;
};
