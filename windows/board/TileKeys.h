#pragma once

#include <QKeySequence>

#include <vector>

namespace ostrel {

// Keys that click a tile, laid out like the board: Q W E over A S D on the
// letter keys (and the same keys on a Russian layout), 7 8 9 over 4 5 6 on
// the keypad.
struct TileKey {
    QKeySequence key;
    int tile; // 1..6
};

const std::vector<TileKey>& tileKeys();

} // namespace ostrel
