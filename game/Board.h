#pragma once

#include "game/TileView.h"

#include <array>

namespace ostrel {

inline constexpr int kTileCount = 6;

// The six tiles, numbered 1 to 6: top row left to right, then the bottom row.
class Board {
public:
    using Tiles = std::array<TileView*, kTileCount>;

    explicit Board(const Tiles& tiles);

    void setAllFaces(Face face);
    // A tile number outside 1..6 changes nothing.
    void setTileFace(int tile, Face face);
    void setAllLooks(Look look);
    void enableAll(bool enabled);

private:
    Tiles tiles_;
};

} // namespace ostrel
