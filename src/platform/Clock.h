#pragma once
// The program's clock and its waits.
//
// Time is monotonic and counted in nanoseconds from an arbitrary start; the time of day is never used for a
// duration. Every wait goes through the running clock (`Clock()`): the real one sleeps on the event loop or on
// the operating system, never in a busy loop; tests install an `InstantClock`, on which waits return at once
// and time moves on by the amount waited.
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

namespace dmbj {

class Timer;

class ClockSource {
public:
    virtual ~ClockSource() = default;
    // Monotonic time in nanoseconds.
    virtual qint64 NowNs() = 0;
    // Sleeps until the deadline without running any window event.
    virtual void SleepUntil(qint64 deadlineNs) = 0;
    // One pass of pending events; when none is pending, sleeps until one arrives or the deadline passes.
    // Returns early on any event: callers test their own condition and call again. With the deadline already
    // passed (a caller that holds on past its time), it sleeps until the next event, or briefly.
    virtual void WaitForEventsUntil(qint64 deadlineNs) = 0;
    // One pass of pending events; never sleeps.
    virtual void DoEvents() = 0;
    // A timer is (re)started with the interval, or stopped. A clock that schedules timers itself returns true;
    // false leaves the timer to its own system timer.
    virtual bool ArmTimer(Timer* timer, int intervalMs) {
        Q_UNUSED(timer);
        Q_UNUSED(intervalMs);
        return false;
    }
    virtual void DisarmTimer(Timer* timer) { Q_UNUSED(timer); }
};

// The running clock; the real one unless a test installed another.
ClockSource& Clock();
// Installs a clock; nullptr restores the real one. The caller keeps ownership.
void SetClock(ClockSource* clock);

qint64 NowNs();
double NowSeconds();
// The deadline a number of seconds from now. Negative or not-a-number seconds give now; a wait is never longer
// than one day.
qint64 DeadlineAfter(double seconds);
bool DeadlinePassed(qint64 deadlineNs);

// One pass of pending window events.
void DoEvents();
void SleepUntil(qint64 deadlineNs);
void WaitForEventsUntil(qint64 deadlineNs);
// Runs events until the deadline (sleeping between them).
void WaitWithEventsUntil(qint64 deadlineNs);

// The real clock: a steady system clock, Qt's event loop, the operating system's sleep.
class RealClock : public ClockSource {
public:
    qint64 NowNs() override;
    void SleepUntil(qint64 deadlineNs) override;
    void WaitForEventsUntil(qint64 deadlineNs) override;
    void DoEvents() override;
};

// A clock for tests. Time starts at 1000 s and moves only when something waits or the test advances it; a
// wait returns at once. Scripted input (`At`, `After`) runs inside the first event pass at or after its time,
// as user input would: a sleep without events only moves the time, and the input then runs at the next
// event pass. Timers fire when the test asks (`FireTimer`, `Advance`), or inside event-running waits when
// `SetTimersFireInWaits(true)`.
class InstantClock : public ClockSource {
public:
    static constexpr qint64 StartNs = 1'000'000'000'000LL;

    InstantClock();
    ~InstantClock() override;

    qint64 NowNs() override { return now_; }
    void SleepUntil(qint64 deadlineNs) override;
    void WaitForEventsUntil(qint64 deadlineNs) override;
    void DoEvents() override;
    bool ArmTimer(Timer* timer, int intervalMs) override;
    void DisarmTimer(Timer* timer) override;

    // Scripted input at a virtual time, or a number of seconds from now.
    void At(qint64 atNs, std::function<void()> action);
    void After(double seconds, std::function<void()> action);
    // Input that runs in the very next event pass.
    void OnNextEvents(std::function<void()> action) { At(now_, std::move(action)); }
    int PendingActions() const { return static_cast<int>(actions_.size()); }

    // Moves time on by the seconds, running scripted input and firing timers as they fall due.
    void Advance(double seconds);
    // Fires an armed timer at once (one tick; a repeating timer then counts its interval from now).
    // False when the timer is not armed.
    bool FireTimer(Timer* timer);
    // Fires every timer that is due now; returns how many ticks fired.
    int FireDueTimers();
    bool IsArmed(const Timer* timer) const;
    // Nanoseconds until the timer falls due; -1 when not armed.
    qint64 TimeToFire(const Timer* timer) const;
    void SetTimersFireInWaits(bool on) { timersInWaits_ = on; }

    // Event passes run so far (DoEvents and the passes of event-running waits).
    int EventPasses() const { return eventPasses_; }
    double SecondsSinceStart() const { return static_cast<double>(now_ - StartNs) / 1e9; }

    // Called when a wait holds on past its deadline for an hour of virtual time with nothing scripted that
    // could end it. The default aborts the program with the message; test fixtures report a failure instead.
    void SetStuckHandler(std::function<void(const QString&)> handler) { stuck_ = std::move(handler); }

private:
    struct Action {
        qint64 at;
        quint64 order;
        std::function<void()> run;
    };
    struct Armed {
        Timer* timer;
        qint64 due;
        qint64 interval;
        quint64 order;
    };
    qint64 NextEventTime() const;  // earliest scripted input or (when they fire in waits) timer; -1 none
    bool RunDue(bool withTimers);  // runs what is due now; true when anything ran
    void EventPass(bool withTimers);
    void FireArmed(Timer* timer);

    qint64 now_ = StartNs;
    qint64 holdIdleNs_ = 0;
    quint64 order_ = 0;
    std::vector<Action> actions_;
    std::vector<Armed> timers_;
    bool timersInWaits_ = false;
    int eventPasses_ = 0;
    std::function<void(const QString&)> stuck_;
};

}  // namespace dmbj
