#pragma once

#include "audio/SoundOutput.h"
#include "game/Outcome.h"
#include "game/Phase.h"

namespace ostrel::audio {

// Turns what the board does into what the player hears: a shown tile sounds
// from its lighting to its darkening, a press that counts strikes its
// tile's tone, a wrong press buzzes and a won game ends on a fanfare. It
// hears the game in the same tick as the board, so the sound keeps the
// board's time without a clock of its own.
class SoundCues final {
public:
    explicit SoundCues(SoundOutput& output) : output_(output) {}

    // Muting ends a sound that is playing; unmuting waits for the next cue.
    void setMuted(bool muted);

    // The tile is the one lit in ShowLit.
    void phaseChanged(Phase phase, int tile);
    void pressCounted(int tile);
    void gameOver(Outcome outcome);

private:
    void play(const Cue& cue);

    SoundOutput& output_;
    bool muted_ = false;
};

} // namespace ostrel::audio
