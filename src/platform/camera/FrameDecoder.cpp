/*
 * Puts CodeDecoder behind the FrameDecoder interface, so that callers of makeCodeDecoder() depend
 * on neither it nor the readers it is built from.
 */
#include "platform/camera/FrameDecoder.h"

#include "platform/camera/CodeDecoder.h"

namespace {

class LibraryDecoder final : public FrameDecoder
{
public:
    QStringList decode(const QImage &frame) override { return m_decoder.decode(frame); }
    Callbacks<const QString &> &scanned() override { return m_decoder.scanned; }

private:
    CodeDecoder m_decoder;
};

} // namespace

std::unique_ptr<FrameDecoder> makeCodeDecoder()
{
    return std::make_unique<LibraryDecoder>();
}
