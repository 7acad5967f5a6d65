/*
 * Routes every time query and wait of the program through one replaceable clock. The free
 * functions forward to whichever clock is installed, so callers work unchanged on real or virtual
 * time. The real clock sleeps on the system or on Qt's event loop. The instant clock keeps a
 * virtual time plus lists of scripted actions and armed timers, and its waits jump that time
 * forward and then run one event pass. One shared order counter breaks ties between entries that
 * fall due at the same moment.
 */
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/Timer.h"

namespace dmbj {

namespace {

constexpr qint64 NsPerSecond = 1'000'000'000LL;
constexpr qint64 NsPerMs = 1'000'000LL;
constexpr double LongestWaitSeconds = 86400.0;
constexpr qint64 StuckAfterNs = 3600 * NsPerSecond;
constexpr qint64 HoldWakeNs = 50 * NsPerMs;

// Built on first use, so it can be reached even while other static objects are being set up.
RealClock& TheRealClock() {
    static RealClock clock;
    return clock;
}

// Not owned; null stands for the real clock.
ClockSource* current = nullptr;

}  // namespace

ClockSource& Clock() { return current ? *current : TheRealClock(); }

void SetClock(ClockSource* clock) { current = clock; }

qint64 NowNs() { return Clock().NowNs(); }

double NowSeconds() { return static_cast<double>(NowNs()) / 1e9; }

qint64 DeadlineAfter(double seconds) {
    if (!(seconds > 0.0)) seconds = 0.0;  // also not-a-number
    seconds = std::min(seconds, LongestWaitSeconds);
    // The one-day cap keeps the product well within 64 bits: 86400 s becomes 86,400,000,000,000
    // ns. Half a second gives now plus 500,000,000.
    return NowNs() + static_cast<qint64>(std::llround(seconds * 1e9));
}

bool DeadlinePassed(qint64 deadlineNs) { return NowNs() >= deadlineNs; }

void DoEvents() { Clock().DoEvents(); }

void SleepUntil(qint64 deadlineNs) { Clock().SleepUntil(deadlineNs); }

void WaitForEventsUntil(qint64 deadlineNs) { Clock().WaitForEventsUntil(deadlineNs); }

void WaitWithEventsUntil(qint64 deadlineNs) {
    while (!DeadlinePassed(deadlineNs)) WaitForEventsUntil(deadlineNs);
}

// ---- real clock ----

qint64 RealClock::NowNs() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

void RealClock::SleepUntil(qint64 deadlineNs) {
    qint64 left = deadlineNs - NowNs();
    if (left > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(left));
}

void RealClock::WaitForEventsUntil(qint64 deadlineNs) {
    // Without an application object there is no event loop to wait on, so this becomes a plain
    // sleep.
    if (!QCoreApplication::instance()) {
        SleepUntil(deadlineNs);
        return;
    }
    qint64 left = deadlineNs - NowNs();
    if (left <= 0) left = HoldWakeNs;  // waiting on past the deadline: sleep until an event, briefly
    // A timer at the deadline wakes the event loop should nothing else arrive before it.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    // Rounded up to whole milliseconds, since rounding down would wake the loop before the
    // deadline: 1,200,000 ns left gives 2 ms, not 1. The one-day cap keeps the value within an
    // int.
    wake.start(static_cast<int>(std::min<qint64>((left + NsPerMs - 1) / NsPerMs, 24LL * 3600 * 1000)));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void RealClock::DoEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// ---- instant clock ----

InstantClock::InstantClock() {
    stuck_ = [](const QString& message) { qFatal("%s", qPrintable(message)); };
}

InstantClock::~InstantClock() {
    // Timers may outlive the clock, so their back pointers are cleared before it goes.
    for (const Armed& a : timers_) a.timer->clockArmed_ = nullptr;
    if (current == this) current = nullptr;
}

// Takes the later of the two times, so a deadline already passed never moves time back.
void InstantClock::SleepUntil(qint64 deadlineNs) { now_ = std::max(now_, deadlineNs); }

void InstantClock::At(qint64 atNs, std::function<void()> action) {
    actions_.push_back({atNs, order_++, std::move(action)});
}

void InstantClock::After(double seconds, std::function<void()> action) {
    At(now_ + static_cast<qint64>(std::llround(seconds * 1e9)), std::move(action));
}

qint64 InstantClock::NextEventTime() const {
    qint64 next = -1;
    for (const Action& a : actions_)
        if (next < 0 || a.at < next) next = a.at;
    if (timersInWaits_)
        for (const Armed& t : timers_)
            if (next < 0 || t.due < next) next = t.due;
    return next;
}

bool InstantClock::RunDue(bool withTimers) {
    bool ran = false;
    // Scripted input first, in time order, then the timers; each run may script or arm more.
    for (;;) {
        auto due = actions_.end();
        for (auto it = actions_.begin(); it != actions_.end(); ++it) {
            if (it->at > now_) continue;
            if (due == actions_.end() || it->at < due->at || (it->at == due->at && it->order < due->order))
                due = it;
        }
        if (due == actions_.end()) break;
        // The action is moved out and erased before it runs, because it may script more actions,
        // and growing the vector would invalidate the iterator. The search then starts again from
        // the beginning.
        std::function<void()> run = std::move(due->run);
        actions_.erase(due);
        holdIdleNs_ = 0;
        ran = true;
        if (run) run();
    }
    if (withTimers && FireDueTimers() > 0) ran = true;
    return ran;
}

void InstantClock::EventPass(bool withTimers) {
    ++eventPasses_;
    RunDue(withTimers);
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void InstantClock::DoEvents() { EventPass(timersInWaits_); }

void InstantClock::WaitForEventsUntil(qint64 deadlineNs) {
    qint64 next = NextEventTime();
    // Something is already due, so it runs now and the virtual time stays where it is.
    if (next >= 0 && next <= now_) {
        EventPass(timersInWaits_);
        return;
    }
    if (deadlineNs > now_) {
        // Sleep to the deadline, or to the next scripted input if that comes first.
        now_ = (next >= 0) ? std::min(next, deadlineNs) : deadlineNs;
        holdIdleNs_ = 0;
    } else if (next >= 0) {
        // The caller waits on past its deadline (a hold): only scripted input can end it.
        now_ = next;
    } else {
        // Nothing is scheduled, so time creeps on in 10 ms steps. After 360,000 such passes the
        // idle total equals one hour, and the next pass calls the stuck handler. Running a
        // scripted action or a timer sets the total back to zero.
        now_ += 10 * NsPerMs;
        holdIdleNs_ += 10 * NsPerMs;
        if (holdIdleNs_ > StuckAfterNs) {
            holdIdleNs_ = 0;
            stuck_(QStringLiteral("A wait on the instant clock has held past its time for an hour of virtual "
                                  "time with no scripted input left to end it."));
        }
    }
    EventPass(timersInWaits_);
}

void InstantClock::Advance(double seconds) {
    qint64 target = now_ + static_cast<qint64>(std::llround(std::max(0.0, seconds) * 1e9));
    for (;;) {
        qint64 next = -1;
        for (const Action& a : actions_)
            if (next < 0 || a.at < next) next = a.at;
        for (const Armed& t : timers_)
            if (next < 0 || t.due < next) next = t.due;
        if (next < 0 || next > target) break;
        // An action may be scripted for a time already past; the maximum keeps it from pulling the
        // clock back.
        now_ = std::max(now_, next);
        RunDue(true);
    }
    now_ = target;
}

bool InstantClock::ArmTimer(Timer* timer, int intervalMs) {
    // Removes an earlier entry first, so a timer has at most one and a restart counts its interval
    // afresh.
    DisarmTimer(timer);
    qint64 interval = static_cast<qint64>(intervalMs) * NsPerMs;
    timers_.push_back({timer, now_ + interval, interval, order_++});
    timer->clockArmed_ = this;
    return true;
}

void InstantClock::DisarmTimer(Timer* timer) {
    std::erase_if(timers_, [timer](const Armed& a) { return a.timer == timer; });
    if (timer->clockArmed_ == this) timer->clockArmed_ = nullptr;
}

bool InstantClock::IsArmed(const Timer* timer) const {
    return std::any_of(timers_.begin(), timers_.end(), [timer](const Armed& a) { return a.timer == timer; });
}

qint64 InstantClock::TimeToFire(const Timer* timer) const {
    for (const Armed& a : timers_)
        if (a.timer == timer) return std::max<qint64>(0, a.due - now_);
    return -1;
}

void InstantClock::FireArmed(Timer* timer) {
    for (Armed& a : timers_) {
        if (a.timer != timer) continue;
        // The next due time is set before the handler runs, so a handler that stops or re-arms its
        // timer has the last word.
        a.due = now_ + a.interval;
        a.order = order_++;
        break;
    }
    holdIdleNs_ = 0;
    timer->Fire();
}

bool InstantClock::FireTimer(Timer* timer) {
    if (!IsArmed(timer)) return false;
    FireArmed(timer);
    return true;
}

int InstantClock::FireDueTimers() {
    int fired = 0;
    // One tick per due timer per call, earliest first; a handler may stop or re-arm any timer.
    std::vector<Timer*> due;
    // Sorts a copy, which leaves the live list in place for the handlers to change.
    std::vector<Armed> sorted = timers_;
    std::sort(sorted.begin(), sorted.end(), [](const Armed& a, const Armed& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (const Armed& a : sorted)
        if (a.due <= now_) due.push_back(a.timer);
    for (Timer* t : due) {
        for (const Armed& a : timers_) {
            // Checked again against the live list, since an earlier handler may have stopped this
            // timer or put it off. The break after firing matters too: the handler may have
            // changed the list being walked.
            if (a.timer == t && a.due <= now_) {
                FireArmed(t);
                ++fired;
                break;
            }
        }
    }
    return fired;
}

}  // namespace dmbj
