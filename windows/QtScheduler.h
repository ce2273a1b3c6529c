#pragma once

#include "game/Scheduler.h"

#include <QElapsedTimer>

#include <optional>

namespace ostrel {

// Drives the round timers from Qt's event loop with precise millisecond timers.
// While an alarm's callback runs, now() reports the alarm's deadline, so a
// timer armed from a late callback keeps the nominal rhythm and lateness
// never adds up along a round. After a stall longer than kMaxCatchUp (a
// suspended machine, say) the rhythm restarts from the real time instead of
// rushing through the missed ticks.
class QtScheduler final : public Scheduler {
public:
    static constexpr Millis kMaxCatchUp{250};

    QtScheduler();

    TimePoint now() const override;
    std::unique_ptr<Alarm> createAlarm(std::function<void()> onFire) override;

private:
    class QtAlarm;
    friend class QtAlarm;

    // The monotonic clock itself, whatever callback is running.
    TimePoint realNow() const;

    QElapsedTimer clock_;
    std::optional<TimePoint> dispatchTime_;
};

} // namespace ostrel
