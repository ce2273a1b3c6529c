#pragma once

#include "game/Difficulty.h"
#include "game/Outcome.h"

namespace ostrel {

// How a game ended, as the player is told it.
struct GameResult {
    Outcome outcome;
    int level;             // rounds answered in full
    Difficulty difficulty; // as chosen for the game
};

} // namespace ostrel
