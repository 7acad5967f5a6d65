// Surrenders beside other hands of the same seat (split hands) and early surrenders at the insurance offer, played
// by keys on the real table window of a new player's real start: the money the rack and the spots hold after the
// round, the play-log rows each hand leaves, and the inspector's check over the data folder.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "InspectRun.h"
#include "MouseTableFixture.h"
#include "builder/FeltMarkings.h"
#include "platform/Database.h"
#include "platform/Gdi.h"
#include "session/PlayLog.h"
#include "session/StartUpValues.h"
#include "support/ProgramRun.h"

namespace dmbj::test {
namespace surrender_log {
namespace {

constexpr int ClassicSixSeats = 0;  // the setup window's six seats with the dealer at the top
constexpr int LifelikeSixSeats = 9;
constexpr int MultiActionTable = 6;
constexpr int HeadsUpTable = 8;
constexpr int PeekingHouse = 1;     // a six-deck house whose dealer looks under an ace or a ten; no surrender
constexpr int Ace = 1, Two = 2, Three = 3, Four = 4, Five = 5, Six = 6, Seven = 7, Eight = 8, Nine = 9, Ten = 10,
              Jack = 11, King = 13;

// The player's hand rows in their order: result, insurance and double letters, bet and money (both doubled).
QString HandRows(const QString& data) {
    return LoggedHandRows(data, {"logstat", "logins", "logdd", "logbet", "currentmoney"});
}

// The rack and what lies on the user's spot and its split hands (tips left out).
Currency MoneyOfRackAndSeat(int spot) {
    Currency money = game.Bankroll;
    for (int h = spot; h < spot + 6; ++h)
        for (int k = 0; k < BetKindCount; ++k)
            if (k != Tip && k != TipWinnings) money += game.MoneyTable[h][k];
    return money;
}

struct Case {
    const char* play;
    int mode;
    std::vector<int> rules;  // surrender rules switched on for the case (a stored player record can hold any of them)
    int first, second, up, hole;
    std::vector<int> after;  // the cards after the second pass: the player's draws, then the dealer's
    const char* atOffer;     // keys typed while the insurance offer waits
    const char* keys;        // keys typed at the player's decisions, in order
    const char* rows;
    int money;          // the player's money after the round, doubled
    bool peeks = true;        // the dealer looks under an ace or a ten for a blackjack
    int surrenderWrong = -1;  // 0 or 1: the surrender judged on Ann's hand, counted as right or wrong
    int othersSecond = Seven;  // the other seats' second card (after a ten)
    const char* afterOffer = "";  // keys typed once the offer has closed, before the hand's turn
    bool noHoleCard = false;      // the dealer takes his second card after the play
    int boxes = 0;                // Multi-Action: $5 carried into this many of the spot's boxes (0: the B key's bet)
};

// The marker buttons the table shows whole: places where the screen holds the marker's face inside its mask.
int MarkerButtonsShown() {
    const QImage& screen = TableWindow().Peek()->frmtableX->Screen().Image();
    const QImage* art = DcImage(game.ChipImageDC);
    if (art == nullptr) return 0;
    const int cw = game.ChipWidth, ch = game.ChipHeight;
    const int maskLeft = game.ChipArtLeft + 7 * (cw + 1), faceLeft = game.ChipArtLeft + 9 * (cw + 1);
    std::vector<std::pair<QPoint, QRgb>> inside;
    for (int dy = 0; dy < ch; ++dy)
        for (int dx = 0; dx < cw; ++dx)
            if ((art->pixel(maskLeft + dx, game.ChipFaceTop + dy) & 0xFFFFFF) == 0)
                inside.push_back({QPoint(dx, dy), art->pixel(faceLeft + dx, game.ChipFaceTop + dy) & 0xFFFFFF});
    if (inside.empty()) return 0;
    int shown = 0;
    for (int y = 0; y + ch <= screen.height(); ++y)
        for (int x = 0; x + cw <= screen.width(); ++x) {
            bool whole = true;
            for (const auto& [at, rgb] : inside)
                if ((screen.pixel(x + at.x(), y + at.y()) & 0xFFFFFF) != rgb) {
                    whole = false;
                    break;
                }
            shown += whole;
        }
    return shown;
}

class SurrenderLog : public NewPlayerTest {
protected:
    void TableKey(char k) {
        TableForm& window = *TableWindow().Peek();
        TypeKey(window.focusWidget() ? *window.focusWidget() : window, k);
    }

    static int BoxBet(int box) { return box == 1 ? MainBet : box == 2 ? Box2MainBet : Box3MainBet; }

    // A $5 chip carried from the rack into Multi-Action box `box` (1 to 3) of the spot.
    static void BetInBox(int spot, int box) {
        const auto columns = build::MultiActionBoxColumns();
        const auto column = std::find_if(columns.begin(), columns.end(),
                                         [&](const build::BetBoxColumn& b) { return b.seat == spot / 6; });
        ASSERT_NE(column, columns.end());
        MouseTableTest::CarryChips(2, 1, QPointF(column->x, column->y[static_cast<std::size_t>(box - 1)]));
    }

    // Ann bets $5 with the B key (or carries $5 into the case's Multi-Action boxes) at a new start with the case's
    // rules, deals with G (typing the offer's keys while the insurance offer waits), types the case's keys at her
    // decisions and ends the program; the money, the rows, the markers shown and the inspector's check are the case's.
    void PlayCase(const Case& c) {
        EndProgram();
        const QString data = NewDataFolder(dir_);
        ASSERT_FALSE(data.isEmpty());
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data, 800, 600, c.mode, PeekingHouse));
        ASSERT_TRUE(GetOption(OptKeepLogs));
        for (int rule : {OptLateSurrender, OptEarlySurrender, OptEarlySurrenderAgainstTen, OptSurrenderAfterSplit,
                         OptSurrenderAfterDouble, OptSurrenderAfterInsurance, OptSurrenderAfterHits})
            SetOption(rule, std::find(c.rules.begin(), c.rules.end(), rule) != c.rules.end());
        SetOption(OptDealerPeeksOnAce, c.peeks);
        SetOption(OptDealerPeeksOnTen, c.peeks);
        SetOption(OptNoHoleCard, c.noHoleCard);
        FillDefaultKeyMap(game.CurrentPlayer);
        game.CurrentPlayer.BurnCards = 0;
        const int spot = game.UserSpot1;
        ASSERT_EQ(GetOption(OptMultiAction), c.mode == MultiActionTable);
        if (c.boxes == 0) {
            TableKey('b');
        } else {
            // A bet in the first box alone is the house's rule where a player may bet one box.
            SetOption(OptMultiActionOneBet, c.boxes == 1);
            SetOption(OptMultiActionThreeBets, c.boxes > 1);
            for (int box = 1; box <= c.boxes; ++box) ASSERT_NO_FATAL_FAILURE(BetInBox(spot, box));
            for (int box = 1; box <= 3; ++box)
                ASSERT_EQ(game.MoneyTable[spot][BoxBet(box)], Currency(box <= c.boxes ? 5 : 0)) << "box " << box;
        }
        ASSERT_EQ(game.MoneyTable[spot][MainBet], Currency(5));
        // Every other seat with a bet gets a ten and the case's second card (a seven: 17, it stands).
        std::vector<int> shoe;
        for (int round : {1, 2}) {
            for (int h = 6; h <= 42; h += 6) {
                if (game.HandOwner[h] == SpotState::Empty || game.MoneyTable[h][MainBet] == Currency{}) continue;
                shoe.push_back(h == spot ? (round == 1 ? c.first : c.second) : (round == 1 ? Ten : c.othersSecond));
            }
            if (round == 1 || c.hole != 0) shoe.push_back(round == 1 ? c.up : c.hole);  // Multi-Action: no hole card
        }
        shoe.insert(shoe.end(), c.after.begin(), c.after.end());
        shoe.insert(shoe.end(), 10, Ten);
        MouseTableTest::ScriptShoe(shoe);
        std::string offerKeys = c.atOffer, laterKeys = c.afterOffer;
        bool offered = false, typedLater = false;
        std::function<void()> watch = [&] {
            if (game.InsuranceOffered != 0 && !offered) {
                offered = true;
                for (char k : offerKeys) TableKey(k);
                if (!laterKeys.empty()) clock_->After(0.001, watch);
                return;
            }
            if (offered && game.InsuranceOffered == 0 && !typedLater && game.RoundInProgress &&
                !MouseTableTest::Waiting()) {
                // Between the offer and the hand's turn (the dealer looks under his ace) no play is offered.
                typedLater = true;
                EXPECT_FALSE(IsPlayButtonEnabled(PlayButton::Surrender));
                for (char k : laterKeys) TableKey(k);
                EXPECT_FALSE(game.HandSurrendered[spot]);
                return;
            }
            if ((!offered || !laterKeys.empty()) && !typedLater && game.RoundInProgress) clock_->After(0.001, watch);
        };
        if (!offerKeys.empty()) clock_->After(0.001, watch);
        TableKey('g');
        if (!offerKeys.empty()) {
            ASSERT_TRUE(offered);
        }
        if (!laterKeys.empty()) {
            ASSERT_TRUE(typedLater);
        }
        for (const char* k = c.keys; *k; ++k) {
            ASSERT_TRUE(MouseTableTest::Waiting()) << "key " << *k;
            TableKey(*k);
        }
        ASSERT_FALSE(game.RoundInProgress);
        if (c.surrenderWrong >= 0) {
            const auto kind = static_cast<int>(DecisionKind::Surrender);
            EXPECT_EQ(game.CurrentPlayer.DecisionCount(kind, 0), 1);
            EXPECT_EQ(game.CurrentPlayer.DecisionCount(kind, 1), c.surrenderWrong);
        }
        EXPECT_EQ(MoneyOfRackAndSeat(spot).ToDouble(), c.money / 2.0);
        // Between rounds the strip offers no play: its Surrender tool is blank, and a click on it judges nothing.
        Tool& surrender = TableWindow().Peek()->BBar->Bands(QStringLiteral("Controls")).Tools(QStringLiteral("cmdsurrender"));
        EXPECT_FALSE(surrender.Enabled());
        EXPECT_EQ(surrender.Caption().trimmed().toStdString(), "");
        std::int64_t decisions = 0;
        for (int kind = 0; kind < 16; ++kind) decisions += game.CurrentPlayer.DecisionCount(kind, 0);
        game.ErrorPanel.Visible = false;
        surrender.Action()->trigger();
        std::int64_t after = 0;
        for (int kind = 0; kind < 16; ++kind) after += game.CurrentPlayer.DecisionCount(kind, 0);
        EXPECT_EQ(after, decisions);
        EXPECT_FALSE(game.ErrorPanel.Visible);
        // Every surrender is settled: no box with chips on it still carries the marker of one that waits.
        for (int h = spot; h < spot + 6; ++h)
            for (int box = 1; box <= 3; ++box)
                EXPECT_FALSE(game.BoxSurrenderPending[h][box] && game.MoneyTable[h][BoxBet(box)] > Currency{})
                    << "hand " << h << " box " << box;
        EXPECT_EQ(MarkerButtonsShown(), 0) << "after the round";
        if (nextRound_) {
            // One more round, played out by standing, so that the case's round is not the last the log holds (the
            // check takes the last round as one the program's end may have cut short). The chips of its bet lie on
            // the spot, in every box of a Multi-Action spot (a chip more where a surrender left half the minimum),
            // before the deal with no marker on them.
            if (game.MoneyTable[spot][MainBet] == Currency{}) TableKey('b');
            for (int box = 1; box <= 3 && c.mode == MultiActionTable; ++box) {
                if (game.MoneyTable[spot][BoxBet(box)] < Currency(5)) {
                    ASSERT_NO_FATAL_FAILURE(BetInBox(spot, box));
                }
            }
            EXPECT_EQ(MarkerButtonsShown(), 0) << "on the next bet";
            TableKey('g');
            for (int guard = 0; MouseTableTest::Waiting() && guard < 10; ++guard) TableKey('s');
            ASSERT_FALSE(game.RoundInProgress);
        }
        EndProgram();
        if (nextRound_) {
            EXPECT_TRUE(HandRows(data).startsWith(QString::fromLatin1(c.rows) + QStringLiteral(", ")))
                << HandRows(data).toStdString();
        } else {
            EXPECT_EQ(HandRows(data).toStdString(), c.rows);
        }
        const Inspection inspected = Inspect(data, QStringLiteral("Ann"));
        EXPECT_EQ(inspected.status, 0) << inspected.text.toStdString();
        EXPECT_FALSE(inspected.text.contains(QStringLiteral("FAIL"))) << inspected.text.toStdString();
    }

    bool nextRound_ = false;  // a round follows the case's
};

// Ann splits her 8-8 against the dealer's 6 (a ten under it, so the dealer draws to 16 and busts on a ten) and
// surrenders one of the two hands, after a double where the house lets a doubled hand surrender, or at once where
// split hands may surrender. The surrender gives up half of that hand's bet (and double) and nothing else: the
// other hand is played, stood, doubled or busted, and settled against the dealer, who draws while it is live; each
// hand has its own row.
TEST_F(SurrenderLog, ASplitHandThatSurrendersGivesUpItselfAndTheOtherHandPlaysOn) {
    const std::vector<int> afterDouble{OptLateSurrender, OptSurrenderAfterDouble};
    const std::vector<int> afterSplit{OptLateSurrender, OptSurrenderAfterSplit};
    const Case cases[] = {
        {"8-7 stood, 8-3 doubled to 16 and surrendered", ClassicSixSeats, afterDouble, Eight, Eight, Six, Ten,
         {Seven, Three, Five, Ten}, "", "psdr", "S N H 10 1990, W N N 10 2000", 2000},
        {"8-3 doubled to 16 and surrendered, 8-7 stood", ClassicSixSeats, afterDouble, Eight, Eight, Six, Ten,
         {Three, Five, Seven, Ten}, "", "pdrs", "S N H 10 1990, W N N 10 2000", 2000},
        {"8-2 doubled to 19 and stood, 8-3 doubled to 16 and surrendered", ClassicSixSeats, afterDouble, Eight, Eight,
         Six, Ten, {Two, Nine, Three, Five, Ten}, "", "pdsdr", "S N H 10 1990, W N H 10 2010", 2010},
        {"8-7 hit to 25, 8-3 doubled to 16 and surrendered", ClassicSixSeats, afterDouble, Eight, Eight, Six, Ten,
         {Seven, Ten, Three, Five}, "", "phdr", "L N N 10 1990, S N H 10 1980", 1980},
        {"8-7 stood, 8-5 surrendered", ClassicSixSeats, afterSplit, Eight, Eight, Six, Ten, {Seven, Five, Ten}, "",
         "psr", "S N N 10 1995, W N N 10 2005", 2005},
        {"8-5 surrendered, 8-3 doubled to 21", ClassicSixSeats, afterSplit, Eight, Eight, Six, Ten,
         {Five, Three, Ten, Ten}, "", "prd", "S N N 10 1995, W N H 10 2015", 2015},
        // Each of the three dealer hands draws to 16 and busts on a ten; each box is settled against its own.
        {"Multi-Action: 8-5 surrendered, 8-7 stood", MultiActionTable, afterSplit, Eight, Eight, Six, 0,
         {Five, Seven, Ten, Ten, Ten, Ten, Ten, Ten}, "", "prs",
         "W N N 10 2010, S N N 10 2005, W N N 10 2015, S N N 10 2010, W N N 10 2020, S N N 10 2015", 2015},
        {"Heads-Up: 8-3 doubled to 16 and surrendered, 8-7 stood", HeadsUpTable, afterDouble, Eight, Eight, Six, Ten,
         {Three, Five, Seven, Ten}, "", "pdrs", "S N H 10 1990, W N N 10 2000", 2000},
        {"Lifelike: 8-5 surrendered, 8-7 stood", LifelikeSixSeats, afterSplit, Eight, Eight, Six, Ten,
         {Five, Seven, Ten}, "", "prs", "S N N 10 1995, W N N 10 2005", 2005},
        // The dealer has not looked under his ten: the surrender waits for his hand, the other hand is settled
        // against his 17.
        {"no peek: 8-5 surrendered, 8-10 stood against 17", ClassicSixSeats, afterSplit, Eight, Eight, Ten, Seven,
         {Five, Ten}, "", "prs", "W N N 10 2010, S N N 10 2005", 2005, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.play);
        ASSERT_NO_FATAL_FAILURE(PlayCase(c));
    }
}

// Ann splits on the Multi-Action table, where each box meets a dealer hand of its own dealt after the play: a box's
// blackjack takes the box's bet at her spot and leaves her split hand its bet (a push), a split hand that surrendered
// too; every hand of hers is settled in every box and has its row there, so six rows for two hands in three boxes. A
// split ace and ten is a 21, no natural: the dealer plays his hands against it, also when the seat's other hand
// surrendered, on the Multi-Action and the classic table.
TEST_F(SurrenderLog, EveryHandOfASplitIsSettledInEveryBoxAndTheDealerPlaysToASplit21) {
    const std::vector<int> rules{OptLateSurrender, OptSurrenderAfterSplit, OptSurrenderAfterDouble};
    const Case cases[] = {
        // Dealer hands T-A (blackjack), T-8 and T-Q.
        {"Q-K stood, J-Q surrendered, against T-A, T-8, T-10", MultiActionTable, rules, 12, 11, Ten, 0,
         {King, Jack, Ace, Eight, 12}, "", "psr",
         "P N N 10 2000, L N N 10 1990, S N N 10 1985, W N N 10 1995, S N N 10 1990, P N N 10 1990", 1990},
        // Dealer hands A-K (blackjack), A-7 and A-9; the insurance passed. The surrender at her spot stands against
        // the blackjack under late surrender and loses the box's bet there.
        {"Q-K surrendered, Q-5 stood, against A-K, A-7, A-9", MultiActionTable, rules, 12, 12, Ace, 0,
         {King, Five, King, Seven, Nine}, "n", "prs",
         "P N N 10 2000, L N N 10 1990, L N N 10 1980, S N N 10 1975, L N N 10 1965, S N N 10 1960", 1960},
        // Dealer hands A-K, A-7 and A-9. The double at her spot comes back against the blackjack, which takes the bet
        // alone.
        {"5-6 doubled to 17, 5-T surrendered, against A-K, A-7, A-9", MultiActionTable, rules, Five, Five, Ace, 0,
         {Six, Six, Ten, King, Seven, Nine}, "n", "pdsr",
         "P N N 10 2000, L N N 10 1990, S N N 10 1985, L N H 10 1965, S N N 10 1960, L N H 10 1940", 1940},
        {"8-10 and 8-9 stood, against T-A, T-7, T-8", MultiActionTable, {}, Eight, Eight, Ten, 0,
         {Ten, Nine, Ace, Seven, Eight}, "", "pss",
         "P N N 10 2000, L N N 10 1990, P N N 10 1990, W N N 10 2000, L N N 10 1990, P N N 10 1990", 1990},
        // The split hand's 21 alone keeps the dealer playing (the other seats hold naturals, paid at once): 9-8,
        // 9-9 and 9-2-T.
        {"K-A stood, K-4 surrendered, against 9", MultiActionTable, rules, King, King, Nine, 0,
         {Ace, Four, Eight, Nine, Two, Ten}, "", "psr",
         "S N N 10 1995, W N N 10 2005, S N N 10 2000, W N N 10 2010, S N N 10 2005, P N N 10 2005", 2005, true, -1,
         Ace},
        {"classic: K-A stood, K-4 surrendered, against 9-2 and a ten", ClassicSixSeats, rules, King, King, Nine, Two,
         {Ace, Four, Ten}, "", "psr", "S N N 10 1995, P N N 10 1995", 1995, true, -1, Ace},
    };
    nextRound_ = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.play);
        ASSERT_NO_FATAL_FAILURE(PlayCase(c));
    }
}

// Ann's 7-K against the dealer's ace: where the house surrenders early, the Surrender tool is offered with the
// insurance, and the R key gives up the hand for half its bet, whatever the dealer holds under the ace; against a
// ten under the early surrender against a ten, the surrender at her decision does the same, also where late
// surrender makes it wait for the dealer's hand; under late surrender alone a blackjack takes the whole bet. Her row tells the
// surrender and the money it left, and the surrender is judged on her hand.
TEST_F(SurrenderLog, AnEarlySurrenderGivesBackHalfTheBetWhateverTheDealerHolds) {
    const Case cases[] = {
        {"early, no blackjack", ClassicSixSeats, {OptEarlySurrender}, Seven, King, Ace, Six, {}, "r", "",
         "S N N 10 1995", 1995, true, 0},
        {"early, blackjack", ClassicSixSeats, {OptEarlySurrender}, Seven, King, Ace, King, {}, "r", "",
         "S N N 10 1995", 1995, true, 0},
        {"early and late, no blackjack", LifelikeSixSeats, {OptEarlySurrender, OptLateSurrender, OptSurrenderAfterDouble},
         Seven, King, Ace, Six, {}, "r", "", "S N N 10 1995", 1995, true, 0},
        // Surrendering 20 is a wrong play, and counted as one.
        {"early and late, blackjack", LifelikeSixSeats, {OptEarlySurrender, OptLateSurrender, OptSurrenderAfterDouble},
         King, Jack, Ace, King, {}, "r", "", "S N N 10 1995", 1995, true, 1},
        {"early and late, no peek, blackjack", ClassicSixSeats, {OptEarlySurrender, OptLateSurrender}, Seven, King, Ace,
         King, {}, "r", "", "S N N 10 1995", 1995, false, 0},
        {"early against a ten, no blackjack", ClassicSixSeats, {OptEarlySurrenderAgainstTen}, Seven, Nine, Ten, Seven,
         {}, "", "r", "S N N 10 1995", 1995, false, 0},
        {"early against a ten, blackjack", ClassicSixSeats, {OptEarlySurrenderAgainstTen}, Seven, Nine, Ten, Ace, {}, "",
         "r", "S N N 10 1995", 1995, false, 0},
        // Late surrender among the rules as well: the surrender waits for the dealer's hand, and stands for its half
        // against the blackjack.
        {"early against a ten and late, blackjack", ClassicSixSeats, {OptEarlySurrenderAgainstTen, OptLateSurrender},
         Seven, Nine, Ten, Ace, {}, "", "r", "S N N 10 1995", 1995, false, 0},
        // Under late surrender alone the blackjack takes the whole bet.
        {"late, a ten up, blackjack", ClassicSixSeats, {OptLateSurrender}, Seven, Nine, Ten, Ace, {}, "", "r",
         "L N N 10 1990", 1990, false, 0},
        {"early against a ten and late, no blackjack", ClassicSixSeats, {OptEarlySurrenderAgainstTen, OptLateSurrender},
         Seven, Nine, Ten, Seven, {}, "", "r", "S N N 10 1995", 1995, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.play);
        ASSERT_NO_FATAL_FAILURE(PlayCase(c));
    }
}

// Early surrender and insurance offered together (7-K against the ace; the insurance stake is half of the $5 bet):
// a hand surrendered with R takes no insurance after it, whatever the player presses; an insured hand surrenders at
// the offer only where the house lets insured hands surrender, and then its insurance is settled with the
// surrender's half, against a blackjack and without one. Each round leaves one row with the money it moved.
TEST_F(SurrenderLog, ASurrenderAndTheInsuranceAtOneOfferSettleEveryDollarOnce) {
    const std::vector<int> early{OptEarlySurrender};
    const std::vector<int> earlyAfterInsurance{OptEarlySurrender, OptSurrenderAfterInsurance};
    const Case cases[] = {
        {"R then Y, no blackjack", ClassicSixSeats, early, Seven, King, Ace, Six, {}, "ry", "", "S N N 10 1995", 1995},
        {"R then Y, blackjack", ClassicSixSeats, early, Seven, King, Ace, King, {}, "ry", "", "S N N 10 1995", 1995},
        {"R then Y after insurance, blackjack", ClassicSixSeats, earlyAfterInsurance, Seven, King, Ace, King, {}, "ry",
         "", "S N N 10 1995", 1995},
        // R is refused: the hand stands on 17 against the dealer's 18.
        {"Y then R, no blackjack", ClassicSixSeats, early, Seven, King, Ace, Seven, {}, "yr", "s", "L L N 10 1985", 1985},
        {"Y then R, blackjack", ClassicSixSeats, early, Seven, King, Ace, King, {}, "yr", "", "L W N 10 2000", 2000},
        {"Y then R after insurance, no blackjack", ClassicSixSeats, earlyAfterInsurance, Seven, King, Ace, Seven, {},
         "yr", "", "S L N 10 1990", 1990},
        {"Y then R after insurance, blackjack", ClassicSixSeats, earlyAfterInsurance, Seven, King, Ace, King, {}, "yr",
         "", "S W N 10 2005", 2005},
        // R once the offer has closed, while the dealer looks under his ace, does nothing: the strip offers no
        // Surrender then. At the hand's turn R surrenders it (the house lets insured hands surrender).
        {"Y, R while the dealer looks, R at the turn", ClassicSixSeats, earlyAfterInsurance, Seven, King, Ace, Six, {},
         "y", "r", "S L N 10 1990", 1990, true, -1, Seven, "r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.play);
        ASSERT_NO_FATAL_FAILURE(PlayCase(c));
    }
}

// Ann's insured 8-8 against the dealer's ace, split twice, where the house lets a split hand, or a hand after a hit,
// surrender (and an insured hand too), though not against a blackjack: her first hand surrenders, and the dealer's
// blackjack shows only after the play (no hole card on the classic table; on the Multi-Action table in the dealer hand
// of one box). There the surrender does not stand: the hand loses to the blackjack (its insurance wins), the split
// hands keep their bets. No marker stays on any chips once the round is settled, in the boxes she bet or in those she
// bets next.
TEST_F(SurrenderLog, NoMarkerStaysOnTheChipsOnceASurrenderIsSettledAsItLies) {
    const std::vector<int> afterSplit{OptSurrenderAfterSplit, OptSurrenderAfterInsurance};
    const std::vector<int> afterHits{OptSurrenderAfterHits, OptSurrenderAfterInsurance};
    // The split: 8-5 surrendered, 8-10 and 8-9 stood; then one dealer card for each dealer hand.
    const std::vector<int> blackjackFirst{Eight, Five, Ten, Nine, King, Seven, Nine};
    const Case cases[] = {
        {"classic, surrendered after the split", ClassicSixSeats, afterSplit, Eight, Eight, Ace, 0,
         {Eight, Five, Ten, Nine, King}, "y", "pprss", "P N N 10 2000, P N N 10 2000, L W N 10 2000", 2000, true, -1,
         Seven, "", true},
        {"classic, 8-2-3 surrendered after a hit", ClassicSixSeats, afterHits, Eight, Eight, Ace, 0,
         {Eight, Two, Three, Ten, Nine, King}, "y", "pphrss", "P N N 10 2000, P N N 10 2000, L W N 10 2000", 2000, true,
         -1, Seven, "", true},
        // Dealer hands A-K, A-7 (18) and A-9 (20).
        {"Multi-Action, three boxes", MultiActionTable, afterSplit, Eight, Eight, Ace, 0, blackjackFirst, "y", "pprss",
         "P N N 10 2000, P N N 10 2000, L W N 10 2000, L N N 10 1990, P N N 10 1990, S L N 10 1980, L N N 10 1970, "
         "L N N 10 1960, S L N 10 1950",
         1950, true, -1, Seven, "", false, 3},
        {"Multi-Action, two boxes", MultiActionTable, afterSplit, Eight, Eight, Ace, 0, blackjackFirst, "y", "pprss",
         "P N N 10 2000, P N N 10 2000, L W N 10 2000, L N N 10 1990, P N N 10 1990, S L N 10 1980", 1980, true, -1,
         Seven, "", false, 2},
        {"Multi-Action, one box", MultiActionTable, afterSplit, Eight, Eight, Ace, 0, blackjackFirst, "y", "pprss",
         "P N N 10 2000, P N N 10 2000, L W N 10 2000", 2000, true, -1, Seven, "", false, 1},
        // Dealer hands A-7, A-K and A-9.
        {"Multi-Action, the blackjack in the second box", MultiActionTable, afterSplit, Eight, Eight, Ace, 0,
         {Eight, Five, Ten, Nine, Seven, King, Nine}, "y", "pprss",
         "L N N 10 1990, P N N 10 1990, S L N 10 1980, P N N 10 1980, P N N 10 1980, L W N 10 1980, L N N 10 1970, "
         "L N N 10 1960, S L N 10 1950",
         1950, true, -1, Seven, "", false, 3},
        {"Multi-Action, not insured", MultiActionTable, afterSplit, Eight, Eight, Ace, 0, blackjackFirst, "n", "pprss",
         "P N N 10 2000, P N N 10 2000, L N N 10 1990, L N N 10 1980, P N N 10 1980, S N N 10 1975, L N N 10 1965, "
         "L N N 10 1955, S N N 10 1950",
         1950, true, -1, Seven, "", false, 3},
    };
    nextRound_ = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.play);
        ASSERT_NO_FATAL_FAILURE(PlayCase(c));
    }
}

}  // namespace
}  // namespace surrender_log
}  // namespace dmbj::test
