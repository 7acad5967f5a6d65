#pragma once
// The keyboard's table without a window: the default key map, play started, the user at seat 3 (and seat 4 as
// the second spot when asked), limits 10..100 and 1000 in the rack, the betting phase running (a deal request
// is recorded in DealRequested), the instant clock and dialogs that fail the test unless scripted.
#include <gtest/gtest.h>

#include "input/KeyCommands.h"
#include "input/TypedBets.h"
#include "platform/KeyCodes.h"
#include "platform/Random.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "session/StartUpValues.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "support/Seams.h"

namespace dmbj::test {

class KeyInputTest : public ::testing::Test {
public:
    void SetUp() override {
        game = GameState{};
        StopTableTimers();
        SeedRandom(20261214);
        auto& p = game.CurrentPlayer;
        p.OptionFlagsLow.fill('N');
        p.OptionFlagsHigh.fill('N');
        p.PlayMode = static_cast<std::int16_t>(GameMode::Normal);
        FillDefaultKeyMap(p);
        game.TableInPlay = true;
        game.TableReady = 1;
        game.NewRoundPending = false;  // the betting phase runs: a deal request is only recorded
        game.UserSpot1 = 18;
        game.HandOwner[18] = SpotState::Human;
        game.TableMinBet = Currency(10);
        game.TableMaxBet = Currency(100);
        game.Bankroll = Currency(1000);
        game.BetPlace[18] = QPoint(200, 300);
        game.BetPlace[24] = QPoint(300, 300);
        game.ChipHeight = 25;
    }

    static void SecondSpot() {
        game.UserSpot2 = 24;
        game.HandOwner[24] = SpotState::Human;
    }
    static void Set(int option, bool on = true) { SetOption(option, on); }
    static Currency& Money(int hand, int kind) { return game.MoneyTable[hand][kind]; }

    // A typed character through the key-press handler.
    static void Press(char c) {
        int code = static_cast<unsigned char>(c);
        TableKeyPress(code);
    }
    // A key released (virtual key code) through the key-up handler; the code as the handler leaves it.
    static int Release(int keyCode) {
        TableKeyUp(keyCode, 0);
        return keyCode;
    }
    // Types an amount into the open box with the main row's digits.
    static void TypeDigits(const QString& digits) {
        for (QChar d : digits) Release(d.toLatin1());
    }

    InstantClockScope clock;
    ScriptedDialogs dialogs;
    RecordingSoundSink sounds;
};

}  // namespace dmbj::test
