/*
 * Gives two frames to a DecoderThread whose decoder waits at a gate, destroys the thread within
 * the first answer, and checks that the second answer never comes although the retired worker
 * still comes to its end.
 */
#include "platform/camera/DecoderThread.h"
#include "framework/Defer.h"
#include "support/Testing.h"

#include <semaphore>

namespace {

/// Decodes each frame to its width, once let through.
class GatedDecoder final : public FrameDecoder
{
public:
    explicit GatedDecoder(std::counting_semaphore<> &gate) : m_gate(gate) {}

    QStringList decode(const QImage &frame) override
    {
        // Takes one permit for each frame, so nothing is answered before the test releases the
        // gate.
        m_gate.acquire();
        return {QString::number(frame.width())};
    }

    Callbacks<const QString &> &scanned() override { return m_scanned; }

private:
    std::counting_semaphore<> &m_gate;
    Callbacks<const QString &> m_scanned;
};

TEST(DecoderThreadTest, AnAnswerThatLetsGoOfTheThreadEndsItWithTheFrameThatWaited)
{
    RetiredWorkers retired;
    std::counting_semaphore<> gate(0);
    auto decoding = std::make_unique<DecoderThread>(std::make_unique<GatedDecoder>(gate), retired);
    QStringList answers;
    decoding->decode(QImage(1, 1, QImage::Format_RGB32), [&](const QStringList &texts) {
        answers += texts;
        decoding.reset();
    });
    decoding->decode(QImage(2, 1, QImage::Format_RGB32), [&](const QStringList &texts) { answers += texts; });
    // Two permits, because the second frame needs its own if its decoding has begun; without it
    // the retired worker could not end.
    gate.release(2);

    ASSERT_TRUE(pumpUntil([&] { return !decoding && retired.size() == 0 && !PendingWork::exists(); }));
    EXPECT_EQ(answers, QStringList{"1"});
}

} // namespace
