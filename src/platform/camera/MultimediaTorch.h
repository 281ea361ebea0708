#pragma once

#include "platform/camera/Torch.h"

#include <memory>

/// The back camera's torch mode in Qt Multimedia. The camera is held for as long as the torch is lit.
class MultimediaTorch final : public Torch
{
public:
    MultimediaTorch();
    ~MultimediaTorch() override;

    void turnOn() override;
    void turnOff() override;

private:
    class LitCamera;
    std::unique_ptr<LitCamera> m_camera;
};
