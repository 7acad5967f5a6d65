// What a double, a split or insurance takes from a rack that holds less than the stake, in normal play and in a
// tournament. Insurance is kept in money at every spot.
#include "RoundHarness.h"
#include "play/MoneyTable.h"
#include "platform/Dialogs.h"
#include "session/PlayerFile.h"

namespace dmbj::test {
namespace {

class MoneyFloor : public RoundTest {
protected:
    static void SetMode(GameMode mode) { game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(mode); }
};

// A double or split of a 10 bet with 6 left in the rack, and insurance of the same bet with 4 left. In normal play
// the rack pays in full and goes below zero; in a tournament it never does: the double shrinks to what the rack
// holds, and the split and the insurance are refused.
struct FloorCase {
    const char* name;
    GameMode mode;
    char play;  // 'D' double, 'P' split, 'I' insurance by the status box
    int rack;
    double staked;  // the double stake, the split hand's bet or the insurance
    double rackAfter;
    const char* refusal;  // the message shown, or nothing
};

TEST_F(MoneyFloor, AShortRackPaysInFullInNormalPlayAndNeverGoesBelowZeroInATournament) {
    const FloorCase cases[] = {
        {"normal double", GameMode::Normal, 'D', 6, 10, -4, nullptr},
        {"tournament double", GameMode::HandsTournament, 'D', 6, 6, 0, nullptr},
        {"tournament double, empty rack", GameMode::HandsTournament, 'D', 0, 0, 0, "No money left."},
        {"normal double, rack already below zero", GameMode::Normal, 'D', -3, 10, -13, nullptr},
        {"normal split", GameMode::Normal, 'P', 6, 10, -4, nullptr},
        {"tournament split", GameMode::HandsTournament, 'P', 6, 0, 6, "Not enough money left."},
        {"normal insurance", GameMode::Normal, 'I', 4, 5, -1, nullptr},
        {"tournament insurance", GameMode::HandsTournament, 'I', 4, 0, 4, "Not enough money left."},
    };
    for (const FloorCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs dialogs;
        if (c.refusal) dialogs.Answer(vbOK, QString::fromLatin1(c.refusal));
        SetMode(GameMode::Normal);
        game.Bankroll = Currency(100);
        for (int h = 24; h < 30; ++h) game.MoneyTable[h].fill(Currency{});
        // The user's seat in a tournament; the tournament's round goes on after the hand (another seat holds chips),
        // for the end of a round takes the last hand's money off the spots.
        SeatPlayers({{4, SpotState::Human, Currency(10)}});
        game.CurrentPlayer.RoundLength = 10;
        game.SeatChips[5] = Currency(100);
        // 6, 5 against the dealer's 10, 7 for the double; 8, 8 for the split; 10, 9 for the insurance.
        if (c.play == 'D') ScriptShoe({Card(6), Card(10), Card(5), Card(7), Card(9)});
        if (c.play == 'P') ScriptShoe({Card(8), Card(10), Card(8, 1), Card(7), Card(10, 1), Card(10, 2)});
        if (c.play == 'I') ScriptShoe({Card(10), Card(10), Card(9), Card(7)});
        Deal();
        ASSERT_TRUE(Waiting());
        SetMode(c.mode);
        game.Bankroll = Currency(c.rack);
        Currency staked;
        if (c.play == 'D') {
            CmdDoubleClick();
            staked = game.MoneyTable[24][DoubleDown];
        }
        if (c.play == 'P') {
            CmdSplitClick();
            staked = game.MoneyTable[25][MainBet];
        }
        if (c.play == 'I') {
            game.InsuranceOffered = -1;
            StatboxClick();
            game.InsuranceOffered = 0;
            staked = game.MoneyTable[24][Insurance];
        }
        EXPECT_EQ(staked, Currency::FromDouble(c.staked));
        EXPECT_EQ(game.Bankroll, Currency::FromDouble(c.rackAfter));
        EXPECT_EQ(dialogs.Shown().size(), c.refusal ? 1u : 0u);
        SetMode(GameMode::Normal);
        Play("S");
    }
}

// A double lost from a short rack leaves the player's money below zero; the round's record keeps it so, and the
// loader's range check takes it as a value the record may hold.
TEST_F(MoneyFloor, MoneyBelowZeroIsRecordedAsItIs) {
    game.Bankroll = Currency(16);
    SeatPlayers({{3, SpotState::Human, Currency(10)}});
    // 6, 5 against the dealer's 10, 7; the double card 2 makes 13, which loses.
    ScriptShoe({Card(6), Card(10), Card(5), Card(7), Card(2)});
    Deal();
    ASSERT_TRUE(Waiting());
    ASSERT_EQ(game.Bankroll, Currency(6));
    Play("D");
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(UserMoney(), Currency(-4));
    EXPECT_EQ(game.LastHandLogEntry.CurrentMoney, -8) << "the log keeps money doubled";
    EXPECT_EQ(game.CurrentPlayer.SessionMinBankroll, Currency(-4));
    // As stored once the next deal has counted the round and its bet.
    PlayerRecord stored = game.CurrentPlayer;
    stored.SessionRounds = 1;
    stored.SessionMinBet = Currency(10);
    BringPlayerRecordIntoRange(stored, 5);
    EXPECT_EQ(stored.SessionMinBankroll, Currency(-4));
}

// Every spot keeps its insurance in money: half the bet, less a quarter that an odd half would leave.
TEST_F(MoneyFloor, InsuranceOfEverySpotIsKeptInMoney) {
    struct Case {
        double bet, stake;
        bool bustOut;
    };
    for (const Case c : {Case{5, 2.5, false}, Case{7, 3.5, false}, Case{2.5, 1.0, false}, Case{7.5, 3.5, false},
                         Case{10, 5, false}, Case{7, 7, true}}) {
        game.BustOutOffered = c.bustOut;
        for (int seat = 1; seat <= 7; ++seat) {
            game.MoneyTable[seat * 6][MainBet] = Currency::FromDouble(c.bet);
            EXPECT_EQ(InsuranceStakeFor(seat * 6, false), Currency::FromDouble(c.stake)) << c.bet << " seat " << seat;
        }
    }
    game.BustOutOffered = false;
    game.MoneyTable[24][Box2MainBet] = Currency(10);
    game.MoneyTable[24][MainBet] = Currency(10);
    EXPECT_EQ(InsuranceStakeFor(24, true), Currency(10)) << "the first spot insures its Multi-Action boxes too";
    EXPECT_EQ(InsuranceStakeFor(3, false), Currency{});
}

}  // namespace
}  // namespace dmbj::test
