#pragma once

#include "game/Board.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "game/RoundTimers.h"

namespace ostrel {

// Runs the show of a round: a pause, then one fresh random tile after another
// until the round's length is reached, then hands the board to the player.
class Sequencer {
public:
    Sequencer(GameState& state, Board& board, RoundTimers& timers, Random& random);

private:
    void onWaitStarting();
    void onStartShow();
    void onStopShow();

    GameState& state_;
    Board& board_;
    RoundTimers& timers_;
    Random& random_;
};

} // namespace ostrel
