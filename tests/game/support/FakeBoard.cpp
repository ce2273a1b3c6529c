/*
 * Links the fake tiles to a Board and answers questions about what they were last told.
 */
#include "FakeBoard.h"

#include <algorithm>

namespace ostrel::testing {

// The pointers lead into this object's own tiles, in index order, so it must stay in place and
// outlive any board that uses them.
Board::Tiles FakeBoard::views()
{
    Board::Tiles views{};
    std::transform(tiles.begin(), tiles.end(), views.begin(), [](FakeTile& tile) { return &tile; });
    return views;
}

std::vector<int> FakeBoard::litTiles() const
{
    std::vector<int> lit;
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i].face == Face::Lit)
            lit.push_back(static_cast<int>(i) + 1);
    return lit;
}

bool FakeBoard::allLook(Look look) const
{
    return std::all_of(tiles.begin(), tiles.end(), [look](const FakeTile& t) { return t.look == look; });
}

bool FakeBoard::allEnabled(bool enabled) const
{
    return std::all_of(tiles.begin(), tiles.end(), [enabled](const FakeTile& t) { return t.enabled == enabled; });
}

} // namespace ostrel::testing
