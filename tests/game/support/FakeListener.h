#pragma once

#include "game/GameListener.h"

#include <string>
#include <vector>

namespace ostrel::testing {

// Hears the game as the windows side does: every call in one log, in order
// ("phase ShowLit 3", "press 3", "over lost"), and the outcomes apart.
class FakeListener final : public GameListener {
public:
    void phaseChanged(Phase phase, int tile) override;
    void pressCounted(int tile) override;
    void gameOver(Outcome outcome) override;

    std::vector<std::string> events;
    std::vector<Outcome> outcomes;
    Phase lastPhase = Phase::Idle;
    int lastTile = 0;
};

} // namespace ostrel::testing
