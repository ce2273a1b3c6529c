/*
 * Keeps armed alarms in a map sorted by deadline and arming number. Time moves by firing from the
 * front. An alarm has a key_ while the map points to it, and its destructor uses that to leave the
 * map, so the clock must outlive its alarms.
 */
#include "VirtualClock.h"

#include <optional>

namespace ostrel::testing {

class VirtualClock::VirtualAlarm final : public Alarm {
public:
    VirtualAlarm(VirtualClock& clock, std::function<void()> onFire)
        : clock_(clock), onFire_(std::move(onFire))
    {
    }
    ~VirtualAlarm() override { cancel(); }

    void armAt(TimePoint deadline) override { clock_.arm(this, deadline); }
    void cancel() override { clock_.disarm(this); }

    VirtualClock& clock_;
    std::function<void()> onFire_;
    std::optional<Key> key_;
};

std::unique_ptr<Alarm> VirtualClock::createAlarm(std::function<void()> onFire)
{
    return std::make_unique<VirtualAlarm>(*this, std::move(onFire));
}

void VirtualClock::arm(VirtualAlarm* alarm, TimePoint deadline)
{
    disarm(alarm);
    alarm->key_ = Key{deadline, armings_++};
    pending_.emplace(*alarm->key_, alarm);
}

void VirtualClock::disarm(VirtualAlarm* alarm)
{
    if (alarm->key_) {
        pending_.erase(*alarm->key_);
        alarm->key_.reset();
    }
}

void VirtualClock::fire(std::map<Key, VirtualAlarm*>::iterator due)
{
    VirtualAlarm* alarm = due->second;
    now_ = due->first.first;
    // Removed before the callback, which may then arm the same alarm again.
    pending_.erase(due);
    alarm->key_.reset();
    alarm->onFire_();
}

void VirtualClock::advanceTo(TimePoint target)
{
    // The front is read afresh each time: an alarm at 40 that re-arms itself 40 later fires at 40
    // and 80 on the way to 100.
    while (!pending_.empty() && pending_.begin()->first.first <= target)
        fire(pending_.begin());
    if (target > now_)
        now_ = target;
}

bool VirtualClock::fireNext()
{
    if (pending_.empty())
        return false;
    fire(pending_.begin());
    return true;
}

} // namespace ostrel::testing
