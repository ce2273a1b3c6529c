#pragma once

#include <chrono>
#include <thread>

namespace ostrel::xdriver {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A duration in whole milliseconds, for messages.
inline long long ms(Clock::duration d)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

// Polls `ready` until it returns true or `timeout` has passed; the last poll
// happens at or after the deadline, so a condition that comes true just in
// time is still seen.
template <class Ready>
bool waitUntil(Ready&& ready, Clock::duration timeout, Clock::duration interval = 10ms)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (ready())
            return true;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(interval);
    }
}

} // namespace ostrel::xdriver
