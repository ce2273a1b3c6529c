#pragma once

#include "game/Outcome.h"
#include "game/Phase.h"

namespace ostrel {

// How the windows side hears of the game. Every call returns at once: the
// core never waits on the player inside one of its own steps.
class GameListener {
public:
    virtual ~GameListener() = default;
    // After every phase change; `tile` is the tile lit (ShowLit) or just
    // darkened (ShowDark), else 0. Called in the same timer tick that changes
    // the board, so whatever follows it keeps the board's moment. A game
    // started during the pause enters the pause again, and is heard again.
    virtual void phaseChanged(Phase phase, int tile) = 0;
    // A press that counted: the right tile in the player's turn, the last
    // one of a round included.
    virtual void pressCounted(int tile) = 0;
    // The game is over; follows phaseChanged(Over).
    virtual void gameOver(Outcome outcome) = 0;
};

} // namespace ostrel
