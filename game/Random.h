#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace ostrel {

// The game's linear congruential generator: S := S * 134775813 + 1 (mod 2^32),
// and a draw from [0, range) is the upper half of the 64-bit product S * range.
class Random {
public:
    explicit Random(std::uint32_t seed = 0) : engine_(seed) {}

    void reseed(std::uint32_t seed) { engine_.seed(seed); }

    // A value from 0 to range - 1; 0 when range is not positive.
    int draw(int range);

private:
    // A modulus of 0 stands for 2^32, the wrap-around of the 32-bit state.
    std::linear_congruential_engine<std::uint32_t, 134775813u, 1u, 0u> engine_;
};

// Where a new game's seed comes from; tests inject a fixed one.
using SeedSource = std::function<std::uint32_t()>;

// The low 32 bits of the high-resolution monotonic clock.
std::uint32_t highResolutionSeed();

} // namespace ostrel
