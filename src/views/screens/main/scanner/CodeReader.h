#pragma once

#include "platform/camera/CodeDecoder.h"

#include <optional>

class MainScreen;

/// The child id that a code stands for: exactly six characters that read as a number. Any other code is a user name.
std::optional<int> childIdOfCode(const QString &code);

/// Hands the first code that the camera sees to the main screen, and no other until it is armed again.
class CodeReader
{
public:
    explicit CodeReader(MainScreen &host);

    void arm() { m_isArmed = true; }
    void read(const QImage &frame);

    /// The same for the next text that the decoder reports by itself.
    void attachScanHandler();
    void detachScanHandler() { m_scanHandler.cancel(); }

    void release();

private:
    void handOver(const QString &code);

    MainScreen &m_host;
    /// None on a 32-bit x86 processor.
    std::optional<CodeDecoder> m_decoder;
    bool m_isArmed = false;
    Subscription m_scanHandler;
};
