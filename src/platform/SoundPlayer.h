#pragma once

#include <QString>

/// Plays sound files, several at once if asked. A device without sound stays silent.
class SoundPlayer
{
public:
    using Channel = int;

    virtual ~SoundPlayer() = default;

    virtual Channel play(const QString &path) = 0;
    /// Nothing happens when that playback is over already.
    virtual void stop(Channel channel) = 0;
};
