#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace ostrel {

using Millis = std::chrono::milliseconds;
// A point on the scheduler's own monotonic clock, counted from an arbitrary origin.
using TimePoint = std::chrono::milliseconds;

// A one-shot wake-up call. Arming again replaces the pending deadline.
class Alarm {
public:
    virtual ~Alarm() = default;
    virtual void armAt(TimePoint deadline) = 0;
    virtual void cancel() = 0;
};

// Time and wake-up calls for the round timers: a real event-loop timer in the
// program, a hand-driven virtual clock in tests.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    // While an alarm's callback runs, now() is that alarm's deadline, so timers
    // armed from a late callback keep the nominal rhythm instead of drifting.
    virtual TimePoint now() const = 0;
    virtual std::unique_ptr<Alarm> createAlarm(std::function<void()> onFire) = 0;
};

} // namespace ostrel
