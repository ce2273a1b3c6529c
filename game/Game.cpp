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

void Game::configure(std::string_view name, Millis showInterval, int baseLength)
{
    state_.difficultyName = name;
    // A first round needs at least one tile and must fit in the sequence.
    state_.baseLength = std::clamp(baseLength, 1, kMaxRoundLength);
    timers_.startShow.setInterval(showInterval);
    timers_.stopShow.setInterval(showInterval * 2);
}

void Game::configure(const Difficulty& difficulty)
{
    configure(difficulty.name, difficulty.showInterval, difficulty.baseLength);
}

} // namespace ostrel
