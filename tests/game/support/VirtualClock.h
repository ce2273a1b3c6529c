#pragma once

#include "game/Scheduler.h"

#include <cstdint>
#include <map>
#include <utility>

namespace ostrel::testing {

// A scheduler whose time moves only when a test advances it. Alarms fire in
// deadline order (ties in arming order), each with now() at its deadline.
class VirtualClock final : public Scheduler {
public:
    TimePoint now() const override { return now_; }
    std::unique_ptr<Alarm> createAlarm(std::function<void()> onFire) override;

    void advanceBy(Millis duration) { advanceTo(now_ + duration); }
    void advanceTo(TimePoint target);
    // Advances to the next pending deadline, fires it, and returns whether there was one.
    bool fireNext();
    // Alarms armed and not yet fired or cancelled.
    std::size_t pending() const { return pending_.size(); }

private:
    class VirtualAlarm;
    using Key = std::pair<TimePoint, std::uint64_t>; // deadline, arming order

    void arm(VirtualAlarm* alarm, TimePoint deadline);
    void disarm(VirtualAlarm* alarm);
    void fire(std::map<Key, VirtualAlarm*>::iterator due);

    TimePoint now_{0};
    std::uint64_t armings_ = 0;
    std::map<Key, VirtualAlarm*> pending_;
};

} // namespace ostrel::testing
