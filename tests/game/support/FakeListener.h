#pragma once

#include "game/GameListener.h"

#include <string>
#include <vector>

namespace ostrel::testing {

// Hears the game as the windows side does: every call in one log, in order
// ("phase ShowLit 3", "press 3", "over lost"), the board as last reported,
// the tiles shown and pressed in the current round, and the results apart.
class FakeListener : public GameListener {
public:
    void phaseChanged(Phase phase, int tile, const BoardLook& board) override;
    void pressCounted(int tile) override;
    void gameOver(const GameResult& result) override;

    // Numbers (1..6) of the tiles showing the lit face: none or one.
    std::vector<int> litTiles() const;

    std::vector<std::string> events;
    std::vector<GameResult> results;
    Phase phase = Phase::Idle;
    int tile = 0;
    BoardLook board;
    std::vector<int> roundShown;   // since the round's pause began
    std::vector<int> roundPressed; // presses that counted, since the same moment
};

} // namespace ostrel::testing
