/*
 * Plays by sending keys on one X connection while watcher_ reads the screen on another. A start
 * method returns the round's origin, watchRound records the round from it, and answer returns the
 * origin of the next.
 */
#include "bench/Player.h"

#include "tests/e2e/program/GameOnDisplay.h"

#include <X11/keysym.h>

#include <thread>

namespace ostrel::bench {

namespace {

using namespace std::chrono_literals;

// Before the first tile lights (1000 ms + one interval), the dialog has long
// gone and the enabled board rests dark.
constexpr std::chrono::milliseconds kCalibrateAfter{500};
// With an interval of 100 ms and 5 tiles, watching ends by about 1000 + 1500 + 3000 = 5500 ms
// after the origin.
constexpr std::chrono::milliseconds kRoundSlack{3000};

} // namespace

// input_ is declared before watcher_, so it is already connected when tilePoints uses it.
Player::Player(const xdriver::WindowInfo& window) : window_(window), watcher_(tilePoints(input_, window.client)) {}

void Player::focus()
{
    xdriver::activateWindow(input_, window_.client);
    std::this_thread::sleep_for(200ms);
}

Clock::time_point Player::startFromDialog(int row)
{
    xdriver::pressKey(input_, XK_n, xdriver::Control);
    if (!xdriver::findWindow(input_, {.title = "Новая игра", .pid = window_.pid}, 5s))
        throw xdriver::DriverError("Ctrl+N opened no New game dialog:\n" + xdriver::describeWindows(input_));
    std::this_thread::sleep_for(200ms);
    // choice_ follows the dialog's selection from one call to the next: from 0, row 2 takes two
    // Downs, and row 1 after that one Up.
    for (; choice_ < row; ++choice_)
        xdriver::pressKey(input_, XK_Down);
    for (; choice_ > row; --choice_)
        xdriver::pressKey(input_, XK_Up);
    std::this_thread::sleep_for(100ms);
    return pressAndStamp(XK_Return);
}

RoundRecord Player::watchRound(Clock::time_point origin, std::chrono::milliseconds interval, int length)
{
    // Call this soon after the origin: once the first tile is lit, calibrate would take a lit face
    // for a dark one.
    std::this_thread::sleep_until(origin + kCalibrateAfter);
    watcher_.calibrate();
    RoundRecord round{origin, interval, length, {}};
    const auto deadline = origin + nominalDark(interval, length) + kRoundSlack;
    round.seen = watcher_.watch(2 * static_cast<std::size_t>(length), deadline);
    return round;
}

Clock::time_point Player::startFixtureRound()
{
    return pressAndStamp(XK_F9);
}

Clock::time_point Player::answer(const std::vector<int>& tiles)
{
    // An empty list returns the clock's epoch.
    Clock::time_point last{};
    for (int tile : tiles)
        last = pressTile(tile);
    return last;
}

Clock::time_point Player::pressTile(int tile)
{
    return pressAndStamp(e2e::kTileKeys[tile - 1]);
}

Clock::time_point Player::pressAndStamp(xdriver::KeySymbol key, xdriver::Modifiers modifiers)
{
    // Stamped before the press, so the time the key takes to arrive counts towards the lateness.
    const auto sent = Clock::now();
    xdriver::pressKey(input_, key, modifiers);
    return sent;
}

} // namespace ostrel::bench
