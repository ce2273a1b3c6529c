#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace ostrel::testing {

// Tells the lit tile from the dark ones in a picture of the board, the way a
// player's eye does, for the tests that read the screen and for the bench: a
// lit tile shows its orb inside a ring with a light inner band, where a dark
// tile shows only its background.
//
// The board is its own reference. The points sampled lie outside the unlit
// orb, so every dark tile shows the same background there, whatever its
// colour; at most one tile is lit at a time, so the per-point median of the
// six tiles is the dark look, and a lit tile stands far out from it. The
// median follows the look (passive, input, disabled) by itself, and hover
// changes the background of one tile by much less than the ring does.
struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
};

// Where to sample each tile, from its centre, in pixels of a tile 200 wide.
const std::vector<std::pair<int, int>>& litTileProbes();

struct BoardSample {
    std::array<int, 6> litScore{}; // how far each tile's ring stands from the others'
    std::vector<Colour> typical;   // the ring as most tiles show it: the board's look
};

// `rings[tile - 1]` holds that tile's colours at the same points of
// litTileProbes() as every other tile's, in the same order: all of them, or
// as few as one where a reader must be quick.
BoardSample sampleBoard(const std::array<std::vector<Colour>, 6>& rings);
// The one lit tile (1..6), 0 for none, -1 when several stand out.
int litTile(const BoardSample& sample);
// Whether `tile` stands out from the others: lit, or pressed.
bool standsOut(const BoardSample& sample, int tile);
// Mean channel distance between two looks of the ring.
int lookDistance(const std::vector<Colour>& a, const std::vector<Colour>& b);

} // namespace ostrel::testing
