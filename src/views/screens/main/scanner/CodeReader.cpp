/*
 * Sends camera frames to the decoder and hands what it finds to the main screen, as a child id or
 * a user name. Codes arrive in two ways: as the answer to a frame given to read(), which needs
 * arm(), and through the scan handler, which works once each time it is attached.
 */
#include "views/screens/main/scanner/CodeReader.h"

#include "core/LooseValue.h"
#include "platform/Platform.h"
#include "views/screens/MainScreen.h"

#include <cmath>

std::optional<int> childIdOfCode(const QString &code)
{
    // "123456" is a child id; "12345" has five characters and so is a user name. Six blanks are
    // turned away before the number test.
    if (code.size() != 6 || code.trimmed().isEmpty() || std::isnan(Loose::number(code)))
        return {};
    return Loose::integer(code);
}

CodeReader::CodeReader(MainScreen &host) : m_host(host)
{
    if (platform().device.cpuArchitecture != "x86")
        m_decoder.emplace(platform().codeDecoders(), platform().retiredWorkers);
    attachScanHandler();
}

void CodeReader::arm()
{
    // A code from a frame taken before the arming must not count as the new one.
    dropFrames();
    m_isArmed = true;
}

void CodeReader::dropFrames()
{
    if (m_decoder)
        m_decoder->cancel();
}

void CodeReader::read(const QImage &frame)
{
    if (m_isArmed && m_decoder)
        m_decoder->decode(frame, [this](const QStringList &codes) { take(codes); });
}

void CodeReader::take(const QStringList &codes)
{
    // An answer may still come in after an earlier one has ended the reading.
    if (!m_isArmed)
        return;
    const QString code = codes.join("");
    if (code.isEmpty())
        return;
    // The first code ends the reading until the scanner is armed again.
    m_isArmed = false;
    dropFrames();
    handOver(code);
}

void CodeReader::attachScanHandler()
{
    if (!m_decoder)
        return;
    m_scanHandler = m_decoder->scanned().add([this](const QString &code) {
        detachScanHandler();
        handOver(code);
    });
}

void CodeReader::release()
{
    // From here on read() and attachScanHandler() do nothing, as on a device without a decoder.
    detachScanHandler();
    m_decoder.reset();
}

void CodeReader::handOver(const QString &code)
{
    if (const auto childId = childIdOfCode(code))
        m_host.processScannedId(*childId);
    else
        m_host.processScannedUsername(code);
}
