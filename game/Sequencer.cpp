/*
 * Runs the show as a chain of timer callbacks: each handler turns its own timer off and the next
 * one on. The pause leads to the first tile, then startShow and stopShow alternate until stepIndex
 * reaches the round's length. The chain begins once waitStarting is enabled, which no method here
 * does.
 */
#include "game/Sequencer.h"

namespace ostrel {

Sequencer::Sequencer(GameState& state, Board& board, RoundTimers& timers, Random& random)
    : state_(state), board_(board), timers_(timers), random_(random)
{
    timers_.waitStarting.setHandler([this] { onWaitStarting(); });
    timers_.startShow.setHandler([this] { onStartShow(); });
    timers_.stopShow.setHandler([this] { onStopShow(); });
}

void Sequencer::onWaitStarting()
{
    // A RoundTimer re-arms itself before calling its handler, so without this the pause would tick
    // again.
    timers_.waitStarting.setEnabled(false);
    timers_.startShow.setEnabled(true);
}

void Sequencer::onStartShow()
{
    board_.setAllFaces(Face::Unlit);
    board_.setAllLooks(Look::Passive);
    const int tile = random_.draw(kTileCount) + 1;
    board_.setTileFace(tile, Face::Lit);
    timers_.startShow.setEnabled(false);
    timers_.stopShow.setEnabled(true);
    // Steps count from 1, so the index moves before the tile is recorded.
    ++state_.stepIndex;
    state_.record(state_.stepIndex, tile);
}

void Sequencer::onStopShow()
{
    board_.setAllFaces(Face::Unlit);
    timers_.stopShow.setEnabled(false);
    // ">=" rather than "==": a round can never be shown past its length, even
    // if the length was somehow below one.
    if (state_.stepIndex >= state_.roundLength()) {
        timers_.startShow.setEnabled(false);
        state_.awaitingInput = true;
        board_.setAllLooks(Look::Input);
        state_.stepIndex = 0;
    } else {
        timers_.startShow.setEnabled(true);
    }
}

} // namespace ostrel
