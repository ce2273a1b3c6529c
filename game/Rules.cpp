#include "game/Rules.h"

#include <utility>

namespace ostrel {

Rules::Rules(GameState& state, Board& board, RoundTimers& timers, Random& random,
             SeedSource seedSource, GameListener& listener)
    : state_(state)
    , board_(board)
    , timers_(timers)
    , random_(random)
    , seedSource_(std::move(seedSource))
    , listener_(listener)
{
    timers_.waitStarting.setHandler([this] { onWaitStarting(); });
    timers_.startShow.setHandler([this] { onStartShow(); });
    timers_.stopShow.setHandler([this] { onStopShow(); });
    enter(Phase::Idle);
}

void Rules::startGame()
{
    random_.reseed(seedSource_());
    state_.level = 0;
    beginRound();
}

void Rules::stopGame()
{
    enter(Phase::Idle);
}

void Rules::beginRound()
{
    state_.shown = 0;
    state_.answered = 0;
    enter(Phase::Pause);
}

void Rules::checkClick(int tile)
{
    if (state_.phase != Phase::Input)
        return;
    ++state_.answered;
    if (tile != state_.tileAt(state_.answered)) {
        endGame(Outcome::Lost);
        return;
    }
    listener_.pressCounted(tile);
    if (state_.answered < state_.roundLength())
        return;
    // A round longer than this would not fit in the sequence: the player has won.
    const bool longest = state_.roundLength() >= kMaxRoundLength;
    ++state_.level;
    if (longest)
        endGame(Outcome::Won);
    else
        beginRound();
}

void Rules::endGame(Outcome outcome)
{
    enter(Phase::Over);
    listener_.gameOver(outcome);
}

void Rules::onWaitStarting()
{
    enter(Phase::ShowDark);
}

void Rules::onStartShow()
{
    const int tile = random_.draw(kTileCount) + 1;
    ++state_.shown;
    state_.record(state_.shown, tile);
    enter(Phase::ShowLit);
}

void Rules::onStopShow()
{
    // ">=" rather than "==": a round can never be shown past its length.
    enter(state_.shown >= state_.roundLength() ? Phase::Input : Phase::ShowDark);
}

void Rules::enter(Phase phase)
{
    state_.phase = phase;
    // The board first, as the player sees it, then the timers: from a press,
    // the pause counts from the moment the board has changed.
    board_.setAllFaces(Face::Unlit);
    board_.setAllLooks(phase == Phase::Input ? Look::Input : Look::Passive);
    board_.enableAll(phase != Phase::Idle && phase != Phase::Over);
    if (phase == Phase::ShowLit)
        board_.setTileFace(state_.shownTile(), Face::Lit);
    // Each phase runs its own timer only. Enabling a timer already enabled
    // changes nothing, so a game restarted during its pause keeps the
    // pending pause, while every other change starts a fresh interval.
    timers_.waitStarting.setEnabled(phase == Phase::Pause);
    timers_.startShow.setEnabled(phase == Phase::ShowDark);
    timers_.stopShow.setEnabled(phase == Phase::ShowLit);
    listener_.phaseChanged(phase, state_.shownTile());
}

} // namespace ostrel
