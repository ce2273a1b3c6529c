#include "tests/e2e/game/BoardWatcher.h"

#include "windows/board/TileButton.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <thread>

namespace ostrel::e2e {

using namespace xdriver;

namespace {

// Radii from a tile's centre: the lit face's light inner band and its dark
// ring. The unlit orb with its shadow ends a few pixels inside the first.
constexpr int kRingRadii[] = {67, 76};
constexpr int kDirections = 12;

// Mean channel distance from the typical look above which a tile is lit. A
// lit tile scores around 90 (the band is near white on a dark background),
// a hovered dark tile about 20 and a pressed one, in the input look, 60.
constexpr int kLitScore = 50;
// How far the typical ring area must move from the look of the show for the
// board to count as having turned to the input look; the two looks are a
// dark and a bright background, some 150 apart.
constexpr int kLookChange = 60;
// Between two looks at the board. The shortest phase a look must catch is
// the 100 ms dark gap between two tiles at the unreal pace; a few looks in
// it are plenty, and a slower poll leaves the machine to the game.
constexpr auto kPoll = 5ms;

std::string scoresOf(const BoardFrame& frame)
{
    std::ostringstream scores;
    for (int score : frame.litScore)
        scores << ' ' << score;
    return scores.str();
}

std::uint8_t median(std::array<std::uint8_t, 6> values)
{
    std::sort(values.begin(), values.end());
    return static_cast<std::uint8_t>((values[2] + values[3]) / 2);
}

int meanDistance(const std::vector<Rgb>& a, const std::vector<Rgb>& b)
{
    long total = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        total += colourDistance(a[i], b[i]);
    return a.empty() ? 0 : static_cast<int>(total / static_cast<long>(a.size()));
}

} // namespace

std::string ShowOnScreen::describe() const
{
    std::ostringstream out;
    out << "tiles [";
    for (std::size_t i = 0; i < tiles.size(); ++i)
        out << (i ? " " : "") << tiles[i];
    out << "], lit for [";
    for (std::size_t i = 0; i < litFor.size(); ++i)
        out << (i ? " " : "") << std::chrono::duration_cast<std::chrono::milliseconds>(litFor[i]).count() << "ms";
    out << "], " << (reachedInput ? "input look reached" : "no input look");
    if (!problem.empty())
        out << ", " << problem;
    return out.str();
}

BoardWatcher::BoardWatcher(const Connection& display, const MainWindowOnScreen& main) : main_(main), screen_(display)
{
    for (int radius : kRingRadii) {
        for (int i = 0; i < kDirections; ++i) {
            const double angle = 2 * std::numbers::pi * i / kDirections;
            offsets_.emplace_back(static_cast<int>(std::lround(radius * std::cos(angle))),
                                  static_cast<int>(std::lround(radius * std::sin(angle))));
        }
    }
    for (int tile = 0; tile < 6; ++tile) {
        const int cx = (tile % 3) * TileButton::kSize + TileButton::kSize / 2;
        const int cy = (tile / 3) * TileButton::kSize + TileButton::kSize / 2;
        for (const auto& [dx, dy] : offsets_)
            points_.emplace_back(cx + dx, cy + dy);
    }
}

BoardFrame BoardWatcher::look()
{
    BoardFrame frame;
    const Rect first = main_.tileArea(1);
    const Rect board{first.x, first.y, 3 * TileButton::kSize, 2 * TileButton::kSize};
    // One request for the whole board, so all six tiles come from one moment.
    const std::vector<Rgb> sampled = screen_.pointsOf(board, points_);
    frame.when = Clock::now();

    std::array<std::vector<Rgb>, 6> rings;
    for (int tile = 0; tile < 6; ++tile) {
        const auto first = sampled.begin() + static_cast<std::ptrdiff_t>(tile * offsets_.size());
        rings[tile].assign(first, first + static_cast<std::ptrdiff_t>(offsets_.size()));
    }
    for (std::size_t point = 0; point < offsets_.size(); ++point) {
        std::array<std::uint8_t, 6> r{}, g{}, b{};
        for (int tile = 0; tile < 6; ++tile) {
            r[tile] = rings[tile][point].r;
            g[tile] = rings[tile][point].g;
            b[tile] = rings[tile][point].b;
        }
        frame.typical.push_back({median(r), median(g), median(b)});
    }
    for (int tile = 0; tile < 6; ++tile)
        frame.litScore[tile] = meanDistance(rings[tile], frame.typical);
    return frame;
}

int BoardWatcher::litTile(const BoardFrame& frame)
{
    int lit = 0;
    for (int tile = 0; tile < 6; ++tile) {
        if (frame.litScore[tile] > kLitScore) {
            if (lit != 0)
                return -1;
            lit = tile + 1;
        }
    }
    return lit;
}

bool BoardWatcher::waitStandsOut(int tile, Clock::duration timeout)
{
    return waitUntil([&] { return look().litScore[static_cast<std::size_t>(tile - 1)] > kLitScore; }, timeout, kPoll);
}

ShowOnScreen BoardWatcher::watchShow(Clock::duration timeout)
{
    ShowOnScreen show;
    const auto deadline = Clock::now() + timeout;
    bool armed = false;
    BoardFrame frame;
    int current = 0;
    Clock::time_point litSince;
    std::vector<Rgb> showLook;

    while (Clock::now() < deadline) {
        frame = look();
        const int lit = litTile(frame);
        if (!armed) {
            armed = lit == 0;
        } else if (lit < 0) {
            show.problem = "two tiles lit at once (scores" + scoresOf(frame) + ")";
            return show;
        } else if (lit != current) {
            if (current != 0)
                show.litFor.push_back(frame.when - litSince);
            if (lit != 0) {
                if (showLook.empty())
                    showLook = frame.typical; // the show's passive look, seen for sure
                show.tiles.push_back(lit);
                show.litAt.push_back(frame.when);
                litSince = frame.when;
            }
            current = lit;
        } else if (lit == 0 && !showLook.empty() && meanDistance(frame.typical, showLook) > kLookChange) {
            show.reachedInput = true;
            return show;
        }
        std::this_thread::sleep_for(kPoll);
    }
    show.problem = std::string("timed out ") + (armed ? "" : "before the board was seen dark ") + "(last scores" +
                   scoresOf(frame) + ")";
    return show;
}

} // namespace ostrel::e2e
