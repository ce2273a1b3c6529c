#pragma once

#include "game/Difficulty.h"
#include "game/GameListener.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "game/RoundTimer.h"
#include "game/Scheduler.h"

namespace ostrel {

// Moves a game through its phases: the pause, the show of a round one fresh
// random tile after another, the player's turn, and the end. Every phase
// change goes through enter(), which tells the listener what the board
// shows and then sets the round timers to match.
class Game {
public:
    // Starts idle, and says so: the board dark, passive and disabled, with a
    // one-tile first round.
    Game(Scheduler& scheduler, GameListener& listener, SeedSource seedSource = highResolutionSeed);

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Puts a difficulty in place for the next start.
    void configure(const Difficulty& difficulty);
    // A new game with the difficulty in place; allowed in any phase.
    void startGame();
    // Judges a press on tile 1..6; ignored unless it is the player's turn.
    void checkClick(int tile);

private:
    int roundLength() const;
    void beginRound();
    void endGame(Outcome outcome);
    void endPause();
    void lightNextTile();
    void darkenTile();
    void enter(Phase phase);

    GameListener& listener_;
    SeedSource seedSource_;
    Random random_;
    GameState state_;
    Difficulty difficulty_{};
    RoundTimer pauseTimer_; // the wait before a round's show
    RoundTimer lightTimer_; // the dark gap before each shown tile
    RoundTimer darkTimer_;  // a shown tile's time lit
};

} // namespace ostrel
