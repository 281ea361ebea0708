#pragma once

#include "framework/Callbacks.h"

/// Keeps scans and temperatures apart from the work on a record.
///
/// No busy indicator holds back a card reader or a thermometer. So whoever loads or saves a record holds the gate, and
/// what arrives meanwhile waits its turn. Hold it for work on the store only, never while waiting for the server.
class ScanGate
{
public:
    Subscription hold();
    /// True from a hold until a turn of the event loop after the last one ended, so that a save and the load that
    /// follows it count as one.
    bool isHeld() const { return *m_holds > 0 || m_opening.isActive(); }

    Callbacks<> opened;
    /// A scanned person is being looked up, or waits to be.
    bool isScanUnderWay = false;

private:
    void release();

    std::shared_ptr<int> m_holds = std::make_shared<int>(0);
    Subscription m_opening;
};
