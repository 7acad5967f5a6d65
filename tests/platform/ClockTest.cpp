/*
 * Checks waits, deadlines and timers first against a scripted clock and then against the machine's
 * own. With the scripted clock installed, time moves only when a test waits or advances it, so
 * those tests compare nanoseconds exactly and take hardly any real time. The real-clock tests can
 * only set bounds, and they compare processor time with elapsed time to show that a wait sleeps.
 * Both kinds call the same free functions, which use whichever clock is installed, so a test that
 * installs one must take it out again.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <ctime>
#include <memory>

#include "platform/Clock.h"
#include "platform/Timer.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

using test::InstantClockScope;

// Processor time is counted over the whole process, so the difference between two readings tells a
// sleeping wait, which uses almost none, from a spinning one, which uses about as much as the time
// elapsed.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

TEST(InstantClock, SleepMovesTimeByTheAmountWaited) {
    InstantClockScope clock;
    const qint64 start = NowNs();
    SleepUntil(DeadlineAfter(2.5));
    EXPECT_EQ(NowNs() - start, 2'500'000'000LL);
    // A deadline in the past does not move time back.
    SleepUntil(start);
    EXPECT_EQ(NowNs() - start, 2'500'000'000LL);
}

TEST(InstantClock, ScriptedInputRunsInsideAnEventWaitAtItsTime) {
    InstantClockScope clock;
    const qint64 start = NowNs();
    // A time no input can run at, so input that never ran fails the comparison below.
    qint64 ranAt = -1;
    clock->After(0.75, [&] { ranAt = NowNs(); });
    WaitWithEventsUntil(DeadlineAfter(2.0));
    EXPECT_EQ(ranAt - start, 750'000'000LL);
    EXPECT_EQ(NowNs() - start, 2'000'000'000LL);
}

// The sleep passes the input's time at 0.1 s without running it. The input is kept, not dropped,
// and the next event pass runs it late.
TEST(InstantClock, InputDuringASleepWaitsForTheNextEventPass) {
    InstantClockScope clock;
    bool ran = false;
    clock->After(0.1, [&] { ran = true; });
    SleepUntil(DeadlineAfter(1.0));
    EXPECT_FALSE(ran);
    DoEvents();
    EXPECT_TRUE(ran);
}

TEST(InstantClock, InputScriptedByInputRunsInTheSameWait) {
    InstantClockScope clock;
    std::vector<int> order;
    clock->After(0.2, [&] {
        order.push_back(1);
        // The delay counts from the moment the outer input runs: 0.2 + 0.3 = 0.5 s, which is after
        // the input at 0.4 s. Counted from the start of the test it would come second.
        clock->After(0.3, [&] { order.push_back(3); });
    });
    clock->After(0.4, [&] { order.push_back(2); });
    WaitWithEventsUntil(DeadlineAfter(1.0));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(InstantClock, AWaitHeldForeverFailsInsteadOfHanging) {
    InstantClock clock;  // without the fixture's handler: count the reports
    // The clock is a local object installed by address, so it has to be taken out again before the
    // test returns.
    SetClock(&clock);
    int reports = 0;
    clock.SetStuckHandler([&](const QString&) { ++reports; });
    // This deadline passes after 0.1 s, but the loop below ignores that and goes on waiting; only
    // the stuck report ends it.
    const qint64 deadline = DeadlineAfter(0.1);
    while (reports == 0) WaitForEventsUntil(deadline);  // a caller that never stops holding
    SetClock(nullptr);
    EXPECT_EQ(reports, 1);
    // The hour passes on the scripted clock only.
    EXPECT_GE(clock.SecondsSinceStart(), 3600.0);
}

// ---- timers ----

TEST(Timer, FiresOnDemandOnlyWhileRunning) {
    InstantClockScope clock;
    Timer t;
    int ticks = 0;
    t.OnTimer = [&] { ++ticks; };
    EXPECT_FALSE(clock->FireTimer(&t)) << "interval 0 never runs";
    t.SetInterval(500);
    // Setting an interval is enough to arm the timer; nothing here had to enable it first.
    EXPECT_TRUE(clock->IsArmed(&t));
    EXPECT_TRUE(clock->FireTimer(&t));
    EXPECT_EQ(ticks, 1);
    t.SetEnabled(false);
    EXPECT_FALSE(clock->FireTimer(&t));
    EXPECT_EQ(ticks, 1);
}

TEST(Timer, AdvanceFiresEachTickAsItFallsDue) {
    InstantClockScope clock;
    Timer t;
    std::vector<double> at;
    // Reading the clock inside the handler shows that time stands at each tick's own due time, not
    // already at the end of the advance. The third tick would fall at 1.2 s, beyond the 1.0 s
    // advanced.
    t.OnTimer = [&] { at.push_back(clock->SecondsSinceStart()); };
    t.SetInterval(400);
    clock->Advance(1.0);
    EXPECT_EQ(at, (std::vector<double>{0.4, 0.8}));
}

TEST(Timer, NewIntervalOrReEnableRestartsTheCountButEnablingARunningTimerDoesNot) {
    InstantClockScope clock;
    Timer t;
    t.SetInterval(1000);
    clock->Advance(0.6);
    t.SetEnabled(true);  // already running: no restart
    // 600 of the 1000 ms have run, so 400 ms remain.
    EXPECT_EQ(clock->TimeToFire(&t), 400'000'000LL);
    // Even an unchanged interval starts the count afresh.
    t.SetInterval(1000);
    EXPECT_EQ(clock->TimeToFire(&t), 1'000'000'000LL);
    clock->Advance(0.3);
    // 700 ms are left at this point; stopping the timer throws them away, and enabling it starts a
    // full second.
    t.SetEnabled(false);
    t.SetEnabled(true);
    EXPECT_EQ(clock->TimeToFire(&t), 1'000'000'000LL);
}

TEST(Timer, AOneShotHandlerThatStopsItsTimerFiresOnce) {
    InstantClockScope clock;
    Timer t;
    int ticks = 0;
    t.OnTimer = [&] {
        ++ticks;
        t.SetEnabled(false);
    };
    t.SetInterval(100);
    clock->Advance(1.0);
    EXPECT_EQ(ticks, 1);
}

TEST(Timer, FiresInsideEventWaitsWhenAsked) {
    InstantClockScope clock;
    clock->SetTimersFireInWaits(true);
    Timer t;
    int ticks = 0;
    t.OnTimer = [&] { ++ticks; };
    t.SetInterval(300);
    SleepUntil(DeadlineAfter(1.0));
    EXPECT_EQ(ticks, 0) << "a sleep runs no events";
    WaitWithEventsUntil(DeadlineAfter(1.0));
    // The tick has been overdue since 0.3 s into the sleep. Only a lower bound is checked, which
    // leaves open how many missed ticks are made up.
    EXPECT_GE(ticks, 1);
}

TEST(Timer, ADestroyedTimerIsForgottenByTheClock) {
    InstantClockScope clock;
    auto t = std::make_unique<Timer>();
    t->SetInterval(100);
    // Kept only as a key to ask the clock about; the test never reads through it.
    Timer* raw = t.get();
    t.reset();
    EXPECT_FALSE(clock->IsArmed(raw));
    clock->Advance(1.0);  // must not touch the freed timer
}

TEST(Timer, AHandlerThatFreesItsOwnTimerFinishesSafely) {
    // A window unloaded from a timer's tick frees the timer while its handler still runs; the handler's own
    // captures must outlive that.
    InstantClockScope clock;
    auto* t = new Timer;
    auto note = std::make_shared<QString>(QStringLiteral("ticked"));
    QString seen;
    // The handler is stored in the timer it deletes, so reading its captured note afterwards works
    // only if the caller keeps the handler alive until it returns.
    t->OnTimer = [t, note, &seen] {
        delete t;
        seen = *note;
    };
    t->SetInterval(100);
    clock->Advance(1.0);
    EXPECT_EQ(seen, QStringLiteral("ticked"));
    // Only the test's own pointer is left, so no copy of the handler lingers.
    EXPECT_EQ(note.use_count(), 1) << "the freed timer's handler is released";
}

// ---- the real clock ----

TEST(RealClock, AnEventWaitSleepsInsteadOfSpinning) {
    const qint64 deadline = DeadlineAfter(0.2);
    const qint64 start = NowNs();
    const double cpu0 = CpuSeconds();
    int passes = 0;
    while (!DeadlinePassed(deadline)) {
        WaitForEventsUntil(deadline);
        ++passes;
    }
    const double cpu = CpuSeconds() - cpu0;
    const double wall = static_cast<double>(NowNs() - start) / 1e9;
    EXPECT_GE(wall, 0.2);
    // For a wait of 0.2 s this allows less than 0.05 s of processor time.
    EXPECT_LT(cpu, 0.25 * wall) << "passes: " << passes;
}

TEST(RealClock, AnEventWaitStaysIdleWhileAFreeingIsPutOffUntilTheHandlerReturns) {
    // A handler that closes a window and then waits: the window's freeing waits until the handler has
    // returned to the event loop, and the wait meanwhile must still sleep.
    QPointer<QObject> gone = new QObject;
    double cpu = 0, wall = 0;
    int passes = 0;
    bool keptDuringWait = false;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        // Qt holds back a deferred delete until control returns to the event loop it was asked
        // from, so the request stays pending through the whole wait below.
        gone->deleteLater();
        const qint64 deadline = DeadlineAfter(0.2);
        const qint64 start = NowNs();
        const double cpu0 = CpuSeconds();
        while (!DeadlinePassed(deadline)) {
            WaitForEventsUntil(deadline);
            ++passes;
        }
        cpu = CpuSeconds() - cpu0;
        wall = static_cast<double>(NowNs() - start) / 1e9;
        keptDuringWait = !gone.isNull();
        loop.quit();
    });
    loop.exec();
    EXPECT_TRUE(keptDuringWait);
    EXPECT_LT(cpu, 0.25 * wall) << "passes: " << passes;
    // Catches a wait that keeps waking for the pending delete even when each pass is cheap: 50
    // passes in 0.2 s would be one every 4 ms.
    EXPECT_LT(passes, 50);
    // Frees the object now if the loop ended before getting to it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(RealClock, ASleepWithoutEventsIsIdleAndRunsNoEvents) {
    bool ran = false;
    // Due at once, yet it has to stay pending through the sleep.
    QTimer::singleShot(0, [&] { ran = true; });
    const double cpu0 = CpuSeconds();
    const qint64 start = NowNs();
    SleepUntil(DeadlineAfter(0.1));
    EXPECT_GE(NowNs() - start, 100'000'000LL);
    EXPECT_LT(CpuSeconds() - cpu0, 0.05);
    EXPECT_FALSE(ran);
    DoEvents();
    EXPECT_TRUE(ran);
}

TEST(RealClock, TimerFiresThroughTheEventLoop) {
    Timer t;
    int ticks = 0;
    t.OnTimer = [&] { ++ticks; };
    t.SetInterval(10);
    // Only a timer that never fires reaches the give-up time; a loaded machine may hold a tick back for seconds.
    const qint64 giveUp = DeadlineAfter(60.0);
    while (ticks == 0 && !DeadlinePassed(giveUp)) WaitForEventsUntil(giveUp);
    EXPECT_GE(ticks, 1);
}

TEST(Clock, DeadlinesIgnoreNegativeAndNotANumberAndAreCapped) {
    InstantClockScope clock;
    const qint64 now = NowNs();
    EXPECT_EQ(DeadlineAfter(-3.0), now);
    EXPECT_EQ(DeadlineAfter(std::nan("")), now);
    // The cap is 86,400 s, one day. Uncapped, 1e12 s would be 1e21 ns, far past what a 64-bit
    // count can hold.
    EXPECT_EQ(DeadlineAfter(1e12), now + 86400LL * 1'000'000'000LL);
}

}  // namespace
}  // namespace dmbj
