#pragma once

#include "tests/e2e/program/GameOnDisplay.h"

#include <array>
#include <string>
#include <vector>

namespace ostrel::e2e {

// What one look at the board showed.
struct BoardFrame {
    std::array<int, 6> litScore{}; // how far each tile's ring area is from the others'
    std::vector<xdriver::Rgb> typical; // the ring area as most tiles show it
    Clock::time_point when;
};

// One round's show as seen on screen.
struct ShowOnScreen {
    std::vector<int> tiles;                  // in the order they lit
    std::vector<Clock::time_point> litAt;    // when each was first seen lit
    std::vector<Clock::duration> litFor;     // how long each stayed lit
    bool reachedInput = false;               // the input look came after the last tile
    std::string problem;                     // what went wrong, if anything
    std::string describe() const;
};

// Tells lit tiles from dark ones by reading the screen, the way a player's
// eye does: a lit tile shows its orb inside a ring with a light inner band,
// where a dark tile shows only its background.
//
// The board is its own reference. The points sampled lie outside the unlit
// orb, so every dark tile shows the same background there, whatever its
// colour; at most one tile is lit at a time, so the per-point median of the
// six tiles is the dark look, and a lit tile stands far out from it. The
// median follows the look (passive or input) by itself, and hover changes
// the background of one tile by much less than the ring does.
class BoardWatcher {
public:
    BoardWatcher(const Connection& display, const MainWindowOnScreen& main);

    BoardFrame look();
    // The single lit tile (1..6), 0 for none, -1 when several stand out.
    static int litTile(const BoardFrame& frame);

    // Waits until `tile` looks unlike the other five: lit, or pressed.
    bool waitStandsOut(int tile, Clock::duration timeout);

    // Watches one round from its pause to the input look: records each tile
    // as it lights, until the board turns to the input look after at least
    // one tile was shown. Dialogs must be gone; the watch begins once the
    // board shows no lit tile, so stale pixels of a closed dialog are not
    // taken for a lit tile.
    ShowOnScreen watchShow(Clock::duration timeout);

private:
    const MainWindowOnScreen& main_;
    xdriver::ScreenReader screen_;
    std::vector<std::pair<int, int>> offsets_; // from a tile's centre
    std::vector<std::pair<int, int>> points_;  // every tile's, from the board's corner, tile by tile
};

} // namespace ostrel::e2e
