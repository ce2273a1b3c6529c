/*
 * Turns each callback into a line of text in events and a copy of its values, so a test can check
 * the whole sequence or the latest state.
 */
#include "FakeListener.h"

namespace ostrel::testing {

namespace {

const char* nameOf(Phase phase)
{
    switch (phase) {
    case Phase::Idle: return "Idle";
    case Phase::Pause: return "Pause";
    case Phase::ShowLit: return "ShowLit";
    case Phase::ShowDark: return "ShowDark";
    case Phase::Input: return "Input";
    case Phase::Over: return "Over";
    }
    return "?";
}

} // namespace

void FakeListener::phaseChanged(Phase newPhase, int newTile, const BoardLook& newBoard)
{
    phase = newPhase;
    tile = newTile;
    board = newBoard;
    // Nothing else here empties these lists, so after Over they still hold the last round.
    if (phase == Phase::Pause) {
        roundShown.clear();
        roundPressed.clear();
    }
    if (phase == Phase::ShowLit)
        roundShown.push_back(tile);
    events.push_back(std::string("phase ") + nameOf(phase) + " " + std::to_string(tile));
}

void FakeListener::pressCounted(int pressed)
{
    roundPressed.push_back(pressed);
    events.push_back("press " + std::to_string(pressed));
}

void FakeListener::gameOver(const GameResult& result)
{
    results.push_back(result);
    events.push_back(result.outcome == Outcome::Won ? "over won" : "over lost");
}

std::vector<int> FakeListener::litTiles() const
{
    // Goes by the board last reported, not by tile; 0 means none is lit.
    if (board.litTile == 0)
        return {};
    return {board.litTile};
}

} // namespace ostrel::testing
