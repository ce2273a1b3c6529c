#pragma once

#include "game/Scheduler.h"

#include <array>

namespace ostrel {

// How fast the tiles are shown and how long the first round is. A lit tile
// stays lit for two show intervals.
struct Difficulty {
    Millis showInterval;
    int baseLength;

    bool operator==(const Difficulty&) const = default;
};

// The three the player chooses from, easiest first.
inline constexpr std::array<Difficulty, 3> kDifficulties{{
    {Millis{400}, 2},
    {Millis{200}, 3},
    {Millis{100}, 5},
}};

} // namespace ostrel
