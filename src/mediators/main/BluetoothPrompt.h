#pragma once

#include "views/ui/popup/ConfirmPopUp.h"

/// The box that asks the teacher to switch Bluetooth on, for iOS, where the system does not ask.
class BluetoothPrompt
{
public:
    BluetoothPrompt();

    /// At once, or when the app comes back from the background. Nothing happens while the box is open.
    void show();

    Callbacks<> accepted;
    /// The app is back in the foreground after the teacher has accepted.
    Callbacks<> returned;

private:
    void onAnswer(bool isAccepted);
    void onActivate();

    ViewPtr<ConfirmPopUp> m_promptPopUp;
    bool m_isFromBluetoothPrompt = false;
    bool m_isShowBluetoothPrompt = false;
    Subscription m_answer;
    Subscription m_activation;
};
