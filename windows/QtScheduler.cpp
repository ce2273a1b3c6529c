/*
 * Runs alarms on single-shot Qt timers measured against one monotonic clock. Arming turns an
 * absolute deadline into a delay; firing sets the scheduler's dispatch time, which now() returns
 * until the callback ends. Alarms refer to the scheduler, so it must outlive them.
 */
#include "windows/QtScheduler.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace ostrel {

class QtScheduler::QtAlarm final : public Alarm {
public:
    QtAlarm(QtScheduler& scheduler, std::function<void()> onFire)
        : scheduler_(scheduler), onFire_(std::move(onFire))
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
    }

    void armAt(TimePoint deadline) override
    {
        deadline_ = deadline;
        // Rounded to the nearest millisecond from the exact clock, so ticks
        // land within half a millisecond of the deadline on either side.
        const auto remaining = deadline - std::chrono::nanoseconds{scheduler_.clock_.nsecsElapsed()};
        // A deadline already past gives a delay of zero, so the alarm fires from the event loop
        // and not inside this call.
        const auto delay = std::max(Millis::zero(), std::chrono::round<Millis>(remaining));
        timer_.start(static_cast<int>(delay.count()));
    }

    void cancel() override { timer_.stop(); }

private:
    void fire()
    {
        const TimePoint real = scheduler_.realNow();
        // Due at 1000 ms and fired at 1003, the callback sees 1000, and an alarm it sets for 500
        // ms later waits 497. Fired at 1300, it is over the 250 ms limit and sees 1300.
        const TimePoint nominal = real - deadline_ > kMaxCatchUp ? real : deadline_;
        const auto outer = std::exchange(scheduler_.dispatchTime_, nominal);
        onFire_();
        // Puts back the earlier value, not simply empty, in case this alarm fired from an event
        // loop run within another alarm's callback.
        scheduler_.dispatchTime_ = outer;
    }

    QtScheduler& scheduler_;
    std::function<void()> onFire_;
    QTimer timer_;
    TimePoint deadline_{};
};

QtScheduler::QtScheduler()
{
    clock_.start();
}

TimePoint QtScheduler::realNow() const
{
    return std::chrono::duration_cast<TimePoint>(std::chrono::nanoseconds{clock_.nsecsElapsed()});
}

TimePoint QtScheduler::now() const
{
    return dispatchTime_.value_or(realNow());
}

std::unique_ptr<Alarm> QtScheduler::createAlarm(std::function<void()> onFire)
{
    return std::make_unique<QtAlarm>(*this, std::move(onFire));
}

} // namespace ostrel
