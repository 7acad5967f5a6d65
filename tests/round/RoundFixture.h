#pragma once
// A table with no window: the instant clock, recorded sounds, scripted dialogs, a seeded random source and
// a Hi-Lo count.
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "shared/Cards.h"
#include "shared/GameState.h"
#include "support/Seams.h"

namespace dmbj::test {

class RoundTest : public ::testing::Test {
public:
    void SetUp() override {
        game = GameState{};
        StopTableTimers();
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

    // The user at seat 3 (and seat 4 as the second spot), table limits 10..100, chips in the rack.
    static void SeatUser(bool secondSpot = false) {
        game.UserSpot1 = 18;
        game.HandOwner[18] = SpotState::Human;
        if (secondSpot) {
            game.UserSpot2 = 24;
            game.HandOwner[24] = SpotState::Human;
        }
        game.TableMinBet = Currency(10);
        game.TableMaxBet = Currency(100);
        game.Bankroll = Currency(1000);
    }

    static Currency& Money(int hand, int kind) { return game.MoneyTable[hand][kind]; }

    // Puts a card in a slot as the shoe would.
    static void PutCard(int slot, int code, int face = 1) {
        game.TableCards[slot] = game.RoundCards[slot] = static_cast<std::int16_t>(code);
        game.CardValues[slot] = static_cast<std::int16_t>(GetCardValue(code));
        game.SlotFace[slot] = static_cast<std::int8_t>(face);
    }

    // A shoe laid out in order and dealt in sequence, so that SlotShoeIndex tells the order of the cards.
    static void OrderedShoe() {
        for (int i = 0; i < 6 * 52; ++i) game.ShoeCards[i] = static_cast<std::int16_t>(i % 52 + 1);
        game.CardsDealt = 0;
        game.ShoeInOrder = true;
        game.CutCardInShoe = true;
        game.NewShoeDue = false;
    }

    InstantClockScope clock;
    RecordingSoundSink sounds;
    ScriptedDialogs dialogs;
};

}  // namespace dmbj::test
