#pragma once

#include "platform/camera/DecoderThread.h"

#include <optional>

class MainScreen;

/// The child id that a code stands for: exactly six characters that read as a number. Any other code is a user name.
std::optional<int> childIdOfCode(const QString &code);

/// Hands the first code that the camera sees to the main screen, and no other until it is armed again.
///
/// The frames are decoded beside the application thread. A frame's codes count only as long as nothing has happened
/// since the frame was taken that would have kept it from being read: arming the reader again drops the frames still
/// in the decoder, and so does dropFrames() for a closed scanner or one that looks for faces.
class CodeReader
{
public:
    explicit CodeReader(MainScreen &host);

    void arm();
    void dropFrames();
    void read(const QImage &frame);

    /// The same for the next text that the decoder reports by itself.
    void attachScanHandler();
    void detachScanHandler() { m_scanHandler.cancel(); }

    /// Lets go of the decoder, without waiting for the frame that it decodes.
    void release();

private:
    void take(const QStringList &codes);
    void handOver(const QString &code);

    MainScreen &m_host;
    /// None on a 32-bit x86 processor.
    std::optional<DecoderThread> m_decoder;
    bool m_isArmed = false;
    Subscription m_scanHandler;
};
