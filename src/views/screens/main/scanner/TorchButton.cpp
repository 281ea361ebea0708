#include "views/screens/main/scanner/TorchButton.h"

#include "core/Manager.h"
#include "platform/Platform.h"

#include <stdexcept>

// A device without a torch scans on; its button looks as on iOS and takes no touch.
TorchButton::TorchButton()
{
    if (!Manager::isAndroid())
        return;
    try {
        m_controller = TorchController::instance();
    } catch (const std::runtime_error &error) {
        qWarning("%s", error.what());
    }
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
