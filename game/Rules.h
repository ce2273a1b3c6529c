#pragma once

#include "game/Board.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "game/ResultPresenter.h"
#include "game/RoundTimers.h"

namespace ostrel {

// Moves a game between idle, pause, show, input and game over.
class Rules {
public:
    Rules(GameState& state, Board& board, RoundTimers& timers, Random& random,
          SeedSource seedSource, ResultPresenter& presenter);

    // A new game with the difficulty already in place; allowed in any state.
    void startGame();
    // Ends the game and quiets the board; the level keeps the result.
    void stopGame();
    // Moves on after a round answered in full.
    void nextRound();
    // Judges a click on tile 1..6; ignored unless the player's turn.
    void checkClick(int tile);

private:
    void endGame(Outcome outcome);

    GameState& state_;
    Board& board_;
    RoundTimers& timers_;
    Random& random_;
    SeedSource seedSource_;
    ResultPresenter& presenter_;
};

} // namespace ostrel
