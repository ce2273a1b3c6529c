#pragma once

#include "tests/e2e/program/GameOnDisplay.h"
#include "tests/support/LitTile.h"

#include <string>
#include <vector>

namespace ostrel::e2e {

// What one look at the board on screen showed.
struct BoardFrame {
    testing::BoardSample sample;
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

// Reads the board off the screen, for the tests' lit-tile detector
// (tests/support/LitTile.h).
class BoardWatcher {
public:
    BoardWatcher(const Connection& display, const MainWindowOnScreen& main);

    BoardFrame look();
    // The single lit tile (1..6), 0 for none, -1 when several stand out.
    static int litTile(const BoardFrame& frame) { return testing::litTile(frame.sample); }

    // Watches one round from its pause to the input look: records each tile
    // as it lights, until the board turns to the input look after at least
    // one tile was shown. Dialogs must be gone; the watch begins once the
    // board shows no lit tile, so stale pixels of a closed dialog are not
    // taken for a lit tile.
    ShowOnScreen watchShow(Clock::duration timeout);

private:
    const MainWindowOnScreen& main_;
    xdriver::ScreenReader screen_;
    std::vector<std::pair<int, int>> points_; // every tile's, from the board's corner, tile by tile
};

} // namespace ostrel::e2e
