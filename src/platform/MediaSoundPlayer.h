#pragma once

#include "platform/SoundPlayer.h"

#include <memory>

class Worker;

/// Sound through Qt Multimedia, on a thread of its own: opening a player takes longer than a scan may.
class MediaSoundPlayer final : public SoundPlayer
{
public:
    MediaSoundPlayer();
    ~MediaSoundPlayer() override;

    Channel play(const QString &path) override;
    void stop(Channel channel) override;

private:
    struct Players;

    Channel m_lastChannel = 0;
    /// Touched on the worker's thread only.
    std::unique_ptr<Players> m_players;
    std::unique_ptr<Worker> m_worker;
};
