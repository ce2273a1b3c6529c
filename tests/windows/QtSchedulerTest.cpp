#include "game/RoundTimer.h"
#include "windows/QtScheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <thread>

using namespace std::chrono_literals;
using ostrel::Millis;
using ostrel::QtScheduler;
using ostrel::RoundTimer;
using ostrel::TimePoint;

namespace {

// Real Qt timers: these check the nominal times the scheduler reports, never
// how fast the machine is.
// How long a test waits for ticks due within a fraction of a second.
constexpr int kWaitMs = 30'000;

// The real times around a timer's enabling: outside a tick it counts from
// the real time at that moment, which a busy machine may move on by a
// millisecond or more between two readings.
struct Span {
    TimePoint before, after;

    Span operator+(Millis interval) const { return {before + interval, after + interval}; }
    bool holds(TimePoint t) const { return before <= t && t <= after; }
    QString describe(TimePoint t) const
    {
        return QStringLiteral("%1 ms not within [%2, %3]").arg(t.count()).arg(before.count()).arg(after.count());
    }
};

// Whether a tick due within `deadline` that came at `cameAt` (read on a
// clock never behind the scheduler's, a moment after the scheduler read
// its own) reported its time right: its deadline, or, had it come more
// than kMaxCatchUp late, the moment it came. A busy machine may hold a
// tick up that long; which of the two it was is then told by `cameAt`.
bool reportedRight(TimePoint reported, Span deadline, TimePoint cameAt, QString& why)
{
    why = deadline.describe(reported) + QStringLiteral(", came at %1 ms").arg(cameAt.count());
    if (cameAt - deadline.before <= QtScheduler::kMaxCatchUp)
        return deadline.holds(reported);
    return deadline.holds(reported) || reported > deadline.before + QtScheduler::kMaxCatchUp;
}

// Outside a tick the scheduler reports the real time itself.
Span enable(const QtScheduler& scheduler, RoundTimer& timer)
{
    Span span;
    span.before = scheduler.now();
    timer.setEnabled(true);
    span.after = scheduler.now();
    return span;
}

} // namespace

class QtSchedulerTest : public QObject {
    Q_OBJECT

private slots:
    void lateHandlerDoesNotDelayTheNextTimer();
    void stallRestartsTheRhythmFromNow();
    void timerEnabledOutsideATickCountsFromNow();
};

void QtSchedulerTest::lateHandlerDoesNotDelayTheNextTimer()
{
    // The real time inside a tick, where the scheduler reports the nominal
    // one: the same monotonic clock, started first, so that it never reads
    // less than the scheduler's own.
    QElapsedTimer realTime;
    realTime.start();
    QtScheduler scheduler;
    RoundTimer first(scheduler, 20ms);
    RoundTimer second(scheduler, 30ms);
    TimePoint firstTick{}, firstReal{}, secondTick{}, secondReal{};
    first.setHandler([&] {
        firstTick = scheduler.now();
        firstReal = Millis{realTime.elapsed()};
        std::this_thread::sleep_for(15ms); // a slow handler
        first.setEnabled(false);
        second.setEnabled(true);
    });
    second.setHandler([&] {
        secondTick = scheduler.now();
        secondReal = Millis{realTime.elapsed()};
        second.setEnabled(false);
    });
    const Span enabled = enable(scheduler, first);
    QTRY_VERIFY_WITH_TIMEOUT(secondTick != TimePoint{}, kWaitMs);

    QString why;
    QVERIFY2(reportedRight(firstTick, enabled + 20ms, firstReal, why), qPrintable(why));
    // Armed from the slow handler, yet due 30 ms after the first tick's time.
    QVERIFY2(reportedRight(secondTick, Span{firstTick, firstTick} + 30ms, secondReal, why), qPrintable(why));
    QVERIFY(secondReal >= secondTick - 1ms); // never long before its time
}

void QtSchedulerTest::stallRestartsTheRhythmFromNow()
{
    QtScheduler scheduler;
    RoundTimer timer(scheduler, 10ms);
    constexpr Millis stall = QtScheduler::kMaxCatchUp + 100ms;
    std::vector<TimePoint> nominal;
    timer.setHandler([&] {
        nominal.push_back(scheduler.now());
        if (nominal.size() == 1) {
            std::this_thread::sleep_for(stall);
        } else {
            timer.setEnabled(false);
        }
    });
    timer.setEnabled(true);
    QTRY_COMPARE_WITH_TIMEOUT(nominal.size(), std::size_t{2}, kWaitMs);
    // Not a burst of missed ticks at their old times: the second tick is
    // reported at the moment it really came, after the stall. The first came
    // at most half a millisecond before its nominal time, and the readings
    // are whole milliseconds.
    QVERIFY2(nominal[1] - nominal[0] >= stall - 1ms,
             qPrintable(QStringLiteral("%1 ms apart").arg((nominal[1] - nominal[0]).count())));
}

void QtSchedulerTest::timerEnabledOutsideATickCountsFromNow()
{
    QElapsedTimer realTime;
    realTime.start();
    QtScheduler scheduler;
    RoundTimer timer(scheduler, 25ms);
    TimePoint tick{}, real{};
    timer.setHandler([&] {
        tick = scheduler.now();
        real = Millis{realTime.elapsed()};
        timer.setEnabled(false);
    });
    std::this_thread::sleep_for(7ms);
    const Span enabled = enable(scheduler, timer);
    QTRY_VERIFY_WITH_TIMEOUT(tick != TimePoint{}, kWaitMs);
    QString why;
    QVERIFY2(reportedRight(tick, enabled + 25ms, real, why), qPrintable(why));
}

QTEST_GUILESS_MAIN(QtSchedulerTest)
#include "QtSchedulerTest.moc"
