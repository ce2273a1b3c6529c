/*
 * Drives a real Game on a virtual clock with a recording listener, so tests step through pauses
 * and shows without waiting. The usual order is start, watchShow, then answer with the tiles it
 * returned.
 */
#pragma once

#include "game/Game.h"
#include "support/FakeListener.h"
#include "support/VirtualClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace ostrel::testing {

inline constexpr std::uint32_t kFixedSeed = 0x12345678;

class GameFixture : public ::testing::Test {
protected:
    void start(const Difficulty& difficulty)
    {
        game.configure(difficulty);
        game.startGame();
    }

    // Runs the clock until the player's turn begins and returns the tiles shown.
    std::vector<int> watchShow()
    {
        std::vector<int> shown;
        while (listener.phase != Phase::Input) {
            EXPECT_TRUE(clock.fireNext()) << "the show stopped before the input phase";
            if (::testing::Test::HasFailure())
                break;
            const auto lit = listener.litTiles();
            // Each lit tile is followed by a dark tick, so a tile drawn twice in a row is recorded
            // twice.
            if (lit.size() == 1)
                shown.push_back(lit.front());
        }
        return shown;
    }

    void answer(const std::vector<int>& tiles)
    {
        for (int tile : tiles)
            game.checkClick(tile);
    }

    // A tile that differs from the expected one.
    static int wrongTile(int expected) { return expected % kTileCount + 1; }

    // Declaration order matters: game is built from the three members above it, so it comes last.
    VirtualClock clock;
    FakeListener listener;
    std::uint32_t seed = kFixedSeed;
    Game game{clock, listener, [this] { return seed; }};
};

} // namespace ostrel::testing
