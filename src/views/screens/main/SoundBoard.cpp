/*
 * Starts sounds and remembers their channels, so that they can be stopped later.
 */
#include "views/screens/main/SoundBoard.h"

#include "platform/Platform.h"

#include <utility>

void SoundBoard::closeSoundGreeting()
{
    stopLast();
    m_hasPlayedClip = false;
}

void SoundBoard::cleanUp()
{
    stopLast();
    for (const SoundPlayer::Channel channel : std::exchange(m_playedOver, {}))
        platform().sound->stop(channel);
}

void SoundBoard::play(const QString &name, bool &hasPlayedItsKind)
{
    // A beep, an error and a second beep: the error joins the first beep, then the second beep
    // stops the error, while the first beep is left to cleanUp().
    if (std::exchange(hasPlayedItsKind, true))
        stopLast();
    else if (m_lastChannel)
        m_playedOver.push_back(*m_lastChannel);
    m_lastChannel = platform().sound->play(platform().folders.application + "/audio/" + name + ".mp3");
}

void SoundBoard::stopLast()
{
    if (const auto channel = std::exchange(m_lastChannel, std::nullopt))
        platform().sound->stop(*channel);
}
