/*
 * Checks when a RoundTimer ticks as it is enabled, disabled and given new intervals, using a
 * virtual clock that starts at zero. Table cases run a script and then let the clock go on to 1000
 * ms, comparing all tick times; two separate tests cover handlers that switch timers while a tick
 * is being delivered.
 */
#include "game/RoundTimer.h"
#include "support/VirtualClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ostrel::testing {
namespace {

using namespace std::chrono_literals;

// A script of operations at given times, and the times of the ticks it must produce.
struct TimerCase {
    std::string name;
    // Receives a disabled timer with a 100 ms interval, at time zero.
    std::function<void(RoundTimer&, VirtualClock&)> script;
    std::vector<TimePoint> expectedTicks;
};

void PrintTo(const TimerCase& timerCase, std::ostream* os) { *os << timerCase.name; }

class RoundTimerSemantics : public ::testing::TestWithParam<TimerCase> {};

TEST_P(RoundTimerSemantics, TicksAtExpectedTimes)
{
    VirtualClock clock;
    RoundTimer timer(clock, 100ms);
    std::vector<TimePoint> ticks;
    timer.setHandler([&] { ticks.push_back(clock.now()); });

    GetParam().script(timer, clock);
    // The end is inclusive: a tick due at exactly 1000 ms still counts, as two of the cases
    // expect.
    clock.advanceTo(1000ms);

    EXPECT_EQ(ticks, GetParam().expectedTicks);
}

const TimerCase kTimerCases[] = {
    {"DisabledNeverTicks", [](RoundTimer&, VirtualClock&) {}, {}},
    {"EnabledRepeatsEveryInterval",
     [](RoundTimer& t, VirtualClock& c) {
         c.advanceTo(650ms);
         t.setEnabled(true);
     },
     {750ms, 850ms, 950ms}},
    {"ReEnablingAnEnabledTimerChangesNothing",
     [](RoundTimer& t, VirtualClock& c) {
         c.advanceTo(600ms);
         t.setEnabled(true);
         c.advanceTo(650ms);
         // Were the interval restarted here, the first tick would come at 750 ms and not at 700
         // ms.
         t.setEnabled(true);
     },
     {700ms, 800ms, 900ms, 1000ms}},
    {"DisablingCancelsThePendingTick",
     [](RoundTimer& t, VirtualClock& c) {
         c.advanceTo(600ms);
         t.setEnabled(true);
         c.advanceTo(790ms);
         // The tick at 700 ms has already happened; the one due at 800 ms is dropped 10 ms early.
         t.setEnabled(false);
     },
     {700ms}},
    {"EnablingADisabledTimerStartsAFreshInterval",
     [](RoundTimer& t, VirtualClock& c) {
         c.advanceTo(600ms);
         t.setEnabled(true);
         c.advanceTo(690ms);
         t.setEnabled(false);
         c.advanceTo(750ms);
         // The 10 ms left at the time of disabling are forgotten: the next tick is a full 100 ms
         // after 750 ms.
         t.setEnabled(true);
     },
     {850ms, 950ms}},
    {"NewIntervalOfEnabledTimerStartsAfresh",
     [](RoundTimer& t, VirtualClock& c) {
         c.advanceTo(600ms);
         t.setEnabled(true);
         c.advanceTo(680ms);
         // The 80 ms already waited are lost, so the tick comes at 680 + 150 = 830 ms.
         t.setInterval(150ms);
     },
     {830ms, 980ms}},
    {"SameIntervalOfEnabledTimerChangesNothing",
     [](RoundTimer& t, VirtualClock& c) {
         c.advanceTo(600ms);
         t.setEnabled(true);
         c.advanceTo(680ms);
         // Setting the value it already has must not restart the wait, so the tick stays at 700
         // ms.
         t.setInterval(100ms);
     },
     {700ms, 800ms, 900ms, 1000ms}},
    {"NewIntervalOfDisabledTimerWaitsForEnable",
     [](RoundTimer& t, VirtualClock& c) {
         t.setInterval(300ms);
         c.advanceTo(500ms);
         t.setEnabled(true);
     },
     {800ms}},
    {"ZeroIntervalNeverTicks",
     [](RoundTimer& t, VirtualClock& c) {
         t.setInterval(0ms);
         t.setEnabled(true);
         c.advanceTo(500ms);
     },
     {}},
};

// The case names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Table, RoundTimerSemantics, ::testing::ValuesIn(kTimerCases),
                         [](const auto& info) { return info.param.name; });

TEST(RoundTimer, HandlerThatDisablesItselfTicksOnce)
{
    VirtualClock clock;
    RoundTimer timer(clock, 100ms);
    int ticks = 0;
    timer.setHandler([&] {
        ++ticks;
        timer.setEnabled(false);
    });
    timer.setEnabled(true);
    clock.advanceTo(1000ms);
    EXPECT_EQ(ticks, 1);
    // It reads as disabled: enabling it again starts a fresh interval.
    timer.setEnabled(true);
    clock.advanceTo(1099ms);
    EXPECT_EQ(ticks, 1);
    clock.advanceTo(1100ms);
    EXPECT_EQ(ticks, 2);
}

TEST(RoundTimer, TimerEnabledFromAHandlerStartsAtTheTicksNominalTime)
{
    // The handler of one timer enables the next; its interval counts from
    // the tick's own time, so a chain of timers keeps exact nominal times.
    VirtualClock clock;
    RoundTimer first(clock, 100ms);
    RoundTimer second(clock, 250ms);
    std::vector<TimePoint> secondTicks;
    first.setHandler([&] {
        first.setEnabled(false);
        // Runs at 100 ms, so the second timer is due at 100 + 250 = 350 ms. Counting from the 1000
        // ms the clock is heading for would give 1250 ms and no tick at all.
        second.setEnabled(true);
    });
    second.setHandler([&] {
        secondTicks.push_back(clock.now());
        second.setEnabled(false);
    });
    first.setEnabled(true);
    clock.advanceTo(1000ms);
    EXPECT_EQ(secondTicks, std::vector<TimePoint>{350ms});
}

} // namespace
} // namespace ostrel::testing
