#include "game/Game.h"

#include <algorithm>
#include <utility>

namespace ostrel {

Game::Game(Scheduler& scheduler, const Board::Tiles& tiles, GameListener& listener, SeedSource seedSource)
    : board_(tiles)
    , timers_(scheduler)
    , rules_(state_, board_, timers_, random_, std::move(seedSource), listener)
{
}

void Game::configure(const Difficulty& difficulty)
{
    state_.difficultyName = difficulty.name;
    // A first round needs at least one tile and must fit in the sequence.
    state_.baseLength = std::clamp(difficulty.baseLength, 1, kMaxRoundLength);
    timers_.startShow.setInterval(difficulty.showInterval);
    timers_.stopShow.setInterval(difficulty.showInterval * 2);
}

} // namespace ostrel
