#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace ostrel {

// Bounds the last part of the program's exit, Qt's own teardown, which comes
// once the game's windows, sound and settings are gone. Qt 6.4's Wayland
// client can deadlock there on a busy machine: an event thread told to stop
// just after the main thread prepared a read for it may leave without
// cancelling that read, and the other event thread, woken by the
// compositor's last events, then waits for that read for ever while the main
// thread waits to join it. The program would live on with no window. Past
// `grace` the process ends with `status`, the rest of the teardown skipped:
// nothing of the game's is left to lose.
class TeardownDeadline {
public:
    TeardownDeadline(int status, std::chrono::milliseconds grace);
    // The teardown finished in time: the process ends its own way.
    ~TeardownDeadline();
    TeardownDeadline(const TeardownDeadline&) = delete;
    TeardownDeadline& operator=(const TeardownDeadline&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread watch_; // last: it starts with everything above in place
};

} // namespace ostrel
