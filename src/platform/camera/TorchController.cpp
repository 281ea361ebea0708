/*
 * Hands out handles that share the platform's torch and pass calls on to it until dispose() gives
 * up their share.
 */
#include "platform/camera/TorchController.h"

#include "platform/Platform.h"
#include "platform/camera/Torch.h"

#include <stdexcept>

TorchController TorchController::instance()
{
    if (!platform().torch)
        throw std::runtime_error("Torch native extension is not supported on this platform.");
    return TorchController(platform().torch);
}

void TorchController::turnOn()
{
    if (m_torch)
        m_torch->turnOn();
}

void TorchController::turnOff()
{
    if (m_torch)
        m_torch->turnOff();
}

void TorchController::dispose()
{
    // Must come before the reset, after which turnOff() does nothing.
    turnOff();
    m_torch.reset();
}
