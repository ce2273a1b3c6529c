#pragma once

#include "game/Board.h"

#include <array>
#include <vector>

namespace ostrel::testing {

// A tile that remembers what it shows.
class FakeTile final : public TileView {
public:
    void setFace(Face value) override { face = value; }
    void setLook(Look value) override { look = value; }
    void setEnabled(bool value) override { enabled = value; }

    Face face = Face::Unlit;
    Look look = Look::Passive;
    bool enabled = true;
};

// Six fake tiles and the board's view of them.
struct FakeBoard {
    Board::Tiles views();
    // Numbers (1..6) of the tiles showing the lit face.
    std::vector<int> litTiles() const;
    bool allLook(Look look) const;
    bool allEnabled(bool enabled) const;

    std::array<FakeTile, kTileCount> tiles;
};

} // namespace ostrel::testing
