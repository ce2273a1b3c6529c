/*
 * Pins the random generator to exact values, so that a given seed keeps producing the same tiles.
 * Fixed seeds make every run identical, including the distribution check.
 */
#include "game/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace ostrel::testing {
namespace {

struct Draw {
    int range;
    int value;
};

struct RandomCase {
    std::uint32_t seed;
    std::vector<Draw> draws;
};

void PrintTo(const RandomCase& randomCase, std::ostream* os) { *os << "seed " << randomCase.seed; }

class RandomReference : public ::testing::TestWithParam<RandomCase> {};

// Reference values were worked out with Python's arbitrary-precision integers,
// straight from the generator's definition:
//   s = (s * 134775813 + 1) % 2**32;  value = (s * range) >> 32
TEST_P(RandomReference, MatchesIndependentlyComputedValues)
{
    // One generator serves the whole list, so the order of draws matters. From seed 0 the state
    // goes 1, 134775814, 3698175007, and range 6 turns these into 0, 0 and 5.
    Random random(GetParam().seed);
    for (const Draw& draw : GetParam().draws)
        EXPECT_EQ(random.draw(draw.range), draw.value) << "range " << draw.range;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomReference, ::testing::Values(
    RandomCase{0x0, {{6, 0}, {6, 0}, {6, 5}, {6, 1}, {6, 1}, {100, 67}, {1, 0}, {2147483647, 347453115}}},
    RandomCase{0x12345678,
               {{6, 4}, {6, 2}, {6, 5}, {6, 5}, {6, 5}, {100, 88}, {1, 0}, {2147483647, 1696834167}}},
    RandomCase{0xFFFFFFFF,
               {{6, 5}, {6, 1}, {6, 3}, {6, 0}, {6, 5}, {100, 2}, {1, 0}, {2147483647, 2043014090}}}));

TEST(Random, ReseedRestartsTheSequence)
{
    Random random(7);
    const int first = random.draw(1000);
    // Moves the state further on, so the match below has to come from the reseed.
    random.draw(1000);
    random.reseed(7);
    EXPECT_EQ(random.draw(1000), first);
}

TEST(Random, DrawsStayInRangeAndCoverIt)
{
    Random random(42);
    std::vector<int> seen(6, 0);
    for (int i = 0; i < 6000; ++i) {
        const int value = random.draw(6);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 6);
        ++seen[static_cast<std::size_t>(value)];
    }
    // 6000 draws over six values average 1000, and the bound of 800 leaves room for ordinary
    // scatter.
    for (int count : seen)
        EXPECT_GT(count, 800); // about 1000 each
}

TEST(Random, NonPositiveRangeDrawsZero)
{
    Random random(99);
    EXPECT_EQ(random.draw(0), 0);
    EXPECT_EQ(random.draw(-5), 0);
}

} // namespace
} // namespace ostrel::testing
