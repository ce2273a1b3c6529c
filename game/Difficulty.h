#pragma once

#include "game/Scheduler.h"

#include <array>
#include <string_view>

namespace ostrel {

// How fast the tiles are shown and how long the first round is. A lit tile
// stays lit for two show intervals.
struct Difficulty {
    std::string_view name; // UTF-8, as the player reads it
    Millis showInterval;
    int baseLength;

    bool operator==(const Difficulty&) const = default;
};

inline constexpr std::array<Difficulty, 3> kDifficulties{{
    {"Лёгкий", Millis{400}, 2},
    {"Средний", Millis{200}, 3},
    {"Нереальный", Millis{100}, 5},
}};

} // namespace ostrel
