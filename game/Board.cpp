/*
 * Passes looks, faces and enabling on to six tile views that it points to but does not own.
 */
#include "game/Board.h"

#include <algorithm>
#include <cassert>

namespace ostrel {

Board::Board(const Tiles& tiles) : tiles_(tiles)
{
    // The setters dereference these pointers unchecked, so none may be null.
    assert(std::all_of(tiles_.begin(), tiles_.end(), [](const TileView* tile) { return tile != nullptr; }));
}

void Board::setAllFaces(Face face)
{
    for (TileView* tile : tiles_)
        tile->setFace(face);
}

void Board::setTileFace(int tile, Face face)
{
    if (tile < 1 || tile > kTileCount)
        return;
    // Tiles 1 to 6 sit at indices 0 to 5.
    tiles_[static_cast<std::size_t>(tile - 1)]->setFace(face);
}

void Board::setAllLooks(Look look)
{
    for (TileView* tile : tiles_)
        tile->setLook(look);
}

void Board::enableAll(bool enabled)
{
    for (TileView* tile : tiles_)
        tile->setEnabled(enabled);
}

} // namespace ostrel
