#pragma once
// A window timer: it fires every `Interval` milliseconds while `Enabled`; an interval of 0 never fires.
// A new interval, or enabling a stopped timer, starts the count again; enabling a running timer changes
// nothing. The handler runs on the window thread inside the event loop (or a wait that runs events).
#include <QObject>
#include <QTimer>
#include <functional>

namespace dmbj {

class InstantClock;

class Timer : public QObject {
public:
    explicit Timer(QObject* parent = nullptr);
    ~Timer() override;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // True while the timer counts towards its next tick.
    bool Running() const { return enabled_ && interval_ > 0; }

    // The handler of each tick.
    std::function<void()> OnTimer;

    // Raises one tick now (used by the clock; the count is not restarted).
    void Fire();

private:
    friend class InstantClock;
    void Restart();
    void Stop();

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
    InstantClock* clockArmed_ = nullptr;  // the test clock that schedules this timer, if any
};

}  // namespace dmbj
