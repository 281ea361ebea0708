#pragma once

/// The light beside the back camera. On a device without one, switching it does nothing.
class Torch
{
public:
    virtual ~Torch() = default;

    virtual void turnOn() = 0;
    virtual void turnOff() = 0;
};
