#pragma once

#include <memory>

class Torch;

/// The app's handle on the one torch of the device.
class TorchController
{
public:
    /// Throws std::runtime_error on a platform that has no torch adapter at all.
    static TorchController instance();

    void turnOn();
    void turnOff();
    /// Puts the light out and lets go of it; this handle then does nothing.
    void dispose();

private:
    explicit TorchController(std::shared_ptr<Torch> torch) : m_torch(std::move(torch)) {}

    std::shared_ptr<Torch> m_torch;
};
