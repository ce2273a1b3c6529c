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

void FakeListener::phaseChanged(Phase phase, int tile)
{
    lastPhase = phase;
    lastTile = tile;
    events.push_back(std::string("phase ") + nameOf(phase) + " " + std::to_string(tile));
}

void FakeListener::pressCounted(int tile)
{
    events.push_back("press " + std::to_string(tile));
}

void FakeListener::gameOver(Outcome outcome)
{
    outcomes.push_back(outcome);
    events.push_back(outcome == Outcome::Won ? "over won" : "over lost");
}

} // namespace ostrel::testing
