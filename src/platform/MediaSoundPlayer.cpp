#include "platform/MediaSoundPlayer.h"

#include "platform/Worker.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include <map>

/// One player for each file, kept so that the next beep starts at once.
struct MediaSoundPlayer::Players
{
    struct Player
    {
        QAudioOutput output;
        QMediaPlayer media;
        Channel channel = 0;
    };

    void play(const QString &path, Channel channel)
    {
        if (QMediaDevices::defaultAudioOutput().isNull())
            return;
        Player &player = byPath[path];
        if (!player.media.audioOutput()) {
            player.media.setAudioOutput(&player.output);
            player.media.setSource(QUrl::fromLocalFile(path));
        }
        player.channel = channel;
        player.media.stop();
        player.media.play();
    }

    void stop(Channel channel)
    {
        for (auto &[path, player] : byPath) {
            if (player.channel == channel)
                player.media.stop();
        }
    }

    std::map<QString, Player> byPath;
};

MediaSoundPlayer::MediaSoundPlayer() : m_players(std::make_unique<Players>()), m_worker(std::make_unique<Worker>()) {}

MediaSoundPlayer::~MediaSoundPlayer()
{
    m_worker->post([players = m_players.get()] { players->byPath.clear(); });
}

SoundPlayer::Channel MediaSoundPlayer::play(const QString &path)
{
    const Channel channel = ++m_lastChannel;
    m_worker->post([players = m_players.get(), path, channel] { players->play(path, channel); });
    return channel;
}

void MediaSoundPlayer::stop(Channel channel)
{
    m_worker->post([players = m_players.get(), channel] { players->stop(channel); });
}
