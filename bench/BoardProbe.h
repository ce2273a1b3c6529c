#pragma once

#include "tests/e2e/driver/XDriver.h"

#include <array>
#include <cstddef>
#include <vector>

namespace ostrel::bench {

using xdriver::Clock;

struct Point {
    int x = 0;
    int y = 0;
};

// Where the bench reads each of the six tiles, in root coordinates: one
// point of the tests' lit-tile detector (tests/support/LitTile.h), in the
// light band a lit face shows beside its orb.
using TilePoints = std::array<Point, 6>;

// The tiles of the main window whose X window is `client`.
TilePoints tilePoints(const xdriver::Connection& display, xdriver::WindowId client);

// One change of a tile between dark and lit, as the screen showed it.
struct Transition {
    int tile = 0; // 1..6
    bool lit = false;
    Clock::time_point at;
};

// A second X client that watches the tiles: it reads the six sample pixels in
// turn, as fast as the server answers (a few tens of microseconds a read),
// tells from the six latest which tile is lit as the tests do, and
// timestamps each change the moment the reply shows it.
class TileWatcher {
public:
    explicit TileWatcher(const TilePoints& points);

    // Takes the current pixels as the dark faces, for the report. Call
    // while the board is enabled and dark.
    void calibrate();

    // Polls until `count` transitions have been seen or `deadline` has
    // passed, and returns what it saw.
    std::vector<Transition> watch(std::size_t count, Clock::time_point deadline);

    // The longest time between two reads of the same tile so far: the
    // resolution of every timestamp.
    Clock::duration longestGap() const { return longestGap_; }
    xdriver::Rgb darkColour(int tile) const { return dark_[static_cast<std::size_t>(tile - 1)]; }
    xdriver::Rgb litColour(int tile) const { return lit_[static_cast<std::size_t>(tile - 1)]; }

private:
    // Whether the tile at `index` stands out from the others, as `colours` are.
    static bool looksLit(const std::array<xdriver::Rgb, 6>& colours, std::size_t index);

    xdriver::Connection display_;
    xdriver::ScreenReader screen_;
    TilePoints points_;
    std::array<xdriver::Rgb, 6> dark_{};
    std::array<xdriver::Rgb, 6> lit_{};
    Clock::duration longestGap_{};
};

} // namespace ostrel::bench
