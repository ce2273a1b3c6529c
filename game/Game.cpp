#include "game/Game.h"

#include <algorithm>
#include <utility>

namespace ostrel {

Game::Game(Scheduler& scheduler, GameListener& listener, SeedSource seedSource)
    : listener_(listener)
    , seedSource_(std::move(seedSource))
    , pauseTimer_(scheduler, Millis{1000})
    , lightTimer_(scheduler, Millis{300})
    , darkTimer_(scheduler, Millis{600})
{
    pauseTimer_.setHandler([this] { endPause(); });
    lightTimer_.setHandler([this] { lightNextTile(); });
    darkTimer_.setHandler([this] { darkenTile(); });
    enter(Phase::Idle);
}

void Game::configure(const Difficulty& difficulty)
{
    difficulty_ = difficulty;
    lightTimer_.setInterval(difficulty.showInterval);
    darkTimer_.setInterval(difficulty.showInterval * 2);
}

int Game::roundLength() const
{
    // A first round needs at least one tile and must fit in the sequence;
    // before a difficulty is chosen it has one.
    return state_.level + std::clamp(difficulty_.baseLength, 1, kMaxRoundLength);
}

void Game::startGame()
{
    random_.reseed(seedSource_());
    state_.level = 0;
    beginRound();
}

void Game::beginRound()
{
    state_.shown = 0;
    state_.answered = 0;
    enter(Phase::Pause);
}

void Game::checkClick(int tile)
{
    if (state_.phase != Phase::Input)
        return;
    ++state_.answered;
    if (tile != state_.tileAt(state_.answered)) {
        endGame(Outcome::Lost);
        return;
    }
    listener_.pressCounted(tile);
    if (state_.answered < roundLength())
        return;
    // A round longer than this would not fit in the sequence: the player has won.
    const bool longest = roundLength() >= kMaxRoundLength;
    ++state_.level;
    if (longest)
        endGame(Outcome::Won);
    else
        beginRound();
}

void Game::endGame(Outcome outcome)
{
    enter(Phase::Over);
    listener_.gameOver({outcome, state_.level, difficulty_});
}

void Game::endPause()
{
    enter(Phase::ShowDark);
}

void Game::lightNextTile()
{
    const int tile = random_.draw(kTileCount) + 1;
    ++state_.shown;
    state_.record(state_.shown, tile);
    enter(Phase::ShowLit);
}

void Game::darkenTile()
{
    // ">=" rather than "==": a round can never be shown past its length.
    enter(state_.shown >= roundLength() ? Phase::Input : Phase::ShowDark);
}

void Game::enter(Phase phase)
{
    state_.phase = phase;
    // The board first, as the player sees it, then the timers: from a press,
    // the pause counts from the moment the board has changed.
    const BoardLook board{
        phase == Phase::ShowLit ? state_.shownTile() : 0,
        phase == Phase::Input ? TileLook::Input : TileLook::Passive,
        phase != Phase::Idle && phase != Phase::Over,
    };
    listener_.phaseChanged(phase, state_.shownTile(), board);
    // Each phase runs its own timer only. Enabling a timer already enabled
    // changes nothing, so a game restarted during its pause keeps the
    // pending pause, while every other change starts a fresh interval.
    pauseTimer_.setEnabled(phase == Phase::Pause);
    lightTimer_.setEnabled(phase == Phase::ShowDark);
    darkTimer_.setEnabled(phase == Phase::ShowLit);
}

} // namespace ostrel
