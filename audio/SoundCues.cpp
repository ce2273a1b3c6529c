#include "audio/SoundCues.h"

namespace ostrel::audio {

void SoundCues::setMuted(bool muted)
{
    if (muted && !muted_)
        output_.silence();
    muted_ = muted;
}

void SoundCues::phaseChanged(Phase phase, int tile)
{
    if (muted_)
        return;
    switch (phase) {
    case Phase::ShowLit:
        play({Cue::Kind::TileHeld, tile});
        return;
    case Phase::Idle:
        output_.silence();
        return;
    case Phase::Pause:
        // A second before the show: time to reach the server, so that the
        // first tile sounds with its light.
        output_.prepare();
        break;
    case Phase::ShowDark:
    case Phase::Input:
    case Phase::Over:
        break;
    }
    // A held tone lasts exactly while its tile is lit, whatever darkens it
    // (the last tile of a show goes straight to the player's turn); a
    // press's own short tone rings on.
    output_.release();
}

void SoundCues::pressCounted(int tile)
{
    play({Cue::Kind::TilePress, tile});
}

void SoundCues::gameOver(Outcome outcome)
{
    play({outcome == Outcome::Won ? Cue::Kind::Fanfare : Cue::Kind::Error, 0});
}

void SoundCues::play(const Cue& cue)
{
    if (!muted_)
        output_.play(cue);
}

} // namespace ostrel::audio
