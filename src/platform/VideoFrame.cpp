/*
 * Plays a video into a sink of its own and hands over the first valid frame as an image. A frame,
 * an error and the time limit share one state, and whichever comes first ends it and with it the
 * player.
 */
#include "platform/VideoFrame.h"

#include "framework/Defer.h"

#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

constexpr auto patience = 20s;

} // namespace

Subscription grabFirstVideoFrame(const QUrl &url, Clock &clock, std::function<void(const QImage &)> done)
{
    // The player would also open local files and devices.
    if (url.scheme() != "http" && url.scheme() != "https")
        return defer([done = std::move(done)] { done({}); });

    auto state = std::make_shared<Subscription::State>();
    const auto answer = [state, done = std::move(done)](const QImage &frame) {
        // Later frames or a late error find the state ended and are dropped.
        if (!state->isActive())
            return;
        state->end();
        done(frame);
    };
    const auto fail = [answer] { answer({}); };
    const auto onFrame = [answer](const QVideoFrame &frame) {
        if (frame.isValid())
            answer(frame.toImage());
    };

    // A player without an audio output makes no sound.
    auto *player = new QMediaPlayer;
    auto *sink = new QVideoSink(player);
    // Holding the timer here keeps the time limit running as long as the state needs it.
    state->onEnd = [player, timeOut = std::make_shared<Timer>(clock.after(patience, fail))] { player->deleteLater(); };
    // Queued, so that no answer comes from within setSource() or play().
    QObject::connect(sink, &QVideoSink::videoFrameChanged, player, onFrame, Qt::QueuedConnection);
    QObject::connect(player, &QMediaPlayer::errorOccurred, player, fail, Qt::QueuedConnection);
    player->setVideoSink(sink);
    player->setSource(url);
    player->play();
    return Subscription(std::move(state));
}
