#include "game/RoundTimer.h"
#include "windows/QtScheduler.h"

#include <QCoreApplication>
#include <QTest>

#include <thread>

using namespace std::chrono_literals;
using ostrel::Millis;
using ostrel::QtScheduler;
using ostrel::RoundTimer;
using ostrel::TimePoint;

// Real Qt timers: these check the nominal times the scheduler reports, never
// how fast the machine is. Where a test is about the rhythm, not the stall,
// its scheduler takes a late tick of a busy machine for lateness, however late.
constexpr ostrel::Millis kNoStall = 1h;
class QtSchedulerTest : public QObject {
    Q_OBJECT

private slots:
    void lateHandlerDoesNotDelayTheNextTimer();
    void stallRestartsTheRhythmFromNow();
    void timerEnabledOutsideATickCountsFromNow();
};

void QtSchedulerTest::lateHandlerDoesNotDelayTheNextTimer()
{
    QtScheduler scheduler(kNoStall);
    RoundTimer first(scheduler, 20ms);
    RoundTimer second(scheduler, 30ms);
    TimePoint firstTick{}, secondTick{}, secondReal{};
    first.setHandler([&] {
        firstTick = scheduler.now();
        std::this_thread::sleep_for(15ms); // a slow handler
        first.setEnabled(false);
        second.setEnabled(true);
    });
    second.setHandler([&] {
        secondTick = scheduler.now();
        secondReal = scheduler.realNow();
        second.setEnabled(false);
    });
    const TimePoint origin = scheduler.now();
    first.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(secondTick != TimePoint{}, 5000);

    QCOMPARE((firstTick - origin).count(), 20);
    QCOMPARE((secondTick - origin).count(), 50);
    QVERIFY(secondReal - origin >= 49ms); // never long before its time
}

void QtSchedulerTest::stallRestartsTheRhythmFromNow()
{
    QtScheduler scheduler;
    RoundTimer timer(scheduler, 10ms);
    std::vector<TimePoint> nominal;
    TimePoint afterStall{};
    timer.setHandler([&] {
        nominal.push_back(scheduler.now());
        if (nominal.size() == 1) {
            std::this_thread::sleep_for(QtScheduler::kMaxCatchUp + 100ms);
            afterStall = scheduler.realNow();
        } else {
            timer.setEnabled(false);
        }
    });
    timer.setEnabled(true);
    QTRY_COMPARE_WITH_TIMEOUT(nominal.size(), std::size_t{2}, 5000);
    // Not a burst of missed ticks at their old times: the second tick is
    // reported at the moment it really came.
    QVERIFY(nominal[1] >= afterStall);
}

void QtSchedulerTest::timerEnabledOutsideATickCountsFromNow()
{
    QtScheduler scheduler(kNoStall);
    RoundTimer timer(scheduler, 25ms);
    TimePoint tick{};
    timer.setHandler([&] {
        tick = scheduler.now();
        timer.setEnabled(false);
    });
    std::this_thread::sleep_for(7ms);
    const TimePoint enabledAt = scheduler.now();
    timer.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(tick != TimePoint{}, 5000);
    QCOMPARE((tick - enabledAt).count(), 25);
}

QTEST_GUILESS_MAIN(QtSchedulerTest)
#include "QtSchedulerTest.moc"
