#pragma once

#include "mediators/main/FirstLoadChain.h"

/// Decides when the pending logs go to the server: at the start, when the screen is idle, and when the teacher asks.
///
/// A pass reads the pending logs, has them sent and reloads the lists. Only one runs at a time.
class UploadDriver : public MainScreenPart
{
public:
    using MainScreenPart::MainScreenPart;

    /// Asks for the authorised persons; their answer starts the first pass.
    void start();
    void stop();

private:
    enum class Trigger { Idle, Request };

    void listenForTriggers();
    void listenForAnswers();
    void listenForDeletions();
    void onIdle();
    void beginNewDay();
    void processPendingLogItems(Trigger trigger);
    void onPendingLogsRead(Trigger trigger);
    void onUploadDone();
    void onUploadFailed(const Text &message);
    /// False when another pass was waiting and has begun, which will reload the lists itself.
    bool endPass();
    void checkForNewerData();
    void reloadLists();
    void onGetListDoneOrFailed(const Text &message);
    void announceUnsentChanges();

    FirstLoadChain m_firstLoad{m_bus, m_view, m_attendance, m_classes};
    bool m_isPassRunning = false;
    bool m_isPassWaiting = false;
    /// Deletions on their way to the server. There, deleting an arrival takes the person's whole day along, and with it
    /// whatever a pass sent in the meantime.
    int m_serverDeletions = 0;
    /// A pass found nothing to send, so the next list answer settles the marks of unsent changes.
    bool m_isFromProcessPendingItems = false;
    Subscription m_pendingCheck;
};
