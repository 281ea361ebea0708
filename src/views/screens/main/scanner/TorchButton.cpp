#include "views/screens/main/scanner/TorchButton.h"

#include "core/Manager.h"
#include "platform/Platform.h"

TorchButton::TorchButton()
{
    if (Manager::isAndroid())
        m_controller = TorchController::instance();
}

void TorchButton::cleanUp()
{
    // The login screen has no button that could put the light out.
    switchTo(false, false);
}

void TorchButton::switchTo(bool isWanted, bool isSuspended)
{
    if (!m_controller)
        return;
    const bool wasLit = isLit();
    m_isWanted = isWanted;
    change(m_isSuspended, isSuspended);

    if (isLit() == wasLit || platform().device.isDebugger)
        return;
    if (isLit())
        m_controller->turnOn();
    else
        m_controller->turnOff();
}
