#pragma once

#include "mediators/main/BluetoothPrompt.h"
#include "models/BluetoothController.h"

class MainScreen;

/// Runs the thermometer client as the thermometer button asks, tells its progress in the alert bar, keeps trying after
/// failures, and hands its readings to the main screen.
class ThermometerLink
{
public:
    explicit ThermometerLink(MainScreen &view) : m_view(view) {}

    /// Listens to the thermometer button.
    void start();
    /// Lets go of the thermometer for good.
    void removeBluetoothDependencies();
    /// Puts the message on show into the new language.
    void updateBluetoothMessage();

private:
    void listenToPrompt();
    void chooseBlue();
    void choosePink();
    void turnOff();
    void rescan();

    void triggerBluetoothInit();
    void bluetoothTurnOff();
    void initBluetoothAdapter();
    void listenToClient();
    void dropClientOnIOS();

    void onStartScan();
    void onConnecting();
    void onConnected();
    void onDisconnect();
    void onFail(const QString &message);

    void showBriefly(const QString &message);
    void clearAlertBar();

    MainScreen &m_view;
    ThermometerKind m_kind;
    bool m_isScanning = false;
    bool m_isConnecting = false;
    std::unique_ptr<BluetoothController> m_client;
    std::optional<BluetoothPrompt> m_prompt;
    Subscription m_permission;
    Timer m_scanAfterFail;
    Subscription m_deletion;
    Subscriptions m_subscriptions;
};
