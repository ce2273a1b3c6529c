#pragma once

#include "game/BoardLook.h"
#include "game/GameResult.h"
#include "game/Phase.h"

namespace ostrel {

// The one way the game core speaks to the windows side. Every call returns
// at once: the core never waits on the player inside one of its own steps.
class GameListener {
public:
    virtual ~GameListener() = default;
    // After every phase change; `board` is what the tiles show from now on,
    // and `tile` the tile lit (ShowLit) or just darkened (ShowDark), else 0.
    // Called in the timer tick that makes the change and before the next
    // tick is set, so what follows it keeps the board's moment. A game
    // started during the pause enters the pause again, and is heard again.
    virtual void phaseChanged(Phase phase, int tile, const BoardLook& board) = 0;
    // A press that counted: the right tile in the player's turn, the last
    // one of a round included.
    virtual void pressCounted(int tile) = 0;
    // The game is over; follows phaseChanged(Over).
    virtual void gameOver(const GameResult& result) = 0;
};

} // namespace ostrel
