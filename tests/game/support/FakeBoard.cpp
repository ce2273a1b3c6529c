#include "FakeBoard.h"

#include <algorithm>

namespace ostrel::testing {

void FakeTile::setFace(Face value)
{
    face = value;
    log_.push_back("face " + std::to_string(number_) + (value == Face::Lit ? " lit" : " unlit"));
}

void FakeTile::setLook(Look value)
{
    look = value;
    log_.push_back("look " + std::to_string(number_) + (value == Look::Input ? " input" : " passive"));
}

void FakeTile::setEnabled(bool value)
{
    enabled = value;
    log_.push_back("enabled " + std::to_string(number_) + (value ? " on" : " off"));
}

FakeBoard::FakeBoard()
    : tiles{{{1, log}, {2, log}, {3, log}, {4, log}, {5, log}, {6, log}}}
{
}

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
