/*
 * Checks the show itself: when each tile lights and goes dark, which tiles are drawn, and that the
 * same tile twice in a row is still seen as two. The clock is stepped one tick at a time and the
 * board compared before and after, so every change is caught with its exact time.
 */
#include "GameFixture.h"

#include <string>

namespace ostrel {
// Must sit in the namespace of Difficulty, since GoogleTest finds PrintTo through the argument's
// type.
void PrintTo(const Difficulty& difficulty, std::ostream* os)
{
    *os << difficulty.showInterval.count() << " ms, " << difficulty.baseLength << " tiles";
}
} // namespace ostrel

namespace ostrel::testing {
namespace {

using namespace std::chrono_literals;

class ShowTimeline : public GameFixture, public ::testing::WithParamInterface<Difficulty> {};

TEST_P(ShowTimeline, LightsEachTileAtItsNominalTimeOneAtATime)
{
    const Difficulty& difficulty = GetParam();
    start(difficulty);
    const TimePoint begin = clock.now();
    const Millis interval = difficulty.showInterval;
    const int length = difficulty.baseLength;

    std::vector<TimePoint> lit, dark;
    std::vector<int> shown;
    while (listener.phase != Phase::Input) {
        // Comparing the board before and after the tick tells a tile lighting up from one going
        // dark.
        const bool wasLit = !listener.litTiles().empty();
        ASSERT_TRUE(clock.fireNext());
        ASSERT_LE(clock.pending(), 1u);
        ASSERT_TRUE(listener.phase == Phase::Input || listener.board.look == TileLook::Passive);
        const bool isLit = !listener.litTiles().empty();
        if (isLit && !wasLit) {
            lit.push_back(clock.now() - begin);
            shown.push_back(listener.litTiles().front());
        }
        if (wasLit && !isLit)
            dark.push_back(clock.now() - begin);
    }

    ASSERT_EQ(lit.size(), static_cast<std::size_t>(length));
    ASSERT_EQ(dark.size(), static_cast<std::size_t>(length));
    for (int k = 1; k <= length; ++k) {
        // Tile k takes three intervals, the first dark and the other two lit. At 400 ms, tile 1 is
        // lit from 1400 to 2200 ms and tile 2 from 2600 to 3400 ms.
        EXPECT_EQ(lit[k - 1], 1000ms + 3 * interval * k - 2 * interval) << "tile " << k;
        EXPECT_EQ(dark[k - 1], 1000ms + 3 * interval * k) << "tile " << k;
    }
    // The last tile goes dark in the same tick that opens the player's turn, with no extra gap.
    EXPECT_EQ(clock.now() - begin, 1000ms + 3 * interval * length);
    EXPECT_EQ(listener.board.look, TileLook::Input);
    EXPECT_EQ(clock.pending(), 0u);
    // The tiles the player must answer are those the board lit, in order.
    listener.events.clear();
    answer(shown);
    std::vector<std::string> counted;
    for (int tile : shown)
        counted.push_back("press " + std::to_string(tile));
    counted.push_back("phase Pause 0");
    EXPECT_EQ(listener.events, counted);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ShowTimeline, ::testing::ValuesIn(kDifficulties),
                         [](const auto& info) { return "BaseLength" + std::to_string(info.param.baseLength); });

TEST_F(GameFixture, ShowDrawsTilesFromTheGeneratorSeededAtStart)
{
    start(kDifficulties[0]);
    const auto firstRound = watchShow();
    answer(firstRound);
    const auto secondRound = watchShow();

    // Every round draws afresh: the second round continues the generator
    // rather than replaying the first round's tiles.
    Random reference(kFixedSeed);
    std::vector<int> expected;
    // Two tiles for the first round and three for the second. The fixed seed draws 4, 2, 5, 5, 5,
    // so the rounds are 5, 3 and then 6, 6, 6.
    for (int i = 0; i < 2 + 3; ++i)
        expected.push_back(reference.draw(6) + 1);
    EXPECT_EQ(firstRound, std::vector<int>(expected.begin(), expected.begin() + 2));
    EXPECT_EQ(secondRound, std::vector<int>(expected.begin() + 2, expected.end()));
}

TEST_F(GameFixture, RepeatedTileLightsAgainAfterTheDarkGap)
{
    // Seed 0 draws 1, 1, ... on six tiles: the same tile twice in a row.
    seed = 0;
    start(kDifficulties[0]);
    std::vector<std::pair<TimePoint, std::vector<int>>> changes;
    while (listener.phase != Phase::Input) {
        ASSERT_TRUE(clock.fireNext());
        changes.emplace_back(clock.now(), listener.litTiles());
    }
    const std::vector<std::pair<TimePoint, std::vector<int>>> expected{
        {1000ms, {}}, {1400ms, {1}}, {2200ms, {}}, {2600ms, {1}}, {3400ms, {}}};
    EXPECT_EQ(changes, expected);
}

} // namespace
} // namespace ostrel::testing
