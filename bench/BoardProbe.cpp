#include "bench/BoardProbe.h"

#include "tests/e2e/program/GameOnDisplay.h"

namespace ostrel::bench {

namespace {

// A lit orb is brighter by far more than this in some channel; anti-aliasing
// and the skin's looks change a dark face by much less.
constexpr int kLitThreshold = 40;

} // namespace

TilePoints tilePoints(const xdriver::Connection& display, xdriver::WindowId client)
{
    if (!xdriver::contentRect(display, client))
        throw xdriver::DriverError("the main window is gone");
    const e2e::MainWindowOnScreen window(display, client);
    TilePoints points;
    for (int i = 0; i < 6; ++i) {
        const xdriver::Rect tile = window.tileArea(i + 1);
        points[static_cast<std::size_t>(i)] = {tile.centerX(), tile.centerY()};
    }
    return points;
}

TileWatcher::TileWatcher(const TilePoints& points) : screen_(display_), points_(points) {}

void TileWatcher::calibrate()
{
    for (std::size_t i = 0; i < points_.size(); ++i)
        dark_[i] = screen_.pixel(points_[i].x, points_[i].y);
}

bool TileWatcher::looksLit(std::size_t index, xdriver::Rgb colour) const
{
    return xdriver::colourDistance(colour, dark_[index]) > kLitThreshold;
}

std::vector<Transition> TileWatcher::watch(std::size_t count, Clock::time_point deadline)
{
    std::vector<Transition> seen;
    seen.reserve(count);
    std::array<bool, 6> lit{};
    for (std::size_t i = 0; i < points_.size(); ++i)
        lit[i] = looksLit(i, screen_.pixel(points_[i].x, points_[i].y));

    auto lastRound = Clock::now();
    while (seen.size() < count) {
        for (std::size_t i = 0; i < points_.size() && seen.size() < count; ++i) {
            const xdriver::Rgb colour = screen_.pixel(points_[i].x, points_[i].y);
            const bool nowLit = looksLit(i, colour);
            if (nowLit != lit[i]) {
                seen.push_back({static_cast<int>(i) + 1, nowLit, Clock::now()});
                lit[i] = nowLit;
                if (nowLit)
                    lit_[i] = colour;
            }
        }
        const auto now = Clock::now();
        longestGap_ = std::max(longestGap_, now - lastRound);
        lastRound = now;
        if (now > deadline)
            break;
    }
    return seen;
}

} // namespace ostrel::bench
