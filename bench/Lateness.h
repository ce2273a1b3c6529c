#pragma once

#include "bench/BoardProbe.h"

#include <chrono>
#include <string>
#include <vector>

namespace ostrel::bench {

// One round as the bench started it and saw it on screen.
struct RoundRecord {
    Clock::time_point origin; // when the bench sent the input that began the round
    std::chrono::milliseconds interval;
    int length = 0;
    std::vector<Transition> seen;
};

// A transition's on-screen time minus its nominal time.
struct Lateness {
    int step = 0; // 1..length
    bool lit = false;
    double ms = 0;
};

// Nominal times after the origin: tile k lights at 1000 + 3I·k − 2I and goes
// dark at 1000 + 3I·k.
std::chrono::milliseconds nominalLit(std::chrono::milliseconds interval, int step);
std::chrono::milliseconds nominalDark(std::chrono::milliseconds interval, int step);

// Pairs what was seen with the nominal timeline. Throws DriverError, with a
// description, when the screen did not show exactly `length` tiles one after
// another, each lit and then dark.
std::vector<Lateness> latenessOf(const RoundRecord& round);

// The tiles in the order they were shown (from a record latenessOf accepts).
std::vector<int> shownTiles(const RoundRecord& round);

} // namespace ostrel::bench
