#include "game/RoundTimer.h"

#include <utility>

namespace ostrel {

RoundTimer::RoundTimer(Scheduler& scheduler, Millis interval)
    : scheduler_(scheduler)
    , alarm_(scheduler.createAlarm([this] { tick(); }))
    , interval_(interval)
{
}

void RoundTimer::setHandler(std::function<void()> onTick)
{
    onTick_ = std::move(onTick);
}

void RoundTimer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (enabled_)
        startInterval(scheduler_.now());
    else
        alarm_->cancel();
}

void RoundTimer::setInterval(Millis interval)
{
    if (interval == interval_)
        return;
    interval_ = interval;
    if (enabled_)
        startInterval(scheduler_.now());
}

void RoundTimer::startInterval(TimePoint from)
{
    if (interval_ <= Millis::zero()) {
        alarm_->cancel();
        return;
    }
    deadline_ = from + interval_;
    alarm_->armAt(deadline_);
}

void RoundTimer::tick()
{
    // Re-arm before the handler runs: the handler may disable this timer,
    // change its interval or restart it, and each of those must win.
    startInterval(deadline_);
    if (onTick_)
        onTick_();
}

} // namespace ostrel
