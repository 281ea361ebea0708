#pragma once

#include "events/Payloads.h"
#include "views/UiView.h"

class AssetBase;

/// The root view. It loads the two graphics sheets and then shows one of the loading, login and main screens.
class MainApp : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(UiView *screen READ screen NOTIFY changed)

public:
    MainApp();

    void creationComplete() override;
    void cleanUp() override;

    void loadLoginScreen();
    void setLoginScreenMessage(const Text &message);
    void loadMainScreen();

    UiView *screen() const { return m_screen.get(); }

private:
    void awaitSheet(AssetBase &sheet, std::function<void()> next);
    void loadAttendanceSheet();
    void show(ViewPtr<UiView> screen);

    ViewPtr<UiView> m_screen;
    Subscription m_sheet;
};
