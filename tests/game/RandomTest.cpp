#include "game/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace ostrel::testing {
namespace {

struct Draw {
    int range;
    int value;
    std::uint32_t seedAfter;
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
    Random random(GetParam().seed);
    for (const Draw& draw : GetParam().draws) {
        EXPECT_EQ(random.draw(draw.range), draw.value) << "range " << draw.range;
        EXPECT_EQ(random.seed(), draw.seedAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomReference, ::testing::Values(
    RandomCase{0x0, {{6, 0, 1u}, {6, 0, 134775814u}, {6, 5, 3698175007u}, {6, 1, 870078620u},
                     {6, 1, 1172187917u}, {100, 67, 2884733762u}, {1, 0, 1368768587u},
                     {2147483647, 347453115, 694906232u}}},
    RandomCase{0x12345678, {{6, 4, 3411775577u}, {6, 2, 2046801342u}, {6, 5, 3651437751u},
                            {6, 5, 4066177940u}, {6, 5, 3859354085u}, {100, 88, 3801050490u},
                            {1, 0, 2635074403u}, {2147483647, 1696834167, 3393668336u}}},
    RandomCase{0xFFFFFFFF, {{6, 5, 4160191484u}, {6, 1, 866343917u}, {6, 3, 2231304098u},
                            {6, 0, 567969323u}, {6, 5, 3754609368u}, {100, 2, 105731641u},
                            {1, 0, 2042630942u}, {2147483647, 2043014090, 4086028183u}}}));

TEST(Random, ReseedRestartsTheSequence)
{
    Random random(7);
    const int first = random.draw(1000);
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
