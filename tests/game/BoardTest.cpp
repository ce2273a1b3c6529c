/*
 * Runs a Board over six fake tiles and reads the result back from the fakes. Single-tile calls are
 * checked for valid and invalid numbers, board-wide calls for reaching every tile.
 */
#include "game/Board.h"
#include "support/FakeBoard.h"

#include <gtest/gtest.h>

namespace ostrel::testing {
namespace {

class SetTileFace : public ::testing::TestWithParam<std::pair<int, std::vector<int>>> {};

TEST_P(SetTileFace, LightsOnlyAValidTile)
{
    FakeBoard fake;
    Board board(fake.views());
    const auto& [tile, expectedLit] = GetParam();
    board.setTileFace(tile, Face::Lit);
    EXPECT_EQ(fake.litTiles(), expectedLit);
}

INSTANTIATE_TEST_SUITE_P(Numbers, SetTileFace,
                         ::testing::Values(std::pair{0, std::vector<int>{}}, std::pair{7, std::vector<int>{}},
                                           std::pair{-1, std::vector<int>{}},
                                           std::pair{1, std::vector<int>{1}}, std::pair{6, std::vector<int>{6}}));

TEST(Board, OperationsActOnEveryTile)
{
    FakeBoard fake;
    Board board(fake.views());
    // Two lit tiles give setAllFaces something to undo; the fakes also start Passive and enabled,
    // so each of the three calls below has to change state to pass.
    board.setTileFace(3, Face::Lit);
    board.setTileFace(6, Face::Lit);

    board.setAllFaces(Face::Unlit);
    board.setAllLooks(Look::Input);
    board.enableAll(false);

    EXPECT_TRUE(fake.litTiles().empty());
    EXPECT_TRUE(fake.allLook(Look::Input));
    EXPECT_TRUE(fake.allEnabled(false));
}

} // namespace
} // namespace ostrel::testing
