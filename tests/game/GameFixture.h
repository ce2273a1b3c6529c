#pragma once

#include "game/Game.h"
#include "support/FakeBoard.h"
#include "support/VirtualClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace ostrel::testing {

// Records every result shown and can act while the "dialog" is open, as the
// real Result dialog does with its buttons.
class FakePresenter final : public ResultPresenter {
public:
    void showResult(Outcome outcome) override
    {
        outcomes.push_back(outcome);
        if (whileOpen)
            whileOpen();
    }

    std::vector<Outcome> outcomes;
    std::function<void()> whileOpen;
};

inline constexpr std::uint32_t kFixedSeed = 0x12345678;

class GameFixture : public ::testing::Test {
protected:
    GameFixture() { game.setIdle(); }

    void start(const Difficulty& difficulty)
    {
        game.configure(difficulty);
        game.startGame();
    }

    // Runs the clock until the player's turn begins and returns the tiles shown.
    std::vector<int> watchShow()
    {
        std::vector<int> shown;
        while (!game.state().awaitingInput) {
            EXPECT_TRUE(clock.fireNext()) << "the show stopped before the input phase";
            if (::testing::Test::HasFailure())
                break;
            const auto lit = board.litTiles();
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

    FakeBoard board;
    VirtualClock clock;
    FakePresenter presenter;
    std::uint32_t seed = kFixedSeed;
    Game game{clock, board.views(), presenter, [this] { return seed; }};
};

} // namespace ostrel::testing
