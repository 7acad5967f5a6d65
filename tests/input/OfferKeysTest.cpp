// The keys and tools while insurance is offered, tried as a new player would on the real table window of a real
// start, with every way of insuring and of surrendering at the offer, at the times a player presses them: each key or
// tool acts exactly when the strip's tool for it is lit (also while the error panel shows its verdict on an
// insurance), a click on the status box during a verdict is taken when the verdict's pause ends, and the offer runs
// the time its pace gives it (alone at the table with early surrender, each decision gives it its time again), at
// whose end a silence on insurance is judged.
#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "MouseTableFixture.h"
#include "session/PlayerFile.h"
#include "session/StartUpValues.h"
#include "support/ProgramRun.h"

namespace dmbj::test {
namespace offer_keys {
namespace {

constexpr int ClassicSixSeats = 0, MultiActionTable = 6, TournamentTable = 7, HeadsUpTable = 8, LifelikeSixSeats = 9;
constexpr int PeekingHouse = 1;  // a six-deck house whose dealer looks under an ace
constexpr int Ace = 1, Six = 6, Seven = 7, Ten = 10, King = 13;

// What the player does, and when (seconds after the offer opened).
enum class Act {
    InsureKey,      // Y
    SurrenderKey,   // R
    InsureTool,     // the strip's Insure tool
    SurrenderTool,  // the strip's Surrender tool
    Scratch,        // the insure gesture on the felt
    StatusBox,      // a click on the status box " Insurance? "
    Chips,          // chips from the rack dropped on the insurance line of the spot
    ChipsBetween,   // the same chips dropped midway between the lines of the first two spots
    BetClick,       // a click on the right of the spot's bet (the surrender at the offer)
    Typed,          // + 2 Enter: insurance of $2 typed
};
struct Input {
    double at;
    Act act;
    int spot = 1;  // the user's spot (1..3) for the chips and the bet click
};

struct Case {
    const char* name;
    int table;
    int spots;              // the user's spots with a bet of $5
    std::vector<int> rules;  // surrender rules on (a player record may hold any of them)
    std::vector<Input> inputs;
    const char* lit;         // for each input, its tool as the player saw it: '1' lit, '0' not lit, '-' no tool
    const char* insured;     // the user's spots insured when the offer closed, as '1'/'0' per spot
    const char* surrendered;  // the same for the spots given up
    bool silenceJudged;      // the offer's end judged a declined insurance (a first or second spot dealt, uninsured)
    double offerAtMost;      // the offer closed within this many seconds
    double offerAtLeast = 0;  // and not before
    int players = 1;          // players taking turns at the tournament table (seats 3, 4 and 5)
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

Tool& StripTool(const char* name) {
    return TableWindow().Peek()->BBar->Bands(QStringLiteral("Controls")).Tools(QString::fromLatin1(name));
}

// The tool as the player sees it: its button's pixels on the screen (what the window last painted there) against
// the button drawn as it stands now; true when they agree.
bool ToolPaintedAsItStands(const char* name) {
    Tool& tool = StripTool(name);
    auto* strip = qobject_cast<QToolBar*>(tool.OwnerBand().Widget());
    QWidget* button = strip ? strip->widgetForAction(tool.Action()) : nullptr;
    if (!button) return false;
    const QPoint at = button->mapTo(button->window(), QPoint(0, 0));
    const QImage seen = QGuiApplication::primaryScreen()
                            ->grabWindow(button->window()->winId(), at.x(), at.y(), button->width(), button->height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    const QImage now = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return !seen.isNull() && seen == now;
}

class OfferKeys : public NewPlayerTest, public ::testing::WithParamInterface<Case> {
protected:

    // The spots the case bets on: the user's first ones, or the seats of the players taking turns.
    std::vector<int> DecidingSpots() const {
        if (GetParam().players > 1) return {18, 24, 30};
        std::vector<int> spots;
        for (int s : {game.UserSpot1, game.UserSpot2, game.UserSpot3})
            if (s > 0 && static_cast<int>(spots.size()) < GetParam().spots) spots.push_back(s);
        return spots;
    }
    int Insured() const {
        int n = 0;
        for (int s : DecidingSpots()) n += game.MoneyTable[s][Insurance] > Currency{};
        return n;
    }
    int GivenUp() const {
        int n = 0;
        for (int s : DecidingSpots()) n += game.HandSurrendered[s] ? 1 : 0;
        return n;
    }
    std::string Mask(const std::function<bool(int)>& of) const {
        std::string m;
        for (int s : DecidingSpots()) m += of(s) ? '1' : '0';
        return m;
    }

    // Ann's new start at the case's table with the case's rules and spots, on an 800 x 600 screen.
    void Start(const Case& c) {
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 800, 600, c.table, PeekingHouse));
        auto& p = game.CurrentPlayer;
        for (int rule : {OptLateSurrender, OptEarlySurrender, OptEarlySurrenderAgainstTen, OptSurrenderAfterInsurance})
            SetOption(rule, std::find(c.rules.begin(), c.rules.end(), rule) != c.rules.end());
        SetOption(OptInsurance, true);
        SetOption(OptDealerPeeksOnAce, true);
        SetOption(OptKeypadInsureForLess, true);
        SetOption(OptWarningOnStrategyError, true);  // every insurance of 17 is shown as an error
        FillDefaultKeyMap(p);
        p.BurnCards = 0;
        if (c.spots == 3 || c.players > 1) {
            // Three spots, and players taking turns, come from the player's record at the next start.
            p.UserSpots = c.spots;
            if (c.players > 1) {
                p.HotSeat = 1;
                for (std::size_t seat : {3, 4, 5}) p.SeatKind[seat] = 2;
            }
            SavePlayerRecord();
            EndProgram();
            ASSERT_NO_FATAL_FAILURE(StartStoredPlayer(data_, 800, 600));
        }
        if (c.table == TournamentTable) {
            TableForm& w = *TableWindow().Peek();
            w.cmdGo->Press();
            QCoreApplication::processEvents();
            ASSERT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
        }
        ASSERT_EQ(static_cast<int>(DecidingSpots().size()), c.players > 1 ? 3 : c.spots);
    }

    // Every spot with a bet gets a seven and a king (the others a ten and a seven), the dealer an ace and a six.
    void ScriptTheDeal(bool multiAction) {
        std::vector<int> shoe;
        const std::vector<int> deciding = DecidingSpots();
        for (int round : {1, 2}) {
            for (int h = 6; h <= 42; h += 6) {
                if (game.HandOwner[h] == SpotState::Empty || game.MoneyTable[h][MainBet] == Currency{}) continue;
                const bool ours = std::find(deciding.begin(), deciding.end(), h) != deciding.end();
                shoe.push_back(ours ? (round == 1 ? Seven : King) : (round == 1 ? Ten : Seven));
            }
            if (round == 1 || !multiAction) shoe.push_back(round == 1 ? Ace : Six);
        }
        shoe.insert(shoe.end(), 30, Ten);
        MouseTableTest::ScriptShoe(shoe);
    }

    // Bets $5 on each spot (B on each, or each player's B in turn) and deals.
    void BetAndDeal(const Case& c) {
        if (c.players > 1) {
            for (int guard = 0; guard < 8 && !game.RoundInProgress; ++guard) {
                if (guard == 0) ScriptTheDealForThePlayers();
                TypeAtTable('b');
                TypeAtTable('g');
            }
            return;
        }
        const char keys[] = {'1', '2', '3'};
        for (int k = 0; k < c.spots; ++k) {
            if (c.spots > 1) TypeAtTable(keys[k]);
            TypeAtTable('b');
        }
        for (int s : DecidingSpots()) ASSERT_GT(game.MoneyTable[s][MainBet], Currency{}) << "spot " << s;
        ScriptTheDeal(c.table == MultiActionTable);
        TypeAtTable('g');
    }
    // With players taking turns the bets come in as the turns go round: the shoe is laid for every seat in play, the
    // players' seats 3 to 5 with a seven and a king.
    void ScriptTheDealForThePlayers() {
        std::vector<int> shoe;
        std::vector<int> seats;
        for (int seat = 1; seat <= 6; ++seat)
            if (game.CurrentPlayer.SeatInPlay[static_cast<std::size_t>(seat)] == -1) seats.push_back(seat);
        for (int round : {1, 2}) {
            for (int seat : seats) {
                const bool ours = seat >= 3 && seat <= 5;
                shoe.push_back(ours ? (round == 1 ? Seven : King) : (round == 1 ? Ten : Seven));
            }
            shoe.push_back(round == 1 ? Ace : Six);
        }
        shoe.insert(shoe.end(), 30, Ten);
        MouseTableTest::ScriptShoe(shoe);
    }

    // One input of the player; whether its tool was lit as the player saw it (painted so on the screen), or -1 when
    // it has none.
    int Give(const Input& in) {
        TableForm& w = *TableWindow().Peek();
        const int spot = DecidingSpots()[static_cast<std::size_t>(std::min<int>(in.spot, static_cast<int>(DecidingSpots().size())) - 1)];
        const char* tool = nullptr;
        switch (in.act) {
            // The status box is no tool of the strip: a click on it waits out a verdict's pause and then insures.
            case Act::InsureKey: case Act::InsureTool: case Act::Scratch: tool = "cmdinsure"; break;
            case Act::SurrenderKey: case Act::SurrenderTool: tool = "cmdsurrender"; break;
            default: break;
        }
        int lit = -1;
        if (tool) {
            EXPECT_TRUE(ToolPaintedAsItStands(tool)) << tool << " at " << in.at << " s is not shown as it stands";
            // A tool the player cannot use shows no caption.
            lit = StripTool(tool).Enabled() && !StripTool(tool).Caption().trimmed().isEmpty() ? 1 : 0;
        }
        switch (in.act) {
            case Act::InsureKey: TypeAtTable('y'); break;
            case Act::SurrenderKey: TypeAtTable('r'); break;
            case Act::InsureTool: StripTool("cmdinsure").Action()->trigger(); break;
            case Act::SurrenderTool: StripTool("cmdsurrender").Action()->trigger(); break;
            case Act::Scratch: {
                const double x = game.TableWidth / 5.0, y = game.TableHeight * 11 / 20.0;
                MouseTableTest::Drag(x, y, x + 3, y + 30);
                break;
            }
            case Act::StatusBox:
                if (w.statbox->Visible()) ClickOn(*w.statbox);
                break;
            case Act::Chips: {
                const QPointF from = MouseTableTest::RackPoint(MouseTableTest::StackWithChips(3), 1);
                MouseTableTest::Press(from.x(), from.y());
                const QPointF line{static_cast<double>(game.CardPlace[spot * 10].x() + game.ChipWidth),
                                   static_cast<double>(game.SeatSpotY[spot / 6] + game.ChipHeight)};
                MouseTableTest::Move(line.x(), line.y());
                MouseTableTest::Release(line.x(), line.y());
                break;
            }
            case Act::ChipsBetween: {
                // No spot's line reaches there: the chips glide back to the rack, which gets them all back.
                const Currency rack = game.Bankroll;
                const QPointF from = MouseTableTest::RackPoint(MouseTableTest::StackWithChips(3), 1);
                MouseTableTest::Press(from.x(), from.y());
                EXPECT_EQ(game.DragSource, -2) << "the insurance was not taken into the hand";
                const int first = DecidingSpots()[0], second = DecidingSpots()[1];
                const double x = (game.CardPlace[first * 10].x() + game.CardPlace[second * 10].x()) / 2.0 + game.ChipWidth;
                const double y = (game.SeatSpotY[first / 6] + game.SeatSpotY[second / 6]) / 2.0 + game.ChipHeight;
                MouseTableTest::Move(x, y);
                MouseTableTest::Release(x, y);
                EXPECT_EQ(game.DragSource, -1);
                EXPECT_EQ(game.Bankroll, rack);
                break;
            }
            case Act::BetClick: {
                const QPoint b = game.BetPlace[spot];
                const double x = b.x() + 1.5 * game.ChipWidth, y = b.y() + 0.5 * game.ChipHeight;
                MouseTableTest::Press(x, y);
                MouseTableTest::Release(x, y);
                break;
            }
            case Act::Typed:
                for (char k : {'+', '2', '\r'}) TypeAtTable(k);
                break;
        }
        return lit;
    }
};

TEST_P(OfferKeys, EachKeyActsExactlyWhenItsToolIsLitAndTheOfferRunsItsTime) {
    const Case& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(c));

    std::string lit(c.inputs.size(), '?');
    double opened = -1, closed = -1, lastOpen = -1;
    int decisionsWhileOpen = 0, judgedAtTheEnd = -1;
    std::string insured, surrendered;
    std::function<void()> watch = [&] {
        const double now = clock_->SecondsSinceStart();
        if (game.InsuranceOffered != 0 && opened < 0) {
            opened = lastOpen = now;
            for (std::size_t i = 0; i < c.inputs.size(); ++i) {
                const Input in = c.inputs[i];
                // Each comes a millisecond after its time: after the pass of events that shows the offer.
                clock_->At(InstantClock::StartNs + static_cast<qint64>((opened + in.at + 0.001) * 1e9), [&, in, i] {
                    const int insuredBefore = Insured(), givenUpBefore = GivenUp();
                    const int seen = Give(in);
                    lit[i] = seen < 0 ? '-' : seen ? '1' : '0';
                    const bool insures = in.act == Act::InsureKey || in.act == Act::InsureTool ||
                                         in.act == Act::Scratch || in.act == Act::StatusBox;
                    const bool acted = insures ? Insured() > insuredBefore : GivenUp() > givenUpBefore;
                    if (seen >= 0) {
                        EXPECT_EQ(acted, seen == 1) << "input " << i << " at " << in.at << " s";
                    }
                });
            }
        }
        if (opened >= 0 && closed < 0 && game.InsuranceOffered != 0) {
            lastOpen = now;
            decisionsWhileOpen = game.PlayDecisionCount;
        }
        if (opened >= 0 && closed < 0 && game.InsuranceOffered == 0) {
            // The offer closed after the last pass of events that found it open: every wait of the offer lets
            // events run, a pass every millisecond of the clock.
            closed = lastOpen;
            // What the play check counted after the last pass of the open offer: its end's judgement.
            judgedAtTheEnd = game.PlayDecisionCount - decisionsWhileOpen;
            // (the dealer's look under his ace may have taken the insurance since: its row keeps it)
            insured = Mask([](int s) { return game.MoneyTable[s][Insurance] > Currency{} || game.HandLog[s].Insurance != 'N'; });
            surrendered = Mask([](int s) { return game.HandSurrendered[s]; });
        }
        if (closed < 0 && (opened < 0 || game.InsuranceOffered != 0)) clock_->After(0.001, watch);
    };
    clock_->After(0.001, watch);
    ASSERT_NO_FATAL_FAILURE(BetAndDeal(c));
    ASSERT_GE(opened, 0) << "no insurance was offered";
    // Inputs timed after the offer's close come while the hand waits for its play.
    if (clock_->PendingActions() > 0) clock_->Advance(c.inputs.back().at + 1);
    ASSERT_GE(closed, 0);
    EXPECT_EQ(lit, c.lit);
    EXPECT_EQ(insured, c.insured);
    EXPECT_EQ(surrendered, c.surrendered);
    EXPECT_EQ(judgedAtTheEnd, c.silenceJudged ? 1 : 0);
    EXPECT_LE(closed - opened, c.offerAtMost);
    EXPECT_GE(closed - opened, c.offerAtLeast);
    // Between rounds nothing of the offer is left lit.
    for (int guard = 0; guard < 12 && game.RoundInProgress; ++guard) TypeAtTable('s');
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_FALSE(StripTool("cmdinsure").Enabled());
    EXPECT_FALSE(StripTool("cmdsurrender").Enabled());
}

const std::vector<int> AllThree{OptLateSurrender, OptEarlySurrender, OptSurrenderAfterInsurance};
const std::vector<int> NoneInsured{OptLateSurrender, OptEarlySurrender};

// The offer waits 7.75 s at the middle of the speed slider; the verdict on an insurance of 17 (always wrong by the
// shipped strategy) holds the table 2 s. Alone at the table with early surrender, an answer to the offer (insure or
// pass) gives it its 7.75 s again once its verdict is over, and a surrender leaves its time as it is.
const Case Cases[] = {
    // R half a second and a second after Y, while the verdict on the insurance is shown: the table takes no key, and
    // the Surrender tool is not lit; two seconds after Y it is, and R gives the insured hand up (insured hands may
    // surrender); the offer runs the time Y gave it.
    {"MultiActionYThenRDuringAndAfterTheVerdict", MultiActionTable, 1, AllThree,
     {{0, Act::InsureKey}, {0.5, Act::SurrenderKey}, {1.0, Act::SurrenderKey}, {2.5, Act::SurrenderKey}}, "1001", "1",
     "1", false, 10.2, 9.75},
    {"HeadsUpYThenRDuringAndAfterTheVerdict", HeadsUpTable, 1, AllThree,
     {{0, Act::InsureKey}, {0.5, Act::SurrenderKey}, {1.0, Act::SurrenderKey}, {2.5, Act::SurrenderKey}}, "1001", "1",
     "1", false, 10.2, 9.75},
    {"LifelikeInsureToolThenSurrenderTool", LifelikeSixSeats, 1, AllThree,
     {{0, Act::InsureTool}, {1.0, Act::SurrenderTool}, {2.5, Act::SurrenderTool}}, "101", "1", "1", false, 10.2, 9.75},
    {"TournamentScratchThenR", TournamentTable, 1, AllThree,
     {{0, Act::Scratch}, {0.5, Act::SurrenderKey}, {2.5, Act::SurrenderKey}}, "101", "1", "1", false, 10.2, 9.75},
    // Two spots: Y insures both; R after the verdict gives up the first, and the Surrender is off after it (as after
    // every surrender); the offer stays open, and the click on the second bet gives that one up (its verdict holds
    // the table 2 s).
    {"ClassicTwoSpotsYThenRThenTheBetClick", ClassicSixSeats, 2, AllThree,
     {{0, Act::InsureKey}, {0.5, Act::SurrenderKey}, {2.5, Act::SurrenderKey}, {3.0, Act::SurrenderKey},
      {3.2, Act::InsureTool}, {3.5, Act::BetClick, 2}},
     "10100-", "11", "11", false, 10.4, 10.0},

    // Given up at the offer, the one spot has nothing left to insure nor to give up: neither tool is lit, the offer
    // runs its time, and its end judges the silence on insurance.
    {"MultiActionRThenTheInsureTool", MultiActionTable, 1, AllThree,
     {{0, Act::SurrenderKey}, {0.5, Act::InsureTool}, {4.0, Act::SurrenderTool}}, "100", "0", "1", true, 7.8, 7.7},
    // Y with nothing left to insure still answers the offer, which gets its time again. The hand given up here is
    // settled at once and its cards leave the felt: at the offer's end no spot of the user's holds cards, and no
    // silence is judged.
    {"HeadsUpSurrenderToolThenY", HeadsUpTable, 1, NoneInsured, {{0, Act::SurrenderTool}, {0.5, Act::InsureKey}},
     "10", "0", "1", false, 8.7, 8.2},
    // With a second spot the Insure tool insures that one, and the offer waits again for its surrender (insured
    // hands may surrender); Y during the verdict is not taken, nor is it offered.
    {"ClassicTwoSpotsRThenTheInsureTool", ClassicSixSeats, 2, AllThree,
     {{0, Act::SurrenderKey}, {0.5, Act::InsureTool}, {3.0, Act::InsureKey}}, "110", "01", "10", true, 11.0, 10.0},
    // Three spots: the click gives up the second; the status box insures the other two, and where no insured hand
    // may surrender nothing is left: R is not lit while the offer runs on.
    {"ClassicThreeSpotsBetClickThenTheStatusBox", ClassicSixSeats, 3, NoneInsured,
     {{0, Act::BetClick, 2}, {0.5, Act::StatusBox}, {3.0, Act::SurrenderKey}}, "--0", "101", "010", true, 10.8, 10.3},

    // Where insured hands may not surrender, Y leaves nothing to surrender: the Surrender tool goes out with the
    // insurance while the offer runs on, and neither R nor the tool does anything.
    {"ClassicYWithoutSurrenderAfterInsurance", ClassicSixSeats, 1, NoneInsured,
     {{0, Act::InsureKey}, {2.2, Act::InsureKey}, {2.3, Act::SurrenderKey}, {5.0, Act::SurrenderTool},
      {6.0, Act::SurrenderKey}},
     "10000", "1", "0", false, 10.2, 9.75},
    {"MultiActionStatusBoxWithoutSurrenderAfterInsurance", MultiActionTable, 1, NoneInsured,
     {{0, Act::StatusBox}, {0.5, Act::SurrenderKey}, {2.5, Act::SurrenderTool}}, "-00", "1", "0", false, 9.8, 9.7},
    // Chips on the first spot's line: the status box clicked during their verdict insures the second spot as the
    // verdict's pause ends; the chips then brought to the second spot's line find it insured.
    {"ClassicTwoSpotsChipsOnEachLineWithoutSurrenderAfterInsurance", ClassicSixSeats, 2, NoneInsured,
     {{0, Act::Chips, 1}, {0.5, Act::StatusBox}, {2.5, Act::Chips, 2}, {3.0, Act::SurrenderKey}}, "---0", "11", "00",
     false, 11.8, 11.7},
    {"ClassicTwoSpotsTheStatusBoxDuringTheVerdictOnChips", ClassicSixSeats, 2, NoneInsured,
     {{0, Act::Chips, 1}, {0.5, Act::StatusBox}}, "--", "11", "00", false, 11.8, 11.7},
    // Chips let go between the two spots' insurance lines, where neither line reaches, glide back to the rack, and
    // the offer gives its whole time again.
    {"ClassicTwoSpotsChipsBetweenTheLines", ClassicSixSeats, 2, NoneInsured, {{0, Act::ChipsBetween}}, "-", "00", "00",
     true, 8.0, 7.75},
    {"ClassicTypedInsuranceWithoutSurrenderAfterInsurance", ClassicSixSeats, 1, NoneInsured,
     {{0, Act::Typed}, {0.5, Act::SurrenderKey}}, "-0", "1", "0", false, 7.8, 7.7},

    // Players taking turns (seats 3, 4 and 5, in this order): Y insures the first player's hand and ends his turn;
    // the next player's R gives his hand up, after which the Surrender is off for the third (as after every
    // surrender), whose Insure tool stands for his own hand.
    {"TournamentPlayersTakingTurns", TournamentTable, 1, NoneInsured,
     {{0, Act::InsureKey}, {2.5, Act::SurrenderKey}, {5.0, Act::SurrenderKey}, {5.5, Act::InsureKey}}, "1101", "101",
     "010", false, 7.6, 7.45, 3},
};

INSTANTIATE_TEST_SUITE_P(AtTheInsuranceOffer, OfferKeys, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace offer_keys
}  // namespace dmbj::test
