#include "tests/e2e/program/BoardWatcher.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <thread>

namespace ostrel::e2e {

using namespace xdriver;

namespace {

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
    for (int score : frame.sample.litScore)
        scores << ' ' << score;
    return scores.str();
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
    const int size = main_.tileArea(1).width;
    for (int tile = 0; tile < 6; ++tile) {
        const int cx = (tile % 3) * size + size / 2;
        const int cy = (tile / 3) * size + size / 2;
        for (const auto& [dx, dy] : testing::litTileProbes())
            points_.emplace_back(cx + dx, cy + dy);
    }
}

BoardFrame BoardWatcher::look()
{
    const Rect first = main_.tileArea(1);
    const Rect board{first.x, first.y, 3 * first.width, 2 * first.height};
    // One request for the whole board, so all six tiles come from one moment.
    const std::vector<Rgb> sampled = screen_.pointsOf(board, points_);
    BoardFrame frame;
    frame.when = Clock::now();
    const std::size_t perTile = testing::litTileProbes().size();
    std::array<std::vector<testing::Colour>, 6> rings;
    for (std::size_t i = 0; i < sampled.size(); ++i)
        rings[i / perTile].push_back({sampled[i].r, sampled[i].g, sampled[i].b});
    frame.sample = testing::sampleBoard(rings);
    return frame;
}

ShowOnScreen BoardWatcher::watchShow(Clock::duration timeout)
{
    ShowOnScreen show;
    const auto deadline = Clock::now() + timeout;
    bool armed = false;
    BoardFrame frame;
    int current = 0;
    Clock::time_point litSince;
    std::vector<testing::Colour> showLook;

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
                    showLook = frame.sample.typical; // the show's passive look, seen for sure
                show.tiles.push_back(lit);
                show.litAt.push_back(frame.when);
                litSince = frame.when;
            }
            current = lit;
        } else if (lit == 0 && !showLook.empty() && testing::lookDistance(frame.sample.typical, showLook) > kLookChange) {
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
