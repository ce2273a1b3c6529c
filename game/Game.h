#pragma once

#include "game/Board.h"
#include "game/Difficulty.h"
#include "game/GameListener.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "game/RoundTimers.h"
#include "game/Rules.h"
#include "game/Scheduler.h"

namespace ostrel {

// The whole game core wired together over a board of six tile views. It
// starts idle: the board dark, passive and disabled, with a one-tile first round.
class Game {
public:
    Game(Scheduler& scheduler, const Board::Tiles& tiles, GameListener& listener,
         SeedSource seedSource = highResolutionSeed);

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Puts a difficulty in place for the next start.
    void configure(const Difficulty& difficulty);

    void startGame() { rules_.startGame(); }
    void stopGame() { rules_.stopGame(); }
    void checkClick(int tile) { rules_.checkClick(tile); }

    const GameState& state() const { return state_; }
    const RoundTimers& timers() const { return timers_; }

private:
    GameState state_;
    Board board_;
    RoundTimers timers_;
    Random random_;
    Rules rules_;
};

} // namespace ostrel
