/*
 * Scales the engine's 32-bit state to a range, and makes a seed from the steady clock.
 */
#include "game/Random.h"

#include <chrono>

namespace ostrel {

int Random::draw(int range)
{
    // Steps the engine even when the range yields 0.
    const std::uint32_t state = engine_();
    if (range <= 0)
        return 0;
    // State 2^31 with range 6 gives 3.
    const std::uint64_t product = std::uint64_t{state} * static_cast<std::uint32_t>(range);
    return static_cast<int>(product >> 32);
}

std::uint32_t highResolutionSeed()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks);
}

} // namespace ostrel
