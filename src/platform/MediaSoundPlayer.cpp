/*
 * Turns each play and stop into a job for a worker, so the caller gets its channel number without
 * waiting for the media to open. The players are made, used and destroyed in those jobs alone.
 */
#include "platform/MediaSoundPlayer.h"

#include "platform/Worker.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include <map>

/// A new player for every sound: one that has reached its end swallows the start of its next run, and a beep whole.
struct MediaSoundPlayer::Players
{
    struct Player
    {
        // Declared before the media player so that it is destroyed after it, as the player still
        // points to it.
        QAudioOutput output;
        QMediaPlayer media;
    };

    void play(const QString &path, Channel channel)
    {
        // The channel then has no player, and a later stop() for it erases nothing.
        if (QMediaDevices::defaultAudioOutput().isNull())
            return;
        Player &player = byChannel[channel];
        player.media.setAudioOutput(&player.output);
        player.media.setSource(QUrl::fromLocalFile(path));
        player.media.play();
        // Players that have stopped are cleared out when another sound starts, not at the moment
        // they end.
        std::erase_if(byChannel, [](const auto &entry) {
            return entry.second.media.playbackState() == QMediaPlayer::StoppedState;
        });
    }

    std::map<Channel, Player> byChannel;
};

MediaSoundPlayer::MediaSoundPlayer() : m_players(std::make_unique<Players>()), m_worker(std::make_unique<Worker>()) {}

MediaSoundPlayer::~MediaSoundPlayer()
{
    // The players belong to the worker's thread, so they are destroyed there too. m_worker is
    // declared after m_players and therefore goes first.
    m_worker->post([players = m_players.get()] { players->byChannel.clear(); });
}

SoundPlayer::Channel MediaSoundPlayer::play(const QString &path)
{
    const Channel channel = ++m_lastChannel;
    m_worker->post([players = m_players.get(), path, channel] { players->play(path, channel); });
    return channel;
}

void MediaSoundPlayer::stop(Channel channel)
{
    m_worker->post([players = m_players.get(), channel] { players->byChannel.erase(channel); });
}
