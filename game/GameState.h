#pragma once

#include <array>
#include <string>

namespace ostrel {

// The sequence holds the tiles of the longest round the game allows.
inline constexpr int kMaxRoundLength = 100;

struct GameState {
    int level = 0;          // rounds answered in full in this game
    int baseLength = 0;     // tiles in the first round
    std::string difficultyName; // UTF-8
    int stepIndex = 0;      // tiles shown so far in the show, answered so far in the input phase
    bool awaitingInput = false;

    int roundLength() const { return level + baseLength; }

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
