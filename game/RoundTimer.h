#pragma once

#include "game/Scheduler.h"

#include <functional>
#include <memory>

namespace ostrel {

// A repeating millisecond timer with an enabled flag and an interval:
// - enabling a disabled timer starts a fresh interval;
// - disabling cancels the pending tick;
// - enabling an enabled timer changes nothing;
// - changing the interval of an enabled timer starts its interval afresh.
// An interval of zero never ticks.
class RoundTimer {
public:
    RoundTimer(Scheduler& scheduler, Millis interval);

    void setHandler(std::function<void()> onTick);

    void setEnabled(bool enabled);
    void setInterval(Millis interval);

private:
    void startInterval(TimePoint from);
    void tick();

    Scheduler& scheduler_;
    std::unique_ptr<Alarm> alarm_;
    std::function<void()> onTick_;
    Millis interval_;
    TimePoint deadline_{};
    bool enabled_ = false;
};

} // namespace ostrel
