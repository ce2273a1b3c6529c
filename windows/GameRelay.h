#pragma once

#include "game/GameListener.h"

namespace ostrel {

class BoardPanel;
class ResultDialog;

namespace audio {
class SoundCues;
}

// Hears the game core and passes each moment on in the one order the player
// meets it: the board drawn, then its sound, then what assistive technology
// is told, then the Result. All of it runs in the tick that made the moment.
class GameRelay final : public GameListener {
public:
    GameRelay(BoardPanel& board, audio::SoundCues& sound, ResultDialog& result);

    void phaseChanged(Phase phase, int tile, const BoardLook& board) override;
    void pressCounted(int tile) override;
    void gameOver(const GameResult& result) override;

private:
    BoardPanel& board_;
    audio::SoundCues& sound_;
    ResultDialog& result_;
};

} // namespace ostrel
