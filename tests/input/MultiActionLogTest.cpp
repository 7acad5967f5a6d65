// The play log that a Multi-Action round leaves, played on the real table window of a new player's real start, and
// the inspector's check over the data folder: its printed failures and its exit status, which the end-to-end runs
// rely on.
#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include <QFile>

#include "InspectRun.h"
#include "MouseTableFixture.h"
#include "builder/FeltMarkings.h"
#include "input/ToolDispatch.h"
#include "platform/Database.h"
#include "session/PlayLog.h"
#include "session/SessionFiles.h"
#include "session/StartUpValues.h"
#include "support/ProgramRun.h"
#include "windows/SettingsWindow.h"

namespace dmbj::test {
namespace multi_action_log {
namespace {

constexpr int ClassicMode = 0;         // the setup window's six seats with the dealer at the top
constexpr int MultiActionMode = 6;     // the setup window's Multi-Action table
constexpr int LateSurrenderHouse = 2;  // a casino dealing late surrender
constexpr int NoHoleCardHouse = 5;     // a casino whose dealer takes his second card after the players
constexpr int Ace = 1, Two = 2, Four = 4, Five = 5, Six = 6, Seven = 7, Eight = 8, Nine = 9, Ten = 10, Jack = 11,
              King = 13;

// The player's hand rows: result, (with `insurance`) the insurance's letter, (with `doubled`) the double's letter,
// bet and money (both doubled), in their order.
QString HandRows(const QString& data, bool insurance = false, bool doubled = false) {
    Database log;
    if (!log.Open(data + PlayLogFileName)) return QStringLiteral("no log");
    QStringList rows;
    for (const QVariantMap& row : log.Select(QStringLiteral("SELECT * FROM log WHERE hands IS NOT NULL ORDER BY idnl"))) {
        QString result = row.value("logstat").toString();
        if (insurance) result += QLatin1Char(' ') + row.value("logins").toString();
        if (doubled) result += QLatin1Char(' ') + row.value("logdd").toString();
        rows << QStringLiteral("%1 %2 %3").arg(result, row.value("logbet").toString(), row.value("currentmoney").toString());
    }
    return rows.join(QStringLiteral(", "));
}

// The shoe of a Multi-Action round: every computer seat gets 10-9 and stands, the user's spot `first` and `second`
// (a spot without a bet gets no cards), the dealer `up`, the cards the user draws (`drawn`) and then one card for
// each of the dealer's three hands: `hit` for the hand numbered `hitHand` (0: none), `other` for the rest. A classic
// table's dealer without a hole card takes the first of them as his second card; one with a hole card takes `hole`
// at the end of the second pass. With `spotBets` the user's spot is dealt though its bet is still to come (a way of
// betting that deals by itself).
std::vector<int> ShoeAgainstThreeDealerHands(int spot, int first, int second, int up, int hitHand, int hit, int other,
                                             const std::vector<int>& drawn = {}, int hole = 0, bool spotBets = false) {
    std::vector<int> shoe;
    for (int round : {1, 2}) {
        for (int h = 6; h <= 42; h += 6) {
            const auto& bets = game.MoneyTable[h];
            if (game.HandOwner[h] == SpotState::Empty ||
                (bets[MainBet] + bets[Box2MainBet] + bets[Box3MainBet] == Currency{} && !(spotBets && h == spot)))
                continue;
            shoe.push_back(h == spot ? (round == 1 ? first : second) : (round == 1 ? Ten : Nine));
        }
        if (round == 1) shoe.push_back(up);
        if (round == 2 && hole != 0) shoe.push_back(hole);
    }
    shoe.insert(shoe.end(), drawn.begin(), drawn.end());
    for (int hand = 1; hand <= 3; ++hand) shoe.push_back(hand == hitHand ? hit : other);
    return shoe;
}

// The rack and what lies on the user's spot: bets, doubles, winnings and insurance (tips left out).
Currency MoneyOfRackAndSpot(int spot) {
    Currency money = game.Bankroll;
    for (int k = 0; k < BetKindCount; ++k)
        if (k != Tip && k != TipWinnings) money += game.MoneyTable[spot][k];
    return money;
}

// Chips of rack stack `stack` ($5 chips, the rack's third stack, unless told) carried by the mouse into the boxes of
// the user's column, `chips[b]` into box b; each box then holds its chips.
void CarryChipsIntoBoxes(int spot, const std::array<int, 3>& chips, int stack = 2) {
    const auto columns = build::MultiActionBoxColumns();
    const auto column = std::find_if(columns.begin(), columns.end(),
                                     [&](const build::BetBoxColumn& b) { return b.seat == spot / 6; });
    ASSERT_NE(column, columns.end());
    const int kinds[] = {MainBet, Box2MainBet, Box3MainBet};
    const Currency value = game.ChipValues[static_cast<std::size_t>(6 - stack)];
    for (std::size_t box = 0; box < 3; ++box) {
        const Currency before = game.MoneyTable[spot][kinds[box]];
        for (int chip = 0; chip < chips[box]; ++chip)
            MouseTableTest::CarryChips(stack, 1, QPointF(column->x, column->y[box]));
        ASSERT_EQ(game.MoneyTable[spot][kinds[box]], before + value * static_cast<double>(chips[box])) << box;
    }
}
void CarryFivesIntoBoxes(int spot, const std::array<int, 3>& chips) { CarryChipsIntoBoxes(spot, chips); }

// The inspector's check over the player's files passes and prints no failure.
void ExpectCheckPasses(const QString& data) {
    const Inspection inspected = Inspect(data, QStringLiteral("Ann"));
    EXPECT_EQ(inspected.status, 0) << inspected.text.toStdString();
    EXPECT_FALSE(inspected.text.contains(QStringLiteral("FAIL"))) << inspected.text.toStdString();
}

// A key typed on the table window, where its focus is.
void TableKey(char k) {
    TableForm& window = *TableWindow().Peek();
    TypeKey(window.focusWidget() ? *window.focusWidget() : window, k);
}

// The house `casino` of the data folder's casino file deals Multi-Action with two bets a seat: its record says so
// (the two other box counts it clears).
void HouseTakesTwoBetsASeat(const QString& data, int casino) {
    QFile file(data + QStringLiteral("back3b.rle"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    for (const auto& [option, flag] : {std::pair{OptMultiActionOneBet, 'N'}, std::pair{OptMultiActionTwoBets, 'Y'},
                                       std::pair{OptMultiActionThreeBets, 'N'}}) {
        ASSERT_TRUE(file.seek((casino - 1) * CasinoRecordLength + 100 + option));
        ASSERT_EQ(file.write(&flag, 1), 1);
    }
}

class MultiActionLog : public NewPlayerTest {
protected:
    // The Y key while the offer of the next round's insurance waits; `insured_` tells whether it was pressed.
    void InsureWhenOffered() {
        insured_ = false;
        watch_ = [this] {
            if (game.InsuranceOffered != 0 && !insured_) {
                TableKey('y');
                insured_ = true;
            }
            if (!insured_ && game.RoundInProgress) clock_->After(0.001, watch_);
        };
        clock_->After(0.001, watch_);
    }

    // The B key's minimum bet: $5 in the first box, and in each box the Multi-Action table draws.
    static void BetTheMinimumByKey(int spot, bool multiAction) {
        TableKey('b');
        for (int kind : {MainBet, Box2MainBet, Box3MainBet})
            ASSERT_EQ(game.MoneyTable[spot][kind],
                      Currency(kind == MainBet || (multiAction && !(kind == Box3MainBet && GetOption(OptMultiActionTwoBets))) ? 5 : 0))
                << kind;
    }
    // A new player at the Multi-Action table of the house with late surrender: $15 in each box by the B key, and the
    // 2-J given up with the R key against the dealer's king, which leaves $7.50 riding in each; `spot` is hers.
    // With `twoBoxes` the house deals two bets a seat, and two boxes are bet.
    void HalfDollarsRidingInEachBox(int& spot, const QString& data = {}, bool twoBoxes = false) {
        const QString folder = data.isEmpty() ? data_ : data;
        if (twoBoxes) {
            ASSERT_NO_FATAL_FAILURE(HouseTakesTwoBetsASeat(folder, LateSurrenderHouse));
        }
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(folder, 800, 600, MultiActionMode, LateSurrenderHouse));
        ASSERT_TRUE(GetOption(OptMultiAction));
        ASSERT_EQ(GetOption(OptMultiActionTwoBets), twoBoxes);
        ASSERT_TRUE(GetOption(OptLateSurrender));
        ASSERT_TRUE(GetOption(OptKeepLogs));
        FillDefaultKeyMap(game.CurrentPlayer);
        spot = game.UserSpot1;
        for (int press = 0; press < 3; ++press) TableKey('b');
        for (int kind : {MainBet, Box2MainBet, Box3MainBet})
            ASSERT_EQ(game.MoneyTable[spot][kind], Currency(kind == Box3MainBet && twoBoxes ? 0 : 15)) << kind;
        ASSERT_NO_FATAL_FAILURE(DealToTheDecision(ShoeAgainstThreeDealerHands(spot, Two, Jack, King, 0, Ace, Seven), false));
        TableKey('r');
        ASSERT_FALSE(game.RoundInProgress);
    }
    // The round dealt from `shoe` by the G key, the insurance taken when `insure`, up to the player's decision.
    void DealToTheDecision(const std::vector<int>& shoe, bool insure) {
        MouseTableTest::ScriptShoe(shoe);
        insured_ = false;
        if (insure) InsureWhenOffered();
        TableKey('g');
        ASSERT_EQ(insured_, insure);
        ASSERT_TRUE(MouseTableTest::Waiting());
    }
    // The round is over: the rack and the spot hold `money` (doubled); the program ends, the log holds `rows` (with
    // the insurance's letter when `insured`, and the double's) and the inspector's check passes over it.
    static void ExpectTheRoundLogged(const QString& data, int spot, int money, const char* rows, bool insured) {
        ASSERT_FALSE(game.RoundInProgress);
        EXPECT_EQ(MoneyOfRackAndSpot(spot).ToDouble(), money / 2.0);
        EndProgram();
        EXPECT_EQ(HandRows(data, insured, true).toStdString(), rows);
        ExpectCheckPasses(data);
    }

    bool insured_ = false;

private:
    std::function<void()> watch_;
};

// At a casino with late surrender, Ann drags $5 from the rack into each of the three boxes of her column, deals,
// and surrenders her 2-J against the dealer's king with the R key; one of the three dealer hands the king makes
// (or none) is a blackjack. The blackjack takes its box whole; each other box keeps half its bet. The log holds one
// row per box, in the order of the dealer hands, each with its box's bet and the money after it, and the
// inspector's check passes over it.
TEST_F(MultiActionLog, ASurrenderLogsOneRowPerBoxWhicheverDealerHandMakesABlackjack) {
    const struct {
        int blackjackHand;  // 0: none
        const char* rows;
    } cases[] = {
        {1, "L 10 1990, S 10 1985, S 10 1980"},
        {2, "S 10 1995, L 10 1985, S 10 1980"},
        {3, "S 10 1995, S 10 1990, L 10 1980"},
        {0, "S 10 1995, S 10 1990, S 10 1985"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "blackjack in dealer hand " << c.blackjackHand);
        EndProgram();
        const QString data = NewDataFolder(dir_);
        ASSERT_FALSE(data.isEmpty());
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data, 800, 600, MultiActionMode, LateSurrenderHouse));
        ASSERT_TRUE(GetOption(OptMultiAction));
        ASSERT_TRUE(GetOption(OptLateSurrender));
        ASSERT_TRUE(GetOption(OptKeepLogs));
        const int spot = game.UserSpot1;
        ASSERT_EQ(game.Bankroll, Currency(1000));

        // A $5 chip into each box of the user's column.
        ASSERT_NO_FATAL_FAILURE(CarryFivesIntoBoxes(spot, {1, 1, 1}));

        // The user 2-J; the dealer's king and then one card for each of its three hands: a seven (17) or the ace.
        MouseTableTest::ScriptShoe(ShoeAgainstThreeDealerHands(spot, Two, Jack, King, c.blackjackHand, Ace, Seven));
        MouseTableTest::Deal();
        ASSERT_TRUE(MouseTableTest::Waiting());
        ASSERT_EQ(game.CardValues[spot * 10] + game.CardValues[spot * 10 + 1], 12);
        TypeKey(*TableWindow().Peek(), 'r');
        ASSERT_FALSE(game.RoundInProgress);
        EndProgram();

        EXPECT_EQ(HandRows(data).toStdString(), c.rows);
        ExpectCheckPasses(data);
    }
}

// Ann bets $5 in each box and insures against the dealer's ace with the Y key while the offer waits: $7.50, a share
// of $2.50 for each box. She stands on 10, 7; one of the three dealer hands the ace makes (or none) is a blackjack,
// each other is 20. The box of the blackjack's hand loses its bet and wins its share at two to one, which pays the
// bet back; every other box loses its bet and its share, whether the blackjack came before its hand or after.
TEST_F(MultiActionLog, InsuranceWinsOnlyAgainstTheDealerHandThatHasTheBlackjack) {
    const struct {
        int blackjackHand;  // 0: none
        const char* rows;
        int money;  // the player's money after the round, doubled
    } cases[] = {
        {1, "L W 10 2000, L L 10 1985, L L 10 1970", 1970},
        {2, "L L 10 1985, L W 10 1985, L L 10 1970", 1970},
        {3, "L L 10 1985, L L 10 1970, L W 10 1970", 1970},
        {0, "L L 10 1985, L L 10 1970, L L 10 1955", 1955},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "blackjack in dealer hand " << c.blackjackHand);
        EndProgram();
        const QString data = NewDataFolder(dir_);
        ASSERT_FALSE(data.isEmpty());
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data, 800, 600, MultiActionMode, 1));
        ASSERT_TRUE(GetOption(OptMultiAction));
        ASSERT_TRUE(GetOption(OptInsurance));
        ASSERT_TRUE(GetOption(OptKeepLogs));
        FillDefaultKeyMap(game.CurrentPlayer);
        const int spot = game.UserSpot1;
        TableKey('b');
        for (int kind : {MainBet, Box2MainBet, Box3MainBet})
            ASSERT_EQ(game.MoneyTable[spot][kind], Currency(5)) << kind;

        // The user 10-7; the dealer's ace and then one card for each of its three hands: a king (blackjack) or a
        // nine (20).
        MouseTableTest::ScriptShoe(ShoeAgainstThreeDealerHands(spot, Ten, Seven, Ace, c.blackjackHand, King, Nine));
        InsureWhenOffered();
        TableKey('g');
        ASSERT_TRUE(insured_);
        ASSERT_EQ(game.MoneyTable[spot][Insurance], Currency::FromDouble(7.5));
        ASSERT_TRUE(MouseTableTest::Waiting());
        TableKey('s');
        ASSERT_FALSE(game.RoundInProgress);
        EXPECT_EQ(MoneyOfRackAndSpot(spot).ToDouble(), c.money / 2.0);
        EndProgram();

        EXPECT_EQ(HandRows(data, true).toStdString(), c.rows);
        ExpectCheckPasses(data);
    }
}

// Ann bets $5 in each box, doubles her hand with the D key and stands on what the double gives her (insured first
// against an ace with the Y key: $7.50, a share of $2.50 for each box). One of the three dealer hands the up card
// makes is a blackjack: it takes the bet of its box and leaves that box's double on the table, since the dealer
// showed it only after the play, so the box loses $5, or (insured) its share at two to one pays the bet back. Its
// row tells no double, while the rows of the boxes whose double was won or lost keep it, whichever dealer hand
// comes first. The rack and what lies on the spot after the round hold the money of the last row, and the
// inspector's check passes. The classic table's dealer without a hole card does the same to a doubled hand.
TEST_F(MultiActionLog, ADoubledBoxLosesOnlyItsBetToADealerHandsBlackjack) {
    const struct {
        const char* play;
        int mode, house, first, second, drawn, up, other;
        bool insured;
        int blackjackHand;
        const char* rows;
        int money;  // the player's money after the round, doubled
    } cases[] = {
        // 18 against the king's 19 loses the bet and the double of its box.
        {"6-2 doubled to 18 against a king", MultiActionMode, LateSurrenderHouse, Six, Two, Ten, King, Nine, false, 1,
         "L N 10 1990, L H 10 1970, L H 10 1950", 1950},
        {"6-2 doubled to 18 against a king", MultiActionMode, LateSurrenderHouse, Six, Two, Ten, King, Nine, false, 2,
         "L H 10 1980, L N 10 1970, L H 10 1950", 1950},
        {"6-2 doubled to 18 against a king", MultiActionMode, LateSurrenderHouse, Six, Two, Ten, King, Nine, false, 3,
         "L H 10 1980, L H 10 1960, L N 10 1950", 1950},
        // 20 against the ten's 17 wins the bet and the double.
        {"7-4 doubled to 20 against a ten", MultiActionMode, LateSurrenderHouse, Seven, Four, Nine, Ten, Seven, false,
         1, "L N 10 1990, W H 10 2010, W H 10 2030", 2030},
        {"7-4 doubled to 20 against a ten", MultiActionMode, LateSurrenderHouse, Seven, Four, Nine, Ten, Seven, false,
         2, "W H 10 2020, L N 10 2010, W H 10 2030", 2030},
        {"7-4 doubled to 20 against a ten", MultiActionMode, LateSurrenderHouse, Seven, Four, Nine, Ten, Seven, false,
         3, "W H 10 2020, W H 10 2040, L N 10 2030", 2030},
        // 20 ties the ace's 20; each box loses its share of the insurance.
        {"7-8 insured and doubled to 20 against an ace", MultiActionMode, 1, Seven, Eight, Five, Ace, Nine, true, 1,
         "L W N 10 2000, P L N 10 1995, P L N 10 1990", 1990},
        {"7-8 insured and doubled to 20 against an ace", MultiActionMode, 1, Seven, Eight, Five, Ace, Nine, true, 2,
         "P L N 10 1995, L W N 10 1995, P L N 10 1990", 1990},
        {"7-8 insured and doubled to 20 against an ace", MultiActionMode, 1, Seven, Eight, Five, Ace, Nine, true, 3,
         "P L N 10 1995, P L N 10 1990, L W N 10 1990", 1990},
        // One hand, one dealer hand: the ace comes as the dealer's second card.
        {"7-4 doubled to 20 against a ten without a hole card", ClassicMode, NoHoleCardHouse, Seven, Four, Nine, Ten,
         Seven, false, 1, "L N 10 1990", 1990},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.play << ", blackjack in dealer hand " << c.blackjackHand);
        EndProgram();
        const QString data = NewDataFolder(dir_);
        ASSERT_FALSE(data.isEmpty());
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data, 800, 600, c.mode, c.house));
        const bool multiAction = c.mode == MultiActionMode;
        ASSERT_EQ(GetOption(OptMultiAction), multiAction);
        ASSERT_TRUE(GetOption(OptKeepLogs));
        FillDefaultKeyMap(game.CurrentPlayer);
        const int spot = game.UserSpot1;
        ASSERT_NO_FATAL_FAILURE(BetTheMinimumByKey(spot, multiAction));
        ASSERT_NO_FATAL_FAILURE(DealToTheDecision(ShoeAgainstThreeDealerHands(spot, c.first, c.second, c.up,
                                                                              c.blackjackHand, c.up == Ace ? King : Ace,
                                                                              c.other, {c.drawn}),
                                                  c.insured));
        // 15 against an ace is no hand to double: the table asks first.
        if (c.up == Ace) dialogs_.Answer(vbYes, QStringLiteral("Double Down"));
        TableKey('d');
        ExpectTheRoundLogged(data, spot, c.money, c.rows, c.insured);
    }
}

// With a surrender after a double among the rules, Ann bets $5 (in each box of the Multi-Action table), doubles her
// 6-2 with the D key, draws a ten to 18 and surrenders it with the R key. The surrender gives up half of the bet and
// half of the double, in every box alike: the row keeps the double's letter and the money falls by $5 a box. It is
// settled at once where the dealer has looked under his ten, and after his play where he has not, or where the hand
// is insured (insured against an ace, each box also loses its share of the insurance, $2.50). A blackjack the dealer
// shows only after the play takes the bet of its box and leaves the double whole, as for a hand that stood, and
// (insured) its share at two to one pays the bet back. The rack and what lies on the spot after the round hold the
// money of the last row, and the inspector's check passes.
TEST_F(MultiActionLog, ADoubledHandThatSurrendersGivesUpHalfItsBetAndHalfItsDouble) {
    const struct {
        const char* play;
        int mode;
        bool peeks;  // the classic dealer looks under his ace or ten for a blackjack
        int up, hole, other;
        bool insured;
        int blackjackHand;  // 0: none
        const char* rows;
        int money;  // the player's money after the round, doubled
        bool earlyTakingDoubles = false;  // early surrender, and a blackjack shown after the play takes doubles
    } cases[] = {
        {"settled at once", ClassicMode, true, Ten, Seven, Seven, false, 0, "S H 10 1990", 1990},
        {"late", ClassicMode, false, Ten, Seven, Seven, false, 0, "S H 10 1990", 1990},
        {"late", ClassicMode, false, Ten, Ace, Seven, false, 1, "L N 10 1990", 1990},
        {"insured", ClassicMode, true, Ace, Seven, Seven, true, 0, "S L H 10 1985", 1985},
        {"insured", ClassicMode, false, Ace, King, Seven, true, 1, "L W N 10 2000", 2000},
        // The early surrender stands against the blackjack, which takes the double whole.
        {"insured, early", ClassicMode, false, Ace, King, Seven, true, 1, "S W H 10 1995", 1995, true},
        {"late", MultiActionMode, false, Ten, 0, Seven, false, 0, "S H 10 1990, S H 10 1980, S H 10 1970", 1970},
        {"late", MultiActionMode, false, Ten, 0, Seven, false, 1, "L N 10 1990, S H 10 1980, S H 10 1970", 1970},
        {"late", MultiActionMode, false, Ten, 0, Seven, false, 2, "S H 10 1990, L N 10 1980, S H 10 1970", 1970},
        {"late", MultiActionMode, false, Ten, 0, Seven, false, 3, "S H 10 1990, S H 10 1980, L N 10 1970", 1970},
        {"insured", MultiActionMode, false, Ace, 0, Nine, true, 0, "S L H 10 1985, S L H 10 1970, S L H 10 1955", 1955},
        {"insured", MultiActionMode, false, Ace, 0, Nine, true, 2, "S L H 10 1985, L W N 10 1985, S L H 10 1970", 1970},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.mode == MultiActionMode ? "Multi-Action, " : "classic table, ") << c.play
                                        << ", up card " << c.up << ", blackjack in dealer hand " << c.blackjackHand);
        EndProgram();
        const QString data = NewDataFolder(dir_);
        ASSERT_FALSE(data.isEmpty());
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data, 800, 600, c.mode, LateSurrenderHouse));
        const bool multiAction = c.mode == MultiActionMode;
        ASSERT_EQ(GetOption(OptMultiAction), multiAction);
        ASSERT_TRUE(GetOption(OptLateSurrender));
        ASSERT_FALSE(GetOption(OptEarlySurrender));
        ASSERT_TRUE(GetOption(OptKeepLogs));
        ASSERT_FALSE(GetOption(OptLateBlackjackTakesDoubles));
        SetOption(OptSurrenderAfterDouble, true);
        SetOption(OptEarlySurrender, c.earlyTakingDoubles);
        SetOption(OptLateSurrender, !c.earlyTakingDoubles);
        SetOption(OptLateBlackjackTakesDoubles, c.earlyTakingDoubles);
        SetOption(OptDealerPeeksOnTen, c.peeks);
        SetOption(OptDealerPeeksOnAce, c.peeks);
        FillDefaultKeyMap(game.CurrentPlayer);
        const int spot = game.UserSpot1;
        ASSERT_NO_FATAL_FAILURE(BetTheMinimumByKey(spot, multiAction));
        ASSERT_NO_FATAL_FAILURE(DealToTheDecision(ShoeAgainstThreeDealerHands(spot, Six, Two, c.up, c.blackjackHand,
                                                                              c.up == Ace ? King : Ace, c.other, {Ten},
                                                                              c.hole),
                                                  c.insured));
        TableKey('d');
        ASSERT_TRUE(game.RoundInProgress);
        ASSERT_EQ(game.HandTotal, 18);
        ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Surrender));
        TableKey('r');
        ExpectTheRoundLogged(data, spot, c.money, c.rows, c.insured);
    }
}

// Ann's A-2 takes a four, a six and an eight: a five-card 21, which the bonus table of a new player pays half the bet
// more than a win, and more than the 2 to 1 of the casino rule that pays five-card 21s so. Each of the three dealer
// hands the ten makes is 17, and every box wins against its own: each box is paid its win and the bonus on its own
// bet, its row reads "X" with its bet and the money after it, and the rack and the spot hold the money of the last
// row.
TEST_F(MultiActionLog, AFiveCard21IsPaidItsBonusInEveryBox) {
    const struct {
        std::array<int, 3> chips;  // $5 chips carried into each box
        const char* rows;
        int money;  // the player's money after the round, doubled
        bool twoToOne = false;  // the rule paying a five-card 21 at 2 to 1
    } cases[] = {
        {{1, 1, 1}, "X 10 2015, X 10 2030, X 10 2045", 2045},
        {{1, 2, 1}, "X 10 2015, X 20 2045, X 10 2060", 2060},
        {{1, 1, 1}, "X 10 2025, X 10 2050, X 10 2075", 2075, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "$5 chips in the boxes: " << c.chips[0] << ", " << c.chips[1] << ", "
                                        << c.chips[2] << (c.twoToOne ? ", five-card 21 pays 2 to 1" : ""));
        EndProgram();
        const QString data = NewDataFolder(dir_);
        ASSERT_FALSE(data.isEmpty());
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data, 800, 600, MultiActionMode, LateSurrenderHouse));
        ASSERT_TRUE(GetOption(OptMultiAction));
        ASSERT_TRUE(GetOption(OptKeepLogs));
        ASSERT_FALSE(GetOption(OptSpanish21));
        SetOption(OptFiveCard21Pays2To1, c.twoToOne);
        FillDefaultKeyMap(game.CurrentPlayer);
        const int spot = game.UserSpot1;
        ASSERT_NO_FATAL_FAILURE(CarryFivesIntoBoxes(spot, c.chips));

        MouseTableTest::ScriptShoe(ShoeAgainstThreeDealerHands(spot, Ace, Two, Ten, 0, Seven, Seven, {Four, Six, Eight}));
        TableKey('g');
        for (int hit = 0; hit < 3; ++hit) {
            ASSERT_TRUE(MouseTableTest::Waiting()) << hit;
            TableKey('h');
        }
        ASSERT_FALSE(game.RoundInProgress);
        EXPECT_EQ(MoneyOfRackAndSpot(spot).ToDouble(), c.money / 2.0);
        EndProgram();

        EXPECT_EQ(HandRows(data).toStdString(), c.rows);
        ExpectCheckPasses(data);
    }
}

// With one round per shoe set in the Settings window, every round is dealt from a fresh shoe at the same depth, and
// its rows carry the same depth and round number as the rounds before it. Ann drags $5 chips into the boxes of her
// column: $5 in each box, lost with 10-7 against the dealer's 19s; $5, $10 and $5, lost with 10-8; $10 and $5 in the
// first two boxes, a push with 10-9. Each round logs its own box rows, and the inspector's check passes: the rounds are
// told apart though they share their depth, the dealer's ten and Ann's first card.
TEST_F(MultiActionLog, RoundsOfAShoeShuffledAfterEachRoundAreJudgedEachOnItsOwn) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 800, 600, MultiActionMode, LateSurrenderHouse));
    ASSERT_TRUE(GetOption(OptMultiAction));
    ASSERT_TRUE(GetOption(OptKeepLogs));
    SetModalScript(QStringLiteral("frmenvopt"), [](Form& f) {
        auto& w = static_cast<SettingsForm&>(f);
        w.optRounds->SetValue(true);
        w.spnRounds->SetValue(1);
        w.cmdOptOK->Press();
    });
    ToolClick(QStringLiteral("settings"));
    ClearModalScripts();
    ASSERT_EQ(game.CurrentPlayer.RoundsPerShoe, 1);
    FillDefaultKeyMap(game.CurrentPlayer);
    const int spot = game.UserSpot1;

    const struct {
        std::array<int, 3> chips;  // $5 chips carried into each box
        int second;    // Ann's second card after her ten
    } rounds[] = {{{1, 1, 1}, Seven}, {{1, 2, 1}, Eight}, {{2, 1, 0}, Nine}};
    for (const auto& r : rounds) {
        SCOPED_TRACE(testing::Message() << "10-" << r.second);
        ASSERT_NO_FATAL_FAILURE(CarryFivesIntoBoxes(spot, r.chips));
        ASSERT_NO_FATAL_FAILURE(DealToTheDecision(ShoeAgainstThreeDealerHands(spot, Ten, r.second, Ten, 0, Nine, Nine), false));
        TableKey('s');
        ASSERT_FALSE(game.RoundInProgress);
    }
    EndProgram();

    EXPECT_EQ(LoggedHandRows(data_, {"logstat", "logbet", "hands"}).toStdString(),
              "L 10 T7vT, L 10 T7vT, L 10 T7vT, L 10 T8vT, L 20 T8vT, L 10 T8vT, P 20 T9vT, P 10 T9vT");
    // One depth and one round number for all.
    Database log;
    ASSERT_TRUE(log.Open(data_ + PlayLogFileName));
    EXPECT_EQ(log.Select(QStringLiteral("SELECT DISTINCT logdepth, loghand FROM log WHERE hands IS NOT NULL")).size(), 1);
    ExpectCheckPasses(data_);
}

// The inspector's check ends with a failure status exactly when it prints a failure: a log whose hand rows follow
// from their results passes; a row whose money its result does not give (a lost $5 box that changed nothing) is
// printed as a FAIL and fails; without --check nothing is judged.
TEST_F(MultiActionLog, TheInspectorsCheckFailsWhenItPrintsAFail) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 800, 600, 3, 1));
    EndProgram();
    Database log;
    ASSERT_TRUE(log.Open(data_ + PlayLogFileName));
    const auto hand = [&](const char* result, int money) {
        const qint64 id = log.Insert(QStringLiteral("log"), {{"loguser", game.CurrentPlayerNumber},
                                                             {"hands", "2Tv7"},
                                                             {"logstat", result},
                                                             {"logbet", 10},
                                                             {"logbj", "N"},
                                                             {"logins", "N"},
                                                             {"logdd", "N"},
                                                             {"logerror", " "},
                                                             {"logsidebet", "N"},
                                                             {"logoverunder", 0},
                                                             {"logmarkers", 0},
                                                             {"currentmoney", money}});
        EXPECT_GT(id, 0) << log.LastError().toStdString();
        return id;
    };
    // $5 won, then $5 lost: 1,000 to 1,005 and back (doubled).
    hand("W", 2010);
    hand("L", 2000);
    Inspection inspected = Inspect(data_, QStringLiteral("Ann"));
    EXPECT_EQ(inspected.status, 0) << inspected.text.toStdString();
    EXPECT_FALSE(inspected.text.contains(QStringLiteral("FAIL"))) << inspected.text.toStdString();

    // A second loss of $5 that left the money where it was.
    const qint64 wrong = hand("L", 2000);
    inspected = Inspect(data_, QStringLiteral("Ann"));
    EXPECT_EQ(inspected.status, 1) << inspected.text.toStdString();
    EXPECT_EQ(inspected.text.count(QStringLiteral("FAIL")), 1) << inspected.text.toStdString();
    EXPECT_TRUE(inspected.text.contains(QStringLiteral("FAIL row %1:").arg(wrong))) << inspected.text.toStdString();

    inspected = Inspect(data_, QStringLiteral("Ann"), false);
    EXPECT_EQ(inspected.status, 0) << inspected.text.toStdString();
    EXPECT_FALSE(inspected.text.contains(QStringLiteral("FAIL"))) << inspected.text.toStdString();
}

// Ann plays the Multi-Action table at a casino with late surrender: $5 in each box, her 2-J given up with the R key
// against the dealer's king leaves $2.50 in each. She adds three $1 chips to the first box and a $5 chip to each of
// the others: $5.50, $7.50 and $7.50, which the boxes' rows log as they lie. Her 10-8 against the dealer's ten wins
// the first and the third box (17) and loses the second (19). At her next start (at her start money) she takes the
// classic table with Change Table and wins $5 with 10-9 against 17. The inspector's check of her log passes: her rows
// show boxes (one hand won in one box and lost in another), and the rows of the half-dollar bets are judged as box
// rows, though the table she plays now has none.
TEST_F(MultiActionLog, HalfDollarBoxBetsPassTheCheckAfterThePlayerLeavesMultiAction) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 800, 600, MultiActionMode, LateSurrenderHouse));
    ASSERT_TRUE(GetOption(OptMultiAction));
    ASSERT_TRUE(GetOption(OptKeepLogs));
    FillDefaultKeyMap(game.CurrentPlayer);
    int spot = game.UserSpot1;
    ASSERT_NO_FATAL_FAILURE(CarryFivesIntoBoxes(spot, {1, 1, 1}));
    ASSERT_NO_FATAL_FAILURE(DealToTheDecision(ShoeAgainstThreeDealerHands(spot, Two, Jack, King, 0, Ace, Seven), false));
    TableKey('r');
    ASSERT_FALSE(game.RoundInProgress);
    constexpr int DollarStack = 1;
    ASSERT_NO_FATAL_FAILURE(CarryChipsIntoBoxes(spot, {3, 0, 0}, DollarStack));
    ASSERT_NO_FATAL_FAILURE(CarryFivesIntoBoxes(spot, {0, 1, 1}));
    ASSERT_EQ(game.MoneyTable[spot][MainBet], Currency::FromDouble(5.5));
    ASSERT_NO_FATAL_FAILURE(DealToTheDecision(ShoeAgainstThreeDealerHands(spot, Ten, Eight, Ten, 2, Nine, Seven), false));
    TableKey('s');
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_EQ(MoneyOfRackAndSpot(spot).ToDouble(), 998.0);
    EndProgram();

    ASSERT_NO_FATAL_FAILURE(StartStoredPlayerAtTable(data_, 800, 600, ClassicMode));
    ASSERT_FALSE(GetOption(OptMultiAction));
    FillDefaultKeyMap(game.CurrentPlayer);
    spot = game.UserSpot1;
    ASSERT_NO_FATAL_FAILURE(BetTheMinimumByKey(spot, false));
    ASSERT_NO_FATAL_FAILURE(
        DealToTheDecision(ShoeAgainstThreeDealerHands(spot, Ten, Nine, Seven, 0, Ten, Ten, {}, Ten), false));
    TableKey('s');
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_EQ(MoneyOfRackAndSpot(spot).ToDouble(), 1005.0);  // a new start's money
    EndProgram();

    EXPECT_EQ(LoggedHandRows(data_, {"logstat", "logbet", "currentmoney"}).toStdString(),
              "S 10 1995, S 10 1990, S 10 1985, W 11 1996, L 15 1981, W 15 1996, W 10 2010");
    ExpectCheckPasses(data_);
}

// A new player's $1,000 at the Multi-Action table, the B key pressed seventy times over: each press bets the
// minimum in each of the three boxes while the rack holds all three, and never takes the rack below $0. The boxes
// hold $330 each and the rack $10 after the 66th press; the presses after it bet nothing. The round dealt on those
// bets logs them, and the inspector's check passes.
TEST_F(MultiActionLog, TheBKeyNeverStakesPastTheRack) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 800, 600, MultiActionMode, LateSurrenderHouse));
    ASSERT_TRUE(GetOption(OptMultiAction));
    ASSERT_TRUE(GetOption(OptKeepLogs));
    ASSERT_EQ(game.TableMinBet, Currency(5));
    FillDefaultKeyMap(game.CurrentPlayer);
    const int spot = game.UserSpot1;
    for (int press = 1; press <= 70; ++press) {
        TableKey('b');
        ASSERT_GE(game.Bankroll, Currency{}) << "press " << press;
    }
    for (int kind : {MainBet, Box2MainBet, Box3MainBet}) EXPECT_EQ(game.MoneyTable[spot][kind], Currency(330)) << kind;
    EXPECT_EQ(game.Bankroll, Currency(10));

    ASSERT_NO_FATAL_FAILURE(DealToTheDecision(ShoeAgainstThreeDealerHands(spot, Ten, Seven, Ten, 0, Nine, Nine), false));
    TableKey('s');
    ASSERT_FALSE(game.RoundInProgress);
    EndProgram();
    EXPECT_EQ(LoggedHandRows(data_, {"logstat", "logbet", "currentmoney"}).toStdString(),
              "L 660 1340, L 660 680, L 660 20");
    ExpectCheckPasses(data_);
}

// Box stakes with half dollars, at a casino with late surrender: $15 in each box by the B key, the 2-J given up with
// the R key against the dealer's king leaves $7.50 riding in each; 10-8 against the ten then wins the first and third
// box and loses the second. $5, $5 and $45 then win a natural at three to two, which rides ($12.50, $12.50 and
// $112.50), and the next round's 10-6 busts on a ten. Every box's row logs its stake as it lay, half dollar and all,
// and its own money: the bust takes from each row exactly its box's stake. The inspector's check passes.
TEST_F(MultiActionLog, EachBoxRowLogsItsStakeWithItsHalfDollarAndItsOwnMoney) {
    int spot = 0;
    ASSERT_NO_FATAL_FAILURE(HalfDollarsRidingInEachBox(spot));
    // What rides in each box for the next round: its bet, and its winnings and bonus, which join it at the deal.
    const auto expectBoxes = [&](double a, double b, double c) {
        const auto& m = game.MoneyTable[spot];
        const Currency riding[] = {m[MainBet] + m[Winnings] + m[BlackjackBonus], m[Box2MainBet] + m[Box2Winnings],
                                   m[Box3MainBet] + m[Box3Winnings]};
        const double want[] = {a, b, c};
        for (std::size_t box = 0; box < 3; ++box) EXPECT_EQ(riding[box].ToDouble(), want[box]) << "box " << box + 1;
    };

    expectBoxes(7.5, 7.5, 7.5);

    ASSERT_NO_FATAL_FAILURE(DealToTheDecision(ShoeAgainstThreeDealerHands(spot, Ten, Eight, Ten, 2, Nine, Seven), false));
    TableKey('s');
    ASSERT_FALSE(game.RoundInProgress);

    TableKey('0');
    ASSERT_NO_FATAL_FAILURE(CarryFivesIntoBoxes(spot, {1, 1, 9}));
    MouseTableTest::ScriptShoe(ShoeAgainstThreeDealerHands(spot, Ace, Ten, Seven, 0, Ten, Ten));
    TableKey('g');
    ASSERT_FALSE(game.RoundInProgress);
    expectBoxes(12.5, 12.5, 112.5);

    ASSERT_NO_FATAL_FAILURE(DealToTheDecision(ShoeAgainstThreeDealerHands(spot, Ten, Six, Seven, 0, Ten, Ten, {Ten}), false));
    TableKey('h');
    ASSERT_FALSE(game.RoundInProgress);
    EndProgram();

    EXPECT_EQ(LoggedHandRows(data_, {"logstat", "logbet", "currentmoney"}).toStdString(),
              "S 30 1985, S 30 1970, S 30 1955, "
              "W 15 1970, L 15 1955, W 15 1970, "
              "2 10 1985, 2 10 2000, 2 90 2135, "
              "L 25 2110, L 25 2085, L 225 1860");
    ExpectCheckPasses(data_);
}

// With the rule that raises a blackjack's pay to the whole dollar, $7.50 riding in each box (the 2-J of $15 boxes
// given up against a king) wins a natural against the dealer's seven: the first box is paid its bet and the raised
// half ($7.50 and $4), the others their bet and bonus raised as one amount ($12 each). Each box's row takes its own
// pay, not a share of the hand's $35.50 by the boxes' stakes, and the inspector's check passes.
TEST_F(MultiActionLog, ANaturalPaysEachBoxItsOwnAmountInItsRow) {
    int spot = 0;
    ASSERT_NO_FATAL_FAILURE(HalfDollarsRidingInEachBox(spot));

    SetOption(OptRoundUpBlackjackPay, true);
    MouseTableTest::ScriptShoe(ShoeAgainstThreeDealerHands(spot, Ace, Ten, Seven, 0, Ten, Ten));
    TableKey('g');
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_EQ(MoneyOfRackAndSpot(spot).ToDouble(), 1013.0);
    EndProgram();
    EXPECT_EQ(LoggedHandRows(data_, {"logstat", "logbet", "currentmoney"}).toStdString(),
              "S 30 1985, S 30 1970, S 30 1955, 2 15 1978, 2 15 2002, 2 15 2026");
    ExpectCheckPasses(data_);
}

// $15 in each box by the B key; the 2-J given up against a king leaves $7.50 riding in each (and three $1 chips
// dragged into each box make $10.50). The next round's 10-7 is insured against the dealer's ace with the Y key: half
// of $22.50, trimmed, is $11 (of $31.50, $15.50). One dealer hand (or none) is a blackjack, the others 20. Each box's
// share of the insurance is what the box would take alone, half its stake trimmed: $3.50 of $7.50, $5 of $10.50. A box
// loses its bet, and its share too, or (the blackjack's) wins its share at two to one: boxes of one stake and one
// outcome log one change. The half dollar the shares leave of the stake comes back to the rack with the round's end,
// so the money after the round is the last row's, and the next round ($5 a box by the B key, won) adds up from it.
// The inspector's check passes.
TEST_F(MultiActionLog, InsuredBoxesOfHalfDollarsTakeEqualSharesAndTheHalfDollarLeftComesBack) {
    const struct {
        int dollarChips;    // $1 chips added to each box
        int blackjackHand;  // 0: none
        double insurance;
        const char* rows;
        int money;  // after the insured round, doubled
        bool twoBoxes = false;
    } cases[] = {
        {0, 2, 11, "L L 15 1933, L W 15 1932, L L 15 1910", 1910},
        {0, 3, 11, "L L 15 1933, L L 15 1911, L W 15 1910", 1910},
        {3, 0, 15.5, "L L 21 1924, L L 21 1893, L L 21 1862", 1862},
        {3, 1, 15.5, "L W 21 1954, L L 21 1923, L L 21 1892", 1892},
        // Two boxes a seat: half of $15 is $7.50, two shares of $3.50.
        {0, 1, 7.5, "L W 15 1969, L L 15 1947", 1947, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "$1 chips " << c.dollarChips << ", blackjack in dealer hand " << c.blackjackHand
                                        << (c.twoBoxes ? ", two boxes" : ""));
        EndProgram();
        const QString data = NewDataFolder(dir_);
        ASSERT_FALSE(data.isEmpty());
        int spot = 0;
        ASSERT_NO_FATAL_FAILURE(HalfDollarsRidingInEachBox(spot, data, c.twoBoxes));
        ASSERT_TRUE(GetOption(OptInsurance));
        constexpr int DollarStack = 1;
        if (c.dollarChips > 0) {
            ASSERT_NO_FATAL_FAILURE(CarryChipsIntoBoxes(spot, {c.dollarChips, c.dollarChips, c.dollarChips}, DollarStack));
        }

        ASSERT_NO_FATAL_FAILURE(
            DealToTheDecision(ShoeAgainstThreeDealerHands(spot, Ten, Seven, Ace, c.blackjackHand, King, Nine), true));
        EXPECT_EQ(game.MoneyTable[spot][Insurance].ToDouble(), c.insurance);
        EXPECT_EQ(game.MoneyTable[spot][Box3MainBet], Currency::FromDouble(c.twoBoxes ? 0 : 7.5 + c.dollarChips));
        TableKey('s');
        ASSERT_FALSE(game.RoundInProgress);
        EXPECT_EQ(MoneyOfRackAndSpot(spot).ToDouble(), c.money / 2.0);

        // The next round: what the boxes hold is taken back, $5 a box, 10-9 against the seven's 17s.
        TableKey('0');
        ASSERT_NO_FATAL_FAILURE(BetTheMinimumByKey(spot, true));
        ASSERT_NO_FATAL_FAILURE(DealToTheDecision(ShoeAgainstThreeDealerHands(spot, Ten, Nine, Seven, 0, Ten, Ten), false));
        TableKey('s');
        ASSERT_FALSE(game.RoundInProgress);
        EndProgram();
        const int boxes = c.twoBoxes ? 2 : 3;
        QString expected;
        for (int box = 1; box <= boxes; ++box) expected += QStringLiteral("S N 30 %1, ").arg(2000 - 15 * box);
        expected += QLatin1String(c.rows);
        for (int box = 1; box <= boxes; ++box) expected += QStringLiteral(", W N 10 %1").arg(c.money + 10 * box);
        EXPECT_EQ(HandRows(data, true), expected);
        ExpectCheckPasses(data);
    }
}

// The F4 key: the last round's bets again, and the deal.
void RebetKey() {
    TableForm& window = *TableWindow().Peek();
    QWidget& to = window.focusWidget() ? *window.focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    QCoreApplication::sendEvent(&to, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F4, Qt::NoModifier);
    QCoreApplication::sendEvent(&to, &release);
}

// A casino whose house deals Multi-Action with two bets a seat: the felt has two boxes a column and the dealer plays
// two hands. Ann ($1,000) bets each way a player has there: the B key (once, and a hundred and one times, to the
// rack's last chip), the bet menu of a right click, and F4 after a round bet by the B key. Each stake goes into the
// two boxes and nothing into a third: the rack pays two stakes. Her 10-7 loses to the dealer's 19s; each round logs
// two rows, the money after it is the last row's, and the inspector's check passes. At her next start the table
// takes two bets a seat again, and the B key bets two boxes.
TEST_F(MultiActionLog, TheTwoBoxTableStakesNothingOnAThirdBox) {
    const struct {
        const char* way;
        std::function<void()> bet;
        bool dealsItself;
        int each;  // the stake in each of the two boxes
    } ways[] = {
        {"the B key", [] { TableKey('b'); }, false, 5},
        {"the B key to the rack's last chip",
         [] {
             for (int press = 0; press < 101; ++press) TableKey('b');
         },
         false, 500},
        {"the bet menu",
         [] {
             const QPointF felt = MouseTableTest::Felt();
             MouseTableTest::Press(felt.x(), felt.y(), Qt::RightButton);
             MouseTableTest::Release(felt.x(), felt.y(), Qt::RightButton);
             Tool& entry = TableWindow().Peek()->BBar->Bands(QStringLiteral("PopB")).Tools(QStringLiteral("bet1"));
             ASSERT_TRUE(entry.Visible());
             ASSERT_EQ(entry.Caption(), QStringLiteral("$10"));
             entry.Action()->trigger();
         },
         true, 10},
        {"F4 after a round by the B key", [] { RebetKey(); }, true, 5},
    };
    QString data;
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        EndProgram();
        data = NewDataFolder(dir_);
        ASSERT_FALSE(data.isEmpty());
        ASSERT_NO_FATAL_FAILURE(HouseTakesTwoBetsASeat(data, LateSurrenderHouse));
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data, 800, 600, MultiActionMode, LateSurrenderHouse));
        ASSERT_TRUE(GetOption(OptMultiAction));
        ASSERT_TRUE(GetOption(OptMultiActionTwoBets));
        ASSERT_TRUE(GetOption(OptKeepLogs));
        game.BetStratFirstBet = 10;
        FillDefaultKeyMap(game.CurrentPlayer);
        const int spot = game.UserSpot1;
        const auto shoe = [&] {
            return ShoeAgainstThreeDealerHands(spot, Ten, Seven, Ten, 0, Nine, Nine, {}, 0, true);
        };
        QString rows;
        int money = 2000;  // doubled
        const auto lost = [&](int each) {
            for (int box = 0; box < 2; ++box) {
                money -= 2 * each;
                rows += QStringLiteral("%1L %2 %3").arg(rows.isEmpty() ? "" : ", ").arg(2 * each).arg(money);
            }
        };
        if (QString(w.way).startsWith(QLatin1String("F4"))) {
            TableKey('b');
            ASSERT_NO_FATAL_FAILURE(DealToTheDecision(shoe(), false));
            TableKey('s');
            ASSERT_FALSE(game.RoundInProgress);
            lost(5);
        }

        MouseTableTest::ScriptShoe(shoe());
        const Currency rack = game.Bankroll;
        w.bet();
        EXPECT_EQ(game.MoneyTable[spot][MainBet], Currency(w.each));
        EXPECT_EQ(game.MoneyTable[spot][Box2MainBet], Currency(w.each));
        EXPECT_EQ(game.MoneyTable[spot][Box3MainBet], Currency{});
        EXPECT_EQ(game.Bankroll, rack - Currency(2 * w.each));
        ASSERT_GE(game.Bankroll, Currency{});
        if (!w.dealsItself) TableKey('g');
        ASSERT_TRUE(MouseTableTest::Waiting());
        TableKey('s');
        ASSERT_FALSE(game.RoundInProgress);
        lost(w.each);
        EXPECT_EQ(MoneyOfRackAndSpot(spot).ToDouble(), money / 2.0);
        EndProgram();
        EXPECT_EQ(LoggedHandRows(data, {"logstat", "logbet", "currentmoney"}), rows);
        ExpectCheckPasses(data);
    }

    // A later start of the last player.
    ASSERT_NO_FATAL_FAILURE(StartStoredPlayer(data, 800, 600));
    ASSERT_TRUE(GetOption(OptMultiActionTwoBets));
    FillDefaultKeyMap(game.CurrentPlayer);
    const Currency rack = game.Bankroll;
    TableKey('b');
    EXPECT_EQ(game.MoneyTable[game.UserSpot1][MainBet], Currency(5));
    EXPECT_EQ(game.MoneyTable[game.UserSpot1][Box2MainBet], Currency(5));
    EXPECT_EQ(game.MoneyTable[game.UserSpot1][Box3MainBet], Currency{});
    EXPECT_EQ(game.Bankroll, rack - Currency(10));
}

}  // namespace
}  // namespace multi_action_log
}  // namespace dmbj::test
