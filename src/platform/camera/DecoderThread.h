#pragma once

#include "platform/Worker.h"
#include "platform/camera/FrameDecoder.h"

/// Decodes camera frames on a thread of its own, so that a slow frame never holds up the screen.
///
/// One frame is decoded at a time, and at most one more waits: a newer frame takes the waiting one's place, so that the
/// camera never queues up behind the decoder.
class DecoderThread
{
public:
    /// The thread goes to `retired` when this goes, which must outlive it.
    DecoderThread(std::unique_ptr<FrameDecoder> decoder, RetiredWorkers &retired);
    /// Does not wait for the frame in hand, whose thread ends by itself once it is decoded; no answer comes afterwards.
    ~DecoderThread();

    using Answer = std::function<void(const QStringList &texts)>;
    /// The answer comes on the application thread with the texts of that frame, unless cancel() is called first.
    void decode(const QImage &frame, Answer answer);
    /// Drops the waiting frame and the answers of all the frames given so far.
    void cancel();

    Callbacks<const QString &> &scanned() { return m_decoder->scanned(); }

private:
    struct Frame
    {
        QImage picture;
        Answer answer;
    };

    void start(Frame frame);
    void finish(const QStringList &texts);

    /// Shared with the frame in hand, which keeps it for as long as it is decoded.
    const std::shared_ptr<FrameDecoder> m_decoder;
    RetiredWorkers &m_retired;
    bool m_isBusy = false;
    /// Empty once cancelled.
    Answer m_inHand;
    std::optional<Frame> m_waiting;
    Subscription m_answer;
    std::unique_ptr<Worker> m_worker = std::make_unique<Worker>();
    /// Tells an answer's caller whether the answer has let go of this.
    const std::shared_ptr<const bool> m_isAlive = std::make_shared<const bool>(true);
};
