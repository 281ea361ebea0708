#pragma once

/// The device's class, by the longer side of its screen.
class DeviceType
{
public:
    DeviceType() = delete;

    static constexpr int IPHONE = 1;
    static constexpr int IPHONE_4 = 4;
    static constexpr int IPODTOUCH = 100;
    static constexpr int IPAD = 200;

    static int currentDevice();
};
