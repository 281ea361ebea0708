#pragma once

#include "views/screens/main/WedgeDecoder.h"

class MainScreen;

/// Turns the keys of the keyboard wedge into scans and temperatures.
class WedgeInput
{
public:
    explicit WedgeInput(MainScreen &host) : m_host(host) {}

    void keyboardDetect(unsigned keyCode);

private:
    MainScreen &m_host;
    WedgeBuffer m_buffer;
};
