/*
 * Keeps whether the torch is lit in a public flag.
 */
#pragma once

#include "platform/camera/Torch.h"

class FakeTorch final : public Torch
{
public:
    void turnOn() override { isLit = true; }
    void turnOff() override { isLit = false; }

    bool isLit = false;
};
