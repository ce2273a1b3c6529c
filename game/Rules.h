#pragma once

#include "game/Board.h"
#include "game/GameListener.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "game/RoundTimers.h"

namespace ostrel {

// Moves a game through its phases: the pause, the show of a round one fresh
// random tile after another, the player's turn, and the end. Every phase
// change goes through enter(), which sets the board, the round timers and
// the listener to match.
class Rules {
public:
    // Starts the game idle: the board dark, passive and disabled.
    Rules(GameState& state, Board& board, RoundTimers& timers, Random& random,
          SeedSource seedSource, GameListener& listener);

    // A new game with the difficulty already in place; allowed in any phase.
    void startGame();
    // Ends the game and quiets the board; the level keeps the result.
    void stopGame();
    // Judges a press on tile 1..6; ignored unless it is the player's turn.
    void checkClick(int tile);

private:
    void beginRound();
    void endGame(Outcome outcome);
    void onWaitStarting();
    void onStartShow();
    void onStopShow();
    void enter(Phase phase);

    GameState& state_;
    Board& board_;
    RoundTimers& timers_;
    Random& random_;
    SeedSource seedSource_;
    GameListener& listener_;
};

} // namespace ostrel
