#pragma once
// A table with no window: the instant clock, recorded sounds, scripted dialogs, a seeded random source and
// a Hi-Lo count.
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "support/Seams.h"

namespace dmbj::test {

class RoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = GameState{};
        SeedRandom(20261214);
        auto& p = game.CurrentPlayer;
        p.OptionFlagsLow.fill('N');
        p.OptionFlagsHigh.fill('N');
        p.Decks = 6;
        p.Penetration = 75;
        p.BurnCards = 0;
        p.BiasedShoePercent = 50;
        p.PlayMode = static_cast<std::int16_t>(GameMode::Normal);
        game.DecksInPlay = 6;
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0.1f;
        // Hi-Lo: 2..6 +1, 7..9 0, tens and aces -1 (tags in tenths).
        for (int v = 1; v <= 10; ++v) {
            std::int16_t tag = (v >= 2 && v <= 6) ? 10 : (v >= 7 && v <= 9) ? 0 : -10;
            game.CountTags[v] = game.CountTagsLow[v] = tag;
        }
        game.CurrentPlayStrategy.StartCountByDecks.fill(0);
    }

    static int HiLo(int code) {
        int v = code;
        while (v > 13) v -= 13;
        if (v > 10) v = 10;
        return (v >= 2 && v <= 6) ? 1 : (v >= 7 && v <= 9) ? 0 : -1;
    }

    static void Set(int option, bool on = true) { SetOption(option, on); }

    InstantClockScope clock;
    RecordingSoundSink sounds;
    ScriptedDialogs dialogs;
};

}  // namespace dmbj::test
