#include "platform/camera/DecoderThread.h"

DecoderThread::DecoderThread(std::unique_ptr<FrameDecoder> decoder, RetiredWorkers &retired)
    : m_decoder(std::move(decoder)), m_retired(retired)
{}

DecoderThread::~DecoderThread()
{
    cancel();
    m_answer.cancel();
    m_retired.take(std::move(m_worker));
}

void DecoderThread::decode(const QImage &frame, Answer answer)
{
    Frame next{frame, std::move(answer)};
    if (m_isBusy)
        m_waiting = std::move(next);
    else
        start(std::move(next));
}

void DecoderThread::cancel()
{
    m_inHand = {};
    m_waiting.reset();
}

void DecoderThread::start(Frame frame)
{
    m_isBusy = true;
    m_inHand = std::move(frame.answer);
    // The frame's pixels are shared, and nobody writes to them. The decoder is used by this one thread, and should this
    // go while the frame is decoded, the job is the last to hold the decoder and lets go of it there.
    m_answer =
        m_worker->run([decoder = m_decoder, picture = std::move(frame.picture)] { return decoder->decode(picture); },
                      [this](const QStringList &texts) { finish(texts); });
}

void DecoderThread::finish(const QStringList &texts)
{
    m_isBusy = false;
    if (const Answer answer = std::exchange(m_inHand, {})) {
        const std::weak_ptr<const bool> isAlive = m_isAlive;
        answer(texts);
        if (isAlive.expired())
            return;
    }
    // The answer may have cancelled the waiting frame, or given a newer one.
    if (!m_isBusy && m_waiting) {
        Frame next = std::move(*m_waiting);
        m_waiting.reset();
        start(std::move(next));
    }
}
