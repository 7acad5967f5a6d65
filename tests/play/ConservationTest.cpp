// Many seeded rounds under mixed rules: every hand is settled by the rules, and no money is made or lost.
#include <QTemporaryDir>
#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "Judge.h"
#include "e2e/PlayLogCheck.h"
#include "session/NewSession.h"
#include "RoundHarness.h"
#include "play/PlayActions.h"
#include "session/PlayLog.h"

namespace dmbj::test {
namespace {

class ConservationTest : public RoundTest {
protected:
    // A play log of its own, its rows written in one transaction (committed by the test).
    void OpenLogInTransaction() {
        ASSERT_TRUE(dir_.isValid());
        game.DataPath = dir_.path() + QLatin1Char('/');
        ASSERT_TRUE(OpenPlayLog());
        PlayLogDatabase().Exec(QStringLiteral("BEGIN"));
    }
    // What is wrong with the round just played, or an empty text: the user's net against the judgement of the
    // round's cards, then one play-log row for each of his hands (counted on in `hands`).
    static QString RoundFault(Currency net, Currency judged, int& hands) {
        if (net != judged) return QStringLiteral("net %1, judged %2").arg(net.ToDouble()).arg(judged.ToDouble());
        hands += 1 + game.SeatSplitCount[4];
        if (game.PlayLogCurrentId != hands)
            return QStringLiteral("%1 rows for %2 hands").arg(game.PlayLogCurrentId).arg(hands);
        return {};
    }
    // The user at seat 4, with computer players at seats 2 and 6 or alone.
    void SeatUser(bool withComputers) {
        game.HandOwner[12] = game.HandOwner[36] = SpotState::Empty;
        if (withComputers)
            SeatPlayers({{2, SpotState::Computer, Currency(5)}, {4, SpotState::Human, Currency(10)},
                         {6, SpotState::Computer, Currency(5)}});
        else
            SeatPlayers({{4, SpotState::Human, Currency(10)}});
    }
    QTemporaryDir dir_;
};

// An amount in the play log's half dollars.
std::int64_t Halves(Currency amount) { return std::llround(amount.ToDouble() * 2.0); }

// The round's hands, dealer cards and rules, for a failure message.
template <std::size_t N>
QString Describe(const int (&mix)[N]) {
    QString d;
    auto cards = [&](int first) {
        for (int i = 0; i < 10; ++i)
            if (game.RoundCards[first + i]) d += QString::number(GetCardValue(game.RoundCards[first + i])) + QLatin1Char(',');
    };
    for (int h = 24; h <= 28; ++h) {
        if (game.RoundCards[h * 10] == 0) continue;
        d += QStringLiteral(" hand %1 (%2 %3): ").arg(h).arg(QLatin1Char(game.HandLog[h].DoubleDown)).arg(QLatin1Char(game.HandLog[h].Result));
        cards(h * 10);
    }
    d += QStringLiteral(" dealer: ");
    cards(0);
    d += QStringLiteral(" rules:");
    for (int o : mix)
        if (GetOption(o)) d += QLatin1Char(' ') + QString::number(o);
    return d;
}

TEST_F(ConservationTest, TenThousandMixedRoundsKeepEveryDollar) {
    ASSERT_NO_FATAL_FAILURE(OpenLogInTransaction());

    const int mix[] = {OptDealerHitsSoft17, OptDoubleAfterSplit, OptLateSurrender, OptResplitToFourHands,
                       OptResplitToThreeHands, OptResplitAces, OptHitSplitAces, OptDoubleAnyTime,
                       OptDoubleOnThreeCards, OptDoubleOn10And11, OptDoubleAnySoft, OptDoubleAnyHard,
                       OptBlackjackPaysEven, OptBlackjackPays6To5, OptFiveCardCharlie, OptTied17Loses,
                       OptDealerPlaysObviousHands, OptKeepBustedSplitBet};
    std::mt19937 pick(20261214);
    SeedRandom(4242);
    game.SeatDoublesTenEleven[2] = true;
    game.SeatSplitsAcesEights[6] = true;
    game.Bankroll = Currency(1000000);  // more than the rounds can lose: every bet comes out of the rack
    SeatPlayers({{2, SpotState::Computer, Currency(5)}, {4, SpotState::Human, Currency(10)},
                 {6, SpotState::Computer, Currency(5)}});
    const Currency start = UserMoney();
    Currency judgedNet{};  // the sum of the judge's results, independent of the money the program moved
    int hands = 0;
    const int rounds = 10000;
    for (int round = 0; round < rounds; ++round) {
        for (int option : mix) SetOption(option, pick() % 3 == 0);
        SetOption(OptKeepLogs, true);
        CollectUserSpots();
        const Currency before = UserMoney();
        bool insured = false;
        onDealt_ = [&] {
            if (game.DealerUpCard != 1 || pick() % 2 == 0) return;
            game.InsuranceOffered = -1;
            StatboxClick();
            game.InsuranceOffered = 0;
            insured = game.MoneyTable[24][Insurance] > Currency{};
        };
        Deal();
        PlayAtRandom(pick);
        ASSERT_FALSE(game.RoundInProgress) << "round " << round << " did not end";
        const Currency judged = ExpectedNet(insured);
        judgedNet += judged;
        const QString fault = RoundFault(UserMoney() - before, judged, hands);
        if (!fault.isEmpty()) {
            ADD_FAILURE() << "round " << round << ": " << fault.toStdString() << ";" << Describe(mix).toStdString();
            break;
        }
    }
    PlayLogDatabase().Exec(QStringLiteral("COMMIT"));
    // Nothing between the rounds (the next betting phase, the shuffles) made or lost money either.
    EXPECT_EQ(UserMoney(), start + judgedNet);
    const auto rows = PlayLogDatabase().Select(QStringLiteral("SELECT COUNT(*) AS n FROM log"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front().value(QStringLiteral("n")).toInt(), hands);
    ClosePlayLog();
}

// The surrender rules against their neighbours: late and early surrender, surrender after a split, after a double
// and after insurance, beside splits to four hands, doubles after splits and insurance. A surrender gives up the hand
// that made it and nothing else: every other hand of the seat is given its turn, settled against a dealer who drew
// while it was live, and has its own row; no money is made or lost. Half the rounds seat the user alone, where no
// computer player's hand keeps the dealer drawing.
TEST_F(ConservationTest, SurrendersBesideSplitsDoublesAndInsuranceKeepEveryDollar) {
    ASSERT_NO_FATAL_FAILURE(OpenLogInTransaction());

    const int mix[] = {OptLateSurrender, OptEarlySurrender, OptEarlySurrenderAgainstTen, OptSurrenderAfterSplit,
                       OptSurrenderAfterDouble, OptSurrenderAfterInsurance, OptDealerHitsSoft17, OptResplitAces};
    const int always[] = {OptDoubleAfterSplit, OptResplitToFourHands, OptDoubleOn10And11, OptDoubleOn9, OptDoubleOn8,
                          OptDoubleAnyHard, OptDoubleAnySoft, OptKeepLogs};
    std::mt19937 pick(20261216);
    SeedRandom(5151);
    game.SeatSplitsAcesEights[6] = true;
    game.Bankroll = Currency(1000000);  // more than the rounds can lose: every bet comes out of the rack
    for (int option : always) SetOption(option, true);
    int hands = 0, splitSurrenders = 0;
    const int rounds = 20000;
    for (int round = 0; round < rounds; ++round) {
        for (int option : mix) SetOption(option, pick() % 2 == 0);
        SeatUser(round % 2 == 0);
        CollectUserSpots();
        const Currency before = UserMoney();
        bool insured = false;
        std::set<int> turned, surrenderedAtOffer;
        onDealt_ = [&] {
            if (game.DealerUpCard != 1) return;
            game.InsuranceOffered = -1;
            if (pick() % 3 == 0) {
                StatboxClick();
                insured = game.MoneyTable[24][Insurance] > Currency{};
            }
            if (GetOption(OptEarlySurrender) && pick() % 4 == 0) CmdSurrenderClick();
            if (game.HandSurrendered[24]) surrenderedAtOffer.insert(24);
            game.InsuranceOffered = 0;
        };
        Deal();
        PlayAtRandom(pick, &turned);
        ASSERT_FALSE(game.RoundInProgress) << "round " << round << " did not end";
        QString fault = RoundFault(UserMoney() - before, ExpectedNet(insured), hands);
        if (fault.isEmpty()) fault = PlayedOut(turned, surrenderedAtOffer);
        if (!fault.isEmpty()) {
            ADD_FAILURE() << "round " << round << ": " << fault.toStdString() << ";" << Describe(mix).toStdString();
            break;
        }
        for (int h = 25; h <= 28; ++h)
            if (game.HandLog[h].Result == 'S' && game.RoundCards[h * 10] != 0) ++splitSurrenders;
        if (game.SeatSplitCount[4] > 0 && game.HandLog[24].Result == 'S') ++splitSurrenders;
    }
    PlayLogDatabase().Exec(QStringLiteral("COMMIT"));
    EXPECT_GT(splitSurrenders, 100);  // the rounds reached what they are about
    ClosePlayLog();
}

// Multi-Action rounds: three boxes (or two, or one) with bets of their own against a dealer hand each, beside splits
// of every box's hands to four, doubles after splits, surrenders of split and doubled hands (late, early, after
// insurance) and insurance. Every hand is settled once in every box with a bet and has its row there, the rows' money
// follows from their results, no surrender is left waiting, and the money after the round's last row is the
// player's.
TEST_F(ConservationTest, MultiActionBoxesSettleEveryHandOnceInEachBox) {
    ASSERT_NO_FATAL_FAILURE(OpenLogInTransaction());

    const int mix[] = {OptLateSurrender, OptEarlySurrender, OptSurrenderAfterSplit, OptSurrenderAfterDouble,
                       OptSurrenderAfterInsurance, OptDealerHitsSoft17, OptResplitAces, OptLateBlackjackTakesDoubles,
                       OptSplitTenAceIsBlackjack, OptMultiActionTwoBets, OptHitSplitAces};
    const int always[] = {OptMultiAction, OptDoubleAfterSplit, OptResplitToFourHands, OptDoubleOn10And11,
                          OptDoubleOn9, OptDoubleAnyHard, OptDoubleAnySoft, OptKeepLogs};
    std::mt19937 pick(20261217);
    SeedRandom(6262);
    game.SeatSplitsAcesEights[6] = true;
    game.Bankroll = Currency(1000000);  // more than the rounds can lose: every bet comes out of the rack
    for (int option : always) SetOption(option, true);
    SeatUser(false);
    StartNetMoneyFromTable();
    const std::int64_t start = Halves(UserMoney());
    int splitRounds = 0, boxBlackjacksBesideSplits = 0;
    const int rounds = 12000;
    for (int round = 0; round < rounds; ++round) {
        for (int option : mix) SetOption(option, pick() % 2 == 0);
        SeatUser(round % 2 == 0);
        CollectUserSpots();
        // The first box's bet comes with the seat; the other two lie beside it, now and then empty, and in every other
        // round with a half dollar now and then (as a surrendered box's half rides), whose insurance shares leave a
        // half dollar of the stake to the round's end.
        const int twoBoxes = GetOption(OptMultiActionTwoBets) ? 1 : 0;
        const bool halfDollars = round % 4 >= 2;
        for (int kind : {Box2MainBet, Box3MainBet}) {
            Currency bet = pick() % 4 == 0 || (kind == Box3MainBet && twoBoxes) ? Currency{} : Currency(5 + static_cast<int>(pick() % 16));
            if (halfDollars && bet > Currency{} && pick() % 2 == 0) bet += Currency::FromDouble(0.5);
            game.MoneyTable[24][kind] = bet;
            game.Bankroll -= bet;
        }
        // Alone at the table, the user is dealt a pair (the shoe goes on at random after it).
        if (round % 2 == 1) {
            const int rank = 1 + static_cast<int>(pick() % 13), up = 1 + static_cast<int>(pick() % 13);
            ScriptShoe({Card(rank), Card(up, 1), Card(rank, 2)});
        }
        std::set<int> turned, surrenderedAtOffer;
        onDealt_ = [&] {
            // The round's rows tell it by the shoe's depth and the round's number, which the deal phase sets.
            for (int h = 6; h <= 47; ++h) {
                game.HandLog[h].Depth = static_cast<std::int16_t>(round % 30000);
                game.HandLog[h].HandNumber = static_cast<unsigned char>(round % 200);
            }
            if (game.DealerUpCard != 1) return;
            game.InsuranceOffered = -1;
            if (pick() % 3 == 0) StatboxClick();
            if (GetOption(OptEarlySurrender) && pick() % 4 == 0) CmdSurrenderClick();
            if (game.HandSurrendered[24]) surrenderedAtOffer.insert(24);
            game.InsuranceOffered = 0;
        };
        const int rowsBefore = game.PlayLogCurrentId;
        Deal();
        PlayAtRandom(pick, &turned);
        ASSERT_FALSE(game.RoundInProgress) << "round " << round << " did not end";
        const bool boxBlackjack = game.DealerBlackjackShown;  // the last box's dealer hand
        QString fault;
        QList<playlog::RoundRow> rows;
        for (const auto& row : PlayLogDatabase().Select(
                 QStringLiteral("SELECT hands, logbet FROM log WHERE idnl > %1 ORDER BY idnl")
                     .arg(rowsBefore))) {
            playlog::RoundRow r;
            r.hands = row.value("hands").toString();
            r.bet = row.value("logbet").toLongLong();
            rows << r;
        }
        if (!playlog::IsWholeMultiActionRound(rows, false)) fault = QStringLiteral("%1 rows that are no whole round").arg(rows.size());
        for (int h = 24; h <= 28 && fault.isEmpty(); ++h)
            for (int box = 1; box <= 3; ++box) {
                const int bet = box == 1 ? MainBet : box == 2 ? Box2MainBet : Box3MainBet;
                if (game.BoxSurrenderPending[h][box] && game.MoneyTable[h][bet] > Currency{})
                    fault = QStringLiteral("hand %1's surrender waits in box %2").arg(h).arg(box);
            }
        if (fault.isEmpty() && game.MoneyTable[24][Box3MainBet] > Currency{} && !twoBoxes)
            fault = PlayedOut(turned, surrenderedAtOffer);
        if (!fault.isEmpty()) {
            ADD_FAILURE() << "round " << round << ": " << fault.toStdString() << ";" << Describe(mix).toStdString();
            break;
        }
        if (game.SeatSplitCount[4] > 0) {
            ++splitRounds;
            if (boxBlackjack) ++boxBlackjacksBesideSplits;
        }
    }
    PlayLogDatabase().Exec(QStringLiteral("COMMIT"));
    // Every row's money follows from its result, and the last row holds the player's money.
    const QList<QVariantMap> all = PlayLogDatabase().Select(QStringLiteral("SELECT * FROM log ORDER BY idnl"));
    ASSERT_FALSE(all.isEmpty());
    const playlog::CheckResult checked = playlog::CheckRows(all, start, true);
    EXPECT_TRUE(checked.failures.isEmpty()) << checked.failures.mid(0, 5).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(playlog::OwnMoney(all.back()), Halves(UserMoney()));
    EXPECT_GT(splitRounds, 500);  // the rounds reached what they are about
    EXPECT_GT(boxBlackjacksBesideSplits, 20) << splitRounds;
    ClosePlayLog();
}

}  // namespace
}  // namespace dmbj::test
