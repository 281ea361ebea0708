#include "views/screens/main/ScanGate.h"

#include "framework/Defer.h"

Subscription ScanGate::hold()
{
    ++*m_holds;
    m_opening.cancel();
    // A save may finish after its screen has gone, and the gate with it.
    return Subscription::endingWith([this, holds = std::weak_ptr(m_holds)] {
        if (!holds.expired())
            release();
    });
}

void ScanGate::release()
{
    if (--*m_holds == 0)
        m_opening = defer([this] { opened(); });
}
