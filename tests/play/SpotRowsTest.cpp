// Rounds of the whole engine (the deal phase with its side bets, insurance offer and peek, the walk, the dealer's
// play) with one to three user spots, each with bets of its own beside the main bet: tips, a side bet settled at the
// deal or the sevens bet, insurance, the Bust Out bet, a surrender at the insurance offer. One spot's amounts are
// settled while another spot's row is still to come; every row's money follows from its own hand by the inspector's
// rule all the same, and the round's last row holds the player's money, as the round's bankroll statistics do.
#include <QTemporaryDir>
#include <functional>
#include <random>

#include "RoundHarness.h"
#include "e2e/PlayLogCheck.h"
#include "play/MoneyTable.h"
#include "round/DealTriggers.h"
#include "session/PlayLog.h"

namespace dmbj::test {
namespace {

std::int64_t Halves(Currency amount) { return std::llround(amount.ToDouble() * 2.0); }

class SpotRows : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        OpenTableForDeals();
        game.BetInsureWait = 5;
        ASSERT_TRUE(dir_.isValid());
        game.DataPath = dir_.path() + QLatin1Char('/');
        ASSERT_TRUE(OpenPlayLog());
        PlayLogDatabase().Exec(QStringLiteral("BEGIN"));
    }
    void TearDown() override {
        ClosePlayLog();
        RoundTest::TearDown();
    }

    // The user at `count` of seats 3, 4 and 5 (hands 18, 24, 30), the first of them UserSpot1.
    static std::vector<int> SeatUserSpots(int count) {
        game.HandOwner.fill(SpotState::Empty);
        game.UserSpot1 = game.UserSpot2 = game.UserSpot3 = 0;
        int* userSpots[] = {&game.UserSpot1, &game.UserSpot2, &game.UserSpot3};
        std::vector<int> spots;
        for (int i = 0; i < count; ++i) {
            const int h = 18 + 6 * i;
            game.HandOwner[h] = SpotState::Human;
            *userSpots[i] = h;
            spots.push_back(h);
        }
        return spots;
    }
    // Everything lying on the seats goes back to the rack, as the player takes it between rounds.
    static void CollectTable() {
        for (int h = 6; h <= 47; ++h)
            for (int k = 0; k < BetKindCount; ++k) {
                if (k != Tip && k != TipWinnings) game.Bankroll += game.MoneyTable[h][k];
                game.MoneyTable[h][k] = Currency{};
            }
    }
    static void Lay(int spot, int kind, Currency amount) {
        game.MoneyTable[spot][kind] = amount;
        game.Bankroll -= amount;
    }

    // Answers the offers of the rounds (the insurance and the Bust Out offer) by `atOffer_`, checked every tenth of a
    // second while the round waits.
    void WatchOffers() {
        watch_ = [this] {
            if (game.InsuranceOffered != 0 && atOffer_) atOffer_();
            clock_->After(0.1, watch_);
        };
        clock_->After(0.1, watch_);
    }

    // The rows the round wrote after row `rowsBefore`, judged by the inspector's rule from the money before the round;
    // the last holds the player's money, which the round's bankroll statistics take too. `moneyBefore` moves on to it.
    static void JudgeRound(int rowsBefore, std::int64_t& moneyBefore, QList<QVariantMap>& rows) {
        rows = PlayLogDatabase().Select(QStringLiteral("SELECT * FROM log WHERE idnl > %1 ORDER BY idnl").arg(rowsBefore));
        ASSERT_FALSE(rows.isEmpty());
        const playlog::CheckResult checked = playlog::CheckRows(rows, moneyBefore);
        QStringList described;
        for (const QVariantMap& row : rows)
            described << QStringLiteral("%1 %2 ins %3 side %4 %5 tips %6 bet %7 split %8 money %9")
                             .arg(row.value("hands").toString(), row.value("logstat").toString(),
                                  row.value("logins").toString(), row.value("logsidebet").toString(),
                                  row.value("logoverunder").toString(), row.value("tips").toString(),
                                  row.value("logbet").toString(), row.value("logsplit").toString(),
                                  row.value("currentmoney").toString());
        const std::string rowsText = described.join('\n').toStdString();
        ASSERT_TRUE(checked.failures.isEmpty())
            << "from " << moneyBefore << ": " << checked.failures.join(' ').toStdString() << "\n" << rowsText;
        ASSERT_TRUE(checked.notJudged.isEmpty()) << checked.notJudged.join(' ').toStdString();
        moneyBefore = Halves(PlayerMoney());
        ASSERT_EQ(playlog::OwnMoney(rows.back()), moneyBefore) << rowsText;
        ASSERT_EQ(game.NetMoney, moneyBefore);  // the session's bankroll statistics take it
    }

    QTemporaryDir dir_;
    std::function<void()> watch_, atOffer_;
};

TEST_F(SpotRows, EachRowHoldsItsOwnSpotsAmounts) {
    const int mix[] = {OptDealerPeeksOnAce, OptNoHoleCard, OptEarlySurrender, OptSurrenderAfterInsurance,
                       OptLateSurrender, OptKeepBustedSplitBet, OptTipping, OptTipsFollowBet, OptDealerHitsSoft17};
    const int always[] = {OptInsurance, OptKeepLogs, OptDoubleAfterSplit, OptResplitToFourHands, OptDoubleAnyHard,
                          OptDoubleAnySoft, OptDealerPeeksOnTen};
    std::mt19937 pick(20270057);
    SeedRandom(5757);
    for (int option : always) SetOption(option, true);
    game.Bankroll = Currency(1000000);  // more than the rounds can lose: every bet comes out of the rack
    int lostAtPeekBesideOthers = 0, sideBets = 0, sevens = 0, bustOuts = 0, tips = 0, surrendersAtOffer = 0;
    int afterTheRow = 0;  // a sevens or Bust Out bet settled after its hand's surrender was logged
    const int rounds = 8000;
    std::int64_t moneyBefore = Halves(PlayerMoney());
    WatchOffers();
    for (int round = 0; round < rounds; ++round) {
        for (int option : mix) SetOption(option, pick() % 2 == 0);
        // One side bet a spot at most: the row logs one side bet's result.
        const int sideKind = static_cast<int>(pick() % 4);  // none, over 13, under 13, sevens
        SetOption(OptOverUnder13, sideKind == 1 || sideKind == 2);
        SetOption(OptSevensSideBet, sideKind == 3);
        SetOption(OptBustOutBet, sideKind == 0 && pick() % 2 == 0);
        CollectTable();
        const std::vector<int> spots = SeatUserSpots(1 + static_cast<int>(pick() % 3));
        for (int spot : spots) {
            Lay(spot, MainBet, Currency(5 * (1 + static_cast<int>(pick() % 4))));
            if (GetOption(OptTipping) && pick() % 2 == 0) Lay(spot, Tip, Currency(1 + static_cast<int>(pick() % 3)));
            // The table takes a sevens bet of $1 only.
            if (sideKind != 0 && pick() % 3 != 0)
                Lay(spot, sideKind == 1 ? SideBetB : SideBetA, Currency(sideKind == 3 ? 1 : 1 + static_cast<int>(pick() % 5)));
        }
        // At the insurance offer every spot is insured, or none; now and then the first spot that may is given up.
        // At the Bust Out offer every spot bets it, or none.
        bool offered = false, bustOutOffered = false, insured = false;
        atOffer_ = [&] {
            if (game.BustOutOffered && !bustOutOffered) {
                bustOutOffered = true;
                if (pick() % 2 == 0) StatboxClick();
            } else if (!game.BustOutOffered && !offered) {
                offered = true;
                if (pick() % 2 == 0) {
                    StatboxClick();
                    insured = true;
                }
                if (GetOption(OptEarlySurrender) && pick() % 3 == 0) {
                    CmdSurrenderClick();
                    for (int spot : spots) surrendersAtOffer += game.HandSurrendered[spot] ? 1 : 0;
                }
            }
        };
        const int rowsBefore = game.PlayLogCurrentId;
        game.ShoeInOrder = false;
        ProceedToDeal();
        PlayAtRandom(pick);
        atOffer_ = nullptr;
        ASSERT_FALSE(game.RoundInProgress) << "round " << round << " did not end";

        QList<QVariantMap> rows;
        ASSERT_NO_FATAL_FAILURE(JudgeRound(rowsBefore, moneyBefore, rows)) << "round " << round;
        for (const QVariantMap& row : rows) {
            const QString side = row.value("logsidebet").toString();
            if (row.value("logstat").toString() == "S" && (side == "7" || side == "B")) ++afterTheRow;
        }

        for (int spot : spots) {
            const HandLogRecord& log = game.HandLog[spot];
            if (log.SideBet == '8' || log.SideBet == '9') ++sideBets;
            if (log.SideBet == '7') ++sevens;
            if (log.SideBet == 'B') ++bustOuts;
            if (log.Tips > 0) ++tips;
        }
        if (spots.size() > 1 && insured && game.DealerUpCard == 1 && !game.DealerBlackjackShown &&
            GetOption(OptDealerPeeksOnAce) && !GetOption(OptNoHoleCard))
            ++lostAtPeekBesideOthers;
    }
    PlayLogDatabase().Exec(QStringLiteral("COMMIT"));
    // The rounds reached what they are about.
    EXPECT_GT(lostAtPeekBesideOthers, 20);
    EXPECT_GT(sideBets, 1000);
    EXPECT_GT(sevens, 500);
    EXPECT_GT(bustOuts, 100);
    EXPECT_GT(tips, 1000);
    EXPECT_GT(surrendersAtOffer, 20);
    EXPECT_GT(afterTheRow, 100);
}

// A split hand given up at its turn is settled and logged at once. The dealer's blackjack, found when the dealer
// draws after the play (a casino without a hole card), gives a split hand back what lies of its tip: half, the
// surrender gave up the other half ($1.50 leaves 75 cents, trimmed to 50). That comes after the hand's row: the row
// takes it, and the rows of the spots settled later do not. With one to three spots, each 8, 8 against a ten up.
TEST_F(SpotRows, ASplitHandsTipBackAfterItsSurrenderIsInItsOwnRow) {
    for (int option : {OptEarlySurrender, OptSurrenderAfterSplit, OptNoHoleCard, OptTipping, OptTipsFollowBet,
                       OptKeepLogs})
        SetOption(option, true);
    game.Bankroll = Currency(1000);
    std::int64_t moneyBefore = Halves(PlayerMoney());
    const Currency tips[] = {Currency(2), Currency::FromDouble(1.5), Currency(3)};
    for (int count = 1; count <= 3; ++count) {
        SCOPED_TRACE(testing::Message() << count << " spots");
        CollectTable();
        moneyBefore = Halves(PlayerMoney());
        const std::vector<int> spots = SeatUserSpots(count);
        for (std::size_t i = 0; i < spots.size(); ++i) {
            Lay(spots[i], MainBet, Currency(10));
            Lay(spots[i], Tip, tips[i]);
        }
        // Each spot's 8, 8 and the dealer's ten; then, spot by spot, a 9 for the first hand (17, stood) and a 7 for
        // the split hand (15, given up); then the dealer's ace.
        std::vector<int> shoe(spots.size(), Card(8));
        shoe.push_back(Card(T));
        shoe.insert(shoe.end(), spots.size(), Card(8, 1));
        for (std::size_t i = 0; i < spots.size(); ++i) {
            shoe.push_back(Card(9));
            shoe.push_back(Card(7));
        }
        shoe.push_back(Card(A));
        ScriptShoe(shoe);
        const int rowsBefore = game.PlayLogCurrentId;
        ProceedToDeal();
        std::string actions;
        for (std::size_t i = 0; i < spots.size(); ++i) actions += "PSR";
        Play(actions);
        ASSERT_FALSE(game.RoundInProgress);
        ASSERT_TRUE(game.DealerBlackjackShown);

        const std::int64_t from = moneyBefore;
        QList<QVariantMap> rows;
        ASSERT_NO_FATAL_FAILURE(JudgeRound(rowsBefore, moneyBefore, rows));
        // Every split hand's surrender row: half its $10 bet and its tip lost, the half of the tip that lay on it
        // back.
        ASSERT_EQ(rows.size(), 2 * static_cast<qsizetype>(spots.size()));
        int surrenders = 0;
        std::int64_t before = from;
        for (const QVariantMap& row : rows) {
            const std::int64_t change = playlog::OwnMoney(row) - before;
            before = playlog::OwnMoney(row);
            if (row.value("logstat").toString() != "S") continue;
            ++surrenders;
            EXPECT_EQ(row.value("logsplit").toString(), "Y");
            const std::int64_t tip = row.value("tips").toLongLong();
            EXPECT_EQ(change, -10 - tip + playlog::TrimQuarter(tip) / 2) << "row " << row.value("idnl").toString().toStdString();
        }
        EXPECT_EQ(surrenders, count);
    }
}


// A tip laid on a spot without a bet leaves the player's money with the round, though that spot is dealt no hand and
// gets no row: the round's first row takes it among its tips, so that the rows add up to the money the round left
// and the round's bankroll statistics hold it. One to three spots, the tips on spots with bets, without, or both;
// every hand dealt is a 17 that loses to the dealer's 19.
TEST_F(SpotRows, ATipOnASpotWithoutABetIsInTheRoundsRows) {
    const struct {
        const char* what;
        std::vector<int> bets;      // each spot's bet in dollars, 0 for none
        std::vector<double> tips;   // each spot's tip in dollars
    } cases[] = {
        {"one spot, a tip on its bet", {5}, {2}},
        {"a bet on the first spot, a tip on the second", {5, 0}, {0, 2}},
        {"tips on the first spot's bet and on the second without one", {5, 0}, {1, 2}},
        {"a tip on the first spot without a bet, the second bet", {0, 10}, {1.5, 0}},
        {"the middle spot bet, tips on the spots beside it", {0, 5, 0}, {1, 0, 2.5}},
        {"the first and third spots bet, a tip on every spot", {5, 0, 15}, {1, 2, 3}},
    };
    for (int option : {OptTipping, OptKeepLogs}) SetOption(option, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CollectTable();
        game.Bankroll = Currency(1000);
        const std::int64_t from = Halves(PlayerMoney());
        std::int64_t moneyBefore = from;
        const std::vector<int> spots = SeatUserSpots(static_cast<int>(c.bets.size()));
        std::int64_t bets = 0, tips = 0;  // in half dollars
        int dealt = 0;
        for (std::size_t i = 0; i < spots.size(); ++i) {
            if (c.bets[i] > 0) Lay(spots[i], MainBet, Currency(c.bets[i]));
            if (c.tips[i] > 0) Lay(spots[i], Tip, Currency::FromDouble(c.tips[i]));
            bets += 2 * c.bets[i];
            tips += std::llround(2 * c.tips[i]);
            dealt += c.bets[i] > 0 ? 1 : 0;
        }
        // A ten for each spot with a bet, the dealer's ten, a seven for each, the dealer's nine.
        std::vector<int> shoe(static_cast<std::size_t>(dealt), Card(T));
        shoe.push_back(Card(T, 1));
        shoe.insert(shoe.end(), static_cast<std::size_t>(dealt), Card(7));
        shoe.push_back(Card(9));
        ScriptShoe(shoe);
        const int rowsBefore = game.PlayLogCurrentId;
        ProceedToDeal();
        Play(std::string(static_cast<std::size_t>(dealt), 'S'));
        ASSERT_FALSE(game.RoundInProgress);

        QList<QVariantMap> rows;
        ASSERT_NO_FATAL_FAILURE(JudgeRound(rowsBefore, moneyBefore, rows));
        EXPECT_EQ(moneyBefore, from - bets - tips);
        ASSERT_EQ(rows.size(), dealt);
        std::int64_t rowTips = 0;
        for (const QVariantMap& row : rows) rowTips += row.value("tips").toLongLong();
        EXPECT_EQ(rowTips, tips);
    }
}

// Multi-Action: one spot, insured over all its boxes, each box's dealer hand dealt afresh on the same ace. Every box's
// row holds the box's own result and its own share of the insurance, won or lost with that box's dealer hand; a box
// left empty between two with bets (no dealer hand is dealt for it) moves nothing, and the box after it takes only
// its own share.
TEST_F(SpotRows, EachMultiActionBoxRowHoldsItsOwnInsuranceShare) {
    struct Case {
        const char* name;
        std::array<int, 3> boxes;     // the bets, in dollars
        std::vector<int> dealerCards;  // the second card of each dealt dealer hand, in order
        std::vector<double> changes;   // each row's change of the money, in dollars
    } const cases[] = {
        // Insurance $10. Box 1 against A-9: bet and $5 lost. Box 3 against A-K: bet lost, its $5 won two to one.
        {"first and third box, blackjack in the third", {10, 0, 10}, {Card(9), Card(K)}, {-15, 0}},
        {"first and third box, blackjack in the first", {10, 0, 10}, {Card(K), Card(9)}, {0, -15}},
        // Insurance $15: shares 2.50, 5 and 7.50.
        {"three boxes", {5, 10, 15}, {Card(K), Card(9), Card(K, 1)}, {0, -15, 0}},
    };
    for (int option : {OptInsurance, OptKeepLogs, OptMultiAction}) SetOption(option, true);
    WatchOffers();
    atOffer_ = [] { StatboxClick(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CollectTable();
        game.Bankroll = Currency(1000);
        const int spot = SeatUserSpots(1)[0];
        const int kinds[] = {MainBet, Box2MainBet, Box3MainBet};
        for (std::size_t b = 0; b < 3; ++b)
            if (c.boxes[b] > 0) Lay(spot, kinds[b], Currency(c.boxes[b]));
        std::int64_t moneyBefore = Halves(PlayerMoney());
        // T and 7 for the spot, the dealer's ace between them; the spot stands on 17.
        std::vector<int> shoe{Card(T), Card(A), Card(7, 1)};
        shoe.insert(shoe.end(), c.dealerCards.begin(), c.dealerCards.end());
        ScriptShoe(shoe);
        const int rowsBefore = game.PlayLogCurrentId;
        ProceedToDeal();
        ASSERT_EQ(game.MoneyTable[spot][Insurance].ToDouble(), (c.boxes[0] + c.boxes[1] + c.boxes[2]) / 2.0);
        Play("S");
        ASSERT_FALSE(game.RoundInProgress);

        const std::int64_t from = moneyBefore;
        QList<QVariantMap> rows;
        ASSERT_NO_FATAL_FAILURE(JudgeRound(rowsBefore, moneyBefore, rows));
        std::vector<double> changes;
        std::int64_t before = from;
        for (const QVariantMap& row : rows) {
            changes.push_back((playlog::OwnMoney(row) - before) / 2.0);
            before = playlog::OwnMoney(row);
        }
        EXPECT_EQ(changes, c.changes);
    }
}

}  // namespace
}  // namespace dmbj::test
