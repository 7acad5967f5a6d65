/*
 * Counts with a Qt timer unless the clock takes the count on itself; Fire is the handler's entry
 * for the Qt timer. Each restart stops both possible sources before arming one, so two counts
 * never run side by side.
 */
#include "platform/Timer.h"

#include <algorithm>

#include "platform/Clock.h"

namespace dmbj {

Timer::Timer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Fire(); });
}

Timer::~Timer() { Stop(); }

void Timer::SetInterval(int ms) {
    interval_ = std::max(0, ms);
    if (Running()) Restart();
    else Stop();
}

void Timer::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (Running()) Restart();
    else Stop();
}

void Timer::Fire() {
    // Fire is public and can be called while stopped, so the state is tested here too.
    if (!Running() || !OnTimer) return;
    // The handler may free this timer (its window unloads) or replace itself while it runs.
    auto handler = OnTimer;
    handler();
}

void Timer::Restart() {
    Stop();
    if (!Clock().ArmTimer(this, interval_)) timer_.start(interval_);
}

void Timer::Stop() {
    timer_.stop();
    if (clockArmed_) clockArmed_->DisarmTimer(this);
    clockArmed_ = nullptr;
}

}  // namespace dmbj
