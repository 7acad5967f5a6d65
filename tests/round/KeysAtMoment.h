#pragma once
// Keys typed at a chosen moment of a run on the instant clock: at the n-th time-moving event pass from now (each
// such pass is one step of the table's animations), or at once (n < 0). A new schedule drops the old one, and so
// does the end of the object: a step still with the clock then does nothing.
#include <functional>
#include <memory>

#include "shared/GameState.h"
#include "support/Seams.h"

namespace dmbj::test {

class KeysAtMoment {
public:
    enum class Moment { NotYet, Betting, Round };

    KeysAtMoment(InstantClock& clock, std::function<void()> keys) : s_(std::make_shared<State>()) {
        s_->clock = &clock;
        s_->keys = std::move(keys);
    }
    ~KeysAtMoment() { Drop(); }
    KeysAtMoment(const KeysAtMoment&) = delete;
    KeysAtMoment& operator=(const KeysAtMoment&) = delete;

    void At(int passes) {
        const int run = ++s_->run;
        s_->typedAt = Moment::NotYet;
        if (passes < 0) return Type(*s_);
        s_->passesLeft = passes;
        Next(s_, run);
    }
    void Drop() { ++s_->run; }
    // Where the table stood when the keys came.
    Moment TypedAt() const { return s_->typedAt; }

private:
    struct State {
        InstantClock* clock = nullptr;
        std::function<void()> keys;
        Moment typedAt = Moment::NotYet;
        int run = 0;
        int passesLeft = 0;
    };

    static void Type(State& s) {
        s.typedAt = game.RoundInProgress ? Moment::Round : Moment::Betting;
        s.keys();
    }
    static void Next(const std::shared_ptr<State>& s, int run) {
        s->clock->At(s->clock->NowNs() + 1, [s, run] {
            if (run != s->run) return;
            if (s->passesLeft-- > 0) return Next(s, run);
            Type(*s);
        });
    }

    std::shared_ptr<State> s_;
};

}  // namespace dmbj::test
