#pragma once

#include "bench/BoardProbe.h"
#include "bench/Lateness.h"
#include "tests/e2e/driver/Input.h"

#include <chrono>
#include <vector>

namespace ostrel::bench {

struct Level {
    const char* name;
    std::chrono::milliseconds interval;
    int baseLength;
};

// The rows of the New game dialog, top to bottom.
inline constexpr Level kLevels[] = {
    {"Лёгкий", std::chrono::milliseconds{400}, 2},
    {"Средний", std::chrono::milliseconds{200}, 3},
    {"Нереальный", std::chrono::milliseconds{100}, 5},
};

// Plays the running game through the keyboard, as a player would: the New
// game dialog by Ctrl+N, the arrows and Enter, the tiles by Q W E / A S D.
class Player {
public:
    explicit Player(const xdriver::WindowInfo& window);

    TileWatcher& watcher() { return watcher_; }

    void focus();
    // Returns the moment Enter was sent.
    Clock::time_point startFromDialog(int row);
    // Presses F9, the long-round fixture's start key.
    Clock::time_point startFixtureRound();
    RoundRecord watchRound(Clock::time_point origin, std::chrono::milliseconds interval, int length);
    // Answers a round; the next begins when its last key arrives.
    Clock::time_point answer(const std::vector<int>& tiles);
    // Returns the moment the key was sent.
    Clock::time_point pressAndStamp(xdriver::KeySymbol key, xdriver::Modifiers modifiers = xdriver::NoModifiers);
    Clock::time_point pressTile(int tile);

private:
    xdriver::Connection input_;
    xdriver::WindowInfo window_;
    TileWatcher watcher_;
    int choice_ = 0; // the dialog opens on Лёгкий and then keeps the last choice
};

} // namespace ostrel::bench
