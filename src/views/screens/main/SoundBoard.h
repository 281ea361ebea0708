#pragma once

#include "platform/SoundPlayer.h"

#include <optional>
#include <vector>

/// The beep, the error tone and the spoken clips. The first of each kind plays over what is playing; later ones cut
/// off the sound that was started last.
class SoundBoard
{
public:
    void playScanSound() { play("beep", m_hasPlayedBeep); }
    void playErrorSound() { play("error", m_hasPlayedError); }
    void playGreetingSound(const QString &name) { play(name, m_hasPlayedClip); }
    void closeSoundGreeting();
    /// Stops every sound that may still be playing, so that none goes on over the next screen.
    void cleanUp();

private:
    void play(const QString &name, bool &hasPlayedItsKind);
    void stopLast();

    bool m_hasPlayedBeep = false;
    bool m_hasPlayedError = false;
    bool m_hasPlayedClip = false;
    std::optional<SoundPlayer::Channel> m_lastChannel;
    /// Those started before the last one that nothing has stopped: the first of a kind plays over them.
    std::vector<SoundPlayer::Channel> m_playedOver;
};
