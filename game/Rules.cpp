#include "game/Rules.h"

#include <utility>

namespace ostrel {

Rules::Rules(GameState& state, Board& board, RoundTimers& timers, Random& random,
             SeedSource seedSource, ResultPresenter& presenter)
    : state_(state)
    , board_(board)
    , timers_(timers)
    , random_(random)
    , seedSource_(std::move(seedSource))
    , presenter_(presenter)
{
}

void Rules::startGame()
{
    random_.reseed(seedSource_());
    board_.setAllFaces(Face::Unlit);
    board_.setAllLooks(Look::Passive);
    board_.enableAll(true);
    state_.level = 0;
    state_.stepIndex = 0;
    state_.awaitingInput = false;
    // Enabled first: a game started during the pause keeps the pending pause.
    timers_.waitStarting.setEnabled(true);
    timers_.startShow.setEnabled(false);
    timers_.stopShow.setEnabled(false);
}

void Rules::stopGame()
{
    board_.setAllFaces(Face::Unlit);
    board_.setAllLooks(Look::Passive);
    board_.enableAll(false);
    state_.awaitingInput = false;
    timers_.waitStarting.setEnabled(false);
    timers_.startShow.setEnabled(false);
    timers_.stopShow.setEnabled(false);
}

void Rules::nextRound()
{
    board_.setAllFaces(Face::Unlit);
    board_.setAllLooks(Look::Passive);
    ++state_.level;
    state_.stepIndex = 0;
    state_.awaitingInput = false;
    timers_.waitStarting.setEnabled(true);
    timers_.startShow.setEnabled(false);
    timers_.stopShow.setEnabled(false);
}

void Rules::checkClick(int tile)
{
    if (!state_.awaitingInput)
        return;
    ++state_.stepIndex;
    if (tile != state_.tileAt(state_.stepIndex)) {
        endGame(Outcome::Lost);
        return;
    }
    if (state_.stepIndex < state_.roundLength())
        return;
    if (state_.roundLength() >= kMaxRoundLength) {
        // The next round would not fit in the sequence: the player has won.
        ++state_.level;
        endGame(Outcome::Won);
        return;
    }
    nextRound();
}

void Rules::endGame(Outcome outcome)
{
    stopGame();
    presenter_.showResult(outcome);
}

} // namespace ostrel
