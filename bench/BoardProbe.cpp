/*
 * Chooses one sample pixel per tile and turns repeated reads of those pixels into tile changes.
 * tilePoints fixes the coordinates once, so they hold only while the window stays where it is.
 * calibrate and watch read the same points through screen_, and watch stores the latest lit colour
 * of each tile beside the dark ones.
 */
#include "bench/BoardProbe.h"

#include "tests/e2e/program/GameOnDisplay.h"
#include "tests/support/LitTile.h"

namespace ostrel::bench {

TilePoints tilePoints(const xdriver::Connection& display, xdriver::WindowId client)
{
    if (!xdriver::contentRect(display, client))
        throw xdriver::DriverError("the main window is gone");
    const e2e::MainWindowOnScreen window(display, client);
    TilePoints points;
    for (int i = 0; i < 6; ++i) {
        const xdriver::Rect tile = window.tileArea(i + 1);
        const auto [dx, dy] = testing::litTileProbes().front();
        points[static_cast<std::size_t>(i)] = {tile.centerX() + dx, tile.centerY() + dy};
    }
    return points;
}

TileWatcher::TileWatcher(const TilePoints& points) : screen_(display_), points_(points) {}

void TileWatcher::calibrate()
{
    for (std::size_t i = 0; i < points_.size(); ++i)
        dark_[i] = screen_.pixel(points_[i].x, points_[i].y);
}

bool TileWatcher::looksLit(const std::array<xdriver::Rgb, 6>& colours, std::size_t index)
{
    // One sample per ring is enough to compare the tiles, but all six must be filled, as a tile is
    // judged against the others.
    std::array<std::vector<testing::Colour>, 6> rings;
    for (std::size_t i = 0; i < colours.size(); ++i)
        rings[i] = {{colours[i].r, colours[i].g, colours[i].b}};
    return testing::standsOut(testing::sampleBoard(rings), static_cast<int>(index) + 1);
}

std::vector<Transition> TileWatcher::watch(std::size_t count, Clock::time_point deadline)
{
    std::vector<Transition> seen;
    seen.reserve(count);
    std::array<xdriver::Rgb, 6> colours{};
    for (std::size_t i = 0; i < points_.size(); ++i)
        colours[i] = screen_.pixel(points_[i].x, points_[i].y);
    // Taken before the loop, so a tile already lit at the start is not reported as a change.
    std::array<bool, 6> lit{};
    for (std::size_t i = 0; i < points_.size(); ++i)
        lit[i] = looksLit(colours, i);

    auto lastRound = Clock::now();
    while (seen.size() < count) {
        for (std::size_t i = 0; i < points_.size() && seen.size() < count; ++i) {
            // Only this entry is fresh; the other five may be up to a round old.
            colours[i] = screen_.pixel(points_[i].x, points_[i].y);
            const bool nowLit = looksLit(colours, i);
            if (nowLit != lit[i]) {
                seen.push_back({static_cast<int>(i) + 1, nowLit, Clock::now()});
                lit[i] = nowLit;
                if (nowLit)
                    lit_[i] = colours[i];
            }
        }
        // The deadline is checked between rounds only, and passing it returns fewer than `count`
        // transitions, not an error.
        const auto now = Clock::now();
        longestGap_ = std::max(longestGap_, now - lastRound);
        lastRound = now;
        if (now > deadline)
            break;
    }
    return seen;
}

} // namespace ostrel::bench
