#pragma once

#include "game/Phase.h"

#include <array>

namespace ostrel {

// The sequence holds the tiles of the longest round the game allows.
inline constexpr int kMaxRoundLength = 100;

// Where the game stands, kept by the game alone.
struct GameState {
    Phase phase = Phase::Idle;
    int level = 0;    // rounds answered in full in this game
    int shown = 0;    // tiles of this round shown so far
    int answered = 0; // tiles of this round answered so far

    // The tile lit in ShowLit or just darkened in ShowDark; 0 at any other
    // moment, and in the gap before a round's first tile.
    int shownTile() const
    {
        return phase == Phase::ShowLit || phase == Phase::ShowDark ? tileAt(shown) : 0;
    }

    // Steps are numbered from 1. A step outside the sequence reads as 0 (no
    // tile) and is never written, so no caller can reach outside it.
    int tileAt(int step) const
    {
        return inSequence(step) ? sequence_[static_cast<std::size_t>(step - 1)] : 0;
    }
    void record(int step, int tile)
    {
        if (inSequence(step))
            sequence_[static_cast<std::size_t>(step - 1)] = tile;
    }

private:
    static bool inSequence(int step) { return step >= 1 && step <= kMaxRoundLength; }

    std::array<int, kMaxRoundLength> sequence_{};
};

} // namespace ostrel
