// The size and format commands: a rebuild keeps every chip of the user, a change during a round is refused, and the
// smaller rules of the commands.
#include "BuilderFixture.h"
#include "geometry/TableCommands.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "builder/BuilderSteps.h"
#include "round/BettingPhase.h"

namespace dmbj::test {
namespace {

class TableCommands : public BuilderTest {
public:
    void SetUp() override {
        BuilderTest::SetUp();
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0.1f;
        game.TableMinBet = Currency(10);
        game.TableMaxBet = Currency(100);
        game.Bankroll = Currency(1000);
    }

    // The user's chips: the rack and every bet at a hand the user plays.
    static Currency UsersMoney() {
        Currency total = game.Bankroll;
        for (int h = 6; h <= 47; ++h) {
            if (game.HandOwner[h] != SpotState::Human && game.HandOwner[h] != SpotState::HumanSplit) continue;
            for (const Currency& amount : game.MoneyTable[h]) total += amount;
        }
        return total;
    }

    // A table in use in the middle of its betting phase: the computer players have bet and the user has chips on
    // both spots, a side bet and a tip.
    static void TableInBetting(int format) {
        ASSERT_TRUE(Build(format, 0));
        game.TableReady = 1;
        game.TableInPlay = true;
        game.NewRoundPending = true;
        RunBettingPhase();
        auto& m = game.MoneyTable;
        m[game.UserSpot1][BetKind::MainBet] = Currency(25);
        m[game.UserSpot1][BetKind::SideBetA] = Currency(5);
        m[game.UserSpot1][BetKind::Tip] = Currency(2);
        if (game.UserSpot2 != 0) m[game.UserSpot2][BetKind::MainBet] = Currency(50);
        if (game.UserSpot1 == 24) m[24][BetKind::Box2MainBet] = Currency(40);
        game.Bankroll -= Currency(122);
    }
};

TEST_F(TableCommands, ARebuildInTheBettingPhaseKeepsEveryChipOfTheUser) {
    const struct {
        const char* name;
        int format;
        std::function<void()> command;
    } table[] = {
        {"size", 3, [] { SetTableSize(2); }},
        {"format to the left", 3, [] { game.CurrentPlayer.TableFormat = 1; ChangeTableFormat(); }},
        {"settings", 0, [] { RebuildTable(); }},
        {"Multi-Action", 6, [] { SetTableSize(1); }},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        SetUp();
        TableInBetting(row.format);
        const Currency before = UsersMoney();
        ASSERT_GT(game.MoneyTable[game.UserSpot1][BetKind::MainBet], Currency{});
        row.command();
        EXPECT_EQ(UsersMoney(), before);
        EXPECT_EQ(game.Bankroll, before);  // a new round: everything back in the rack
    }
}

TEST_F(TableCommands, TheBuildItselfReturnsWhatLiesAtTheUsersHands) {
    ASSERT_TRUE(Build(3, 0));
    game.MoneyTable[18][BetKind::MainBet] = Currency(20);
    game.MoneyTable[19][BetKind::Winnings] = Currency(30);
    game.HandOwner[19] = SpotState::HumanSplit;
    game.MoneyTable[24][BetKind::Box3MainBet] = Currency(7);
    game.MoneyTable[24][BetKind::Insurance] = Currency(5);
    ASSERT_TRUE(Build(1, 0));
    EXPECT_EQ(game.Bankroll, Currency(1062));
    for (int h : {18, 19, 24})
        for (const Currency& amount : game.MoneyTable[h]) EXPECT_EQ(amount, Currency{}) << h;
}

TEST_F(TableCommands, SizeAndFormatChangesAreRefusedDuringARound) {
    ASSERT_TRUE(Build(3, 0));
    game.RoundInProgress = true;
    game.MoneyTable[18][BetKind::MainBet] = Currency(25);
    const int builds = game.BuildCount;
    SetTableSize(3);
    EXPECT_EQ(game.MessageWindowLastText, TableChangeRefusedText());
    clock->Advance(1.0);
    game.CurrentPlayer.TableFormat = 4;
    ChangeTableFormat();
    EXPECT_EQ(game.MessageWindowCount, 2);
    EXPECT_EQ(game.BuildCount, builds);
    EXPECT_EQ(game.CurrentPlayer.TableSize, 0);
    EXPECT_EQ(game.TableScaleNum, 20);
    EXPECT_EQ(game.SeatCount, 7);
    EXPECT_EQ(game.MoneyTable[18][BetKind::MainBet], Currency(25));
}

TEST_F(TableCommands, SmallerRulesOfTheCommands) {
    ASSERT_TRUE(Build(0, 0));
    const int builds = game.BuildCount;
    SetTableSize(20);  // size 2 without a rebuild
    EXPECT_EQ(game.BuildCount, builds);
    EXPECT_EQ(game.TableWidth, 1024);
    EXPECT_EQ(game.CardSizeScaleNum, 16);

    // At 640x480 a Lifelike table is drawn as the classic table: the option goes off before the rebuild.
    Set(OptLifelike);
    SetTableSize(0);
    EXPECT_FALSE(GetOption(OptLifelike));
    EXPECT_EQ(game.CurrentPlayer.TableSize, 0);
    EXPECT_EQ(game.TableWidth, 640);
    EXPECT_GT(game.BuildCount, builds);

    // A six-seat table full of computer players gets one more on the seven-seat table.
    game.CurrentPlayer.ComputerPlayers = 4;
    game.CurrentPlayer.TableFormat = 3;
    ChangeTableFormat();
    EXPECT_EQ(game.CurrentPlayer.ComputerPlayers, 5);
    EXPECT_EQ(game.SeatCount, 7);

    // The tournament format opens the settings instead (whose closing applies them).
    game.CurrentPlayer.TableFormat = 7;
    bool settingsShown = false;
    SetModalScript(QStringLiteral("frmenvopt"), [&](Form&) { settingsShown = true; });
    ChangeTableFormat();
    ClearModalScripts();
    EXPECT_TRUE(settingsShown);

    // Heads-Up below 1024 pixels holds six decks at most.
    game.CurrentPlayer.TableFormat = 3;
    game.CurrentPlayer.Decks = 8;
    Set(OptHeadsUp);
    dialogs.Answer(vbOK, QStringLiteral("Eight decks not supported in Heads-Up mode"));
    SetTableSize(1);
    EXPECT_EQ(game.CurrentPlayer.Decks, 6);
    EXPECT_EQ(game.DecksInPlay, 6);
}

TEST_F(TableCommands, FormatsGiveSeatsAndDealerSide) {
    const struct {
        int format, stored, seats;
        DealerSide side;
        bool multiAction;
    } table[] = {{0, 0, 6, DealerSide::Top, false},   {1, 1, 6, DealerSide::Left, false},
                 {2, 2, 6, DealerSide::Right, false}, {3, 3, 7, DealerSide::Top, false},
                 {4, 4, 7, DealerSide::Left, false},  {5, 5, 7, DealerSide::Right, false},
                 {6, 3, 7, DealerSide::Top, true},    {9, 9, 7, DealerSide::Right, false},
                 {11, 11, 6, DealerSide::Top, false}, {13, 13, 6, DealerSide::Top, false}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.format);
        ASSERT_TRUE(Build(row.format, 2));
        EXPECT_EQ(game.CurrentPlayer.TableFormat, row.stored);
        EXPECT_EQ(game.SeatCount, row.seats);
        EXPECT_EQ(game.CurrentDealerSide, row.side);
        EXPECT_EQ(GetOption(OptMultiAction), row.multiAction);
    }
    // The depth panels and their hover areas: 52 pixel rows per deck and 16 more, centred on the window's height.
    game.DecksInPlay = 8;
    ASSERT_TRUE(Build(3, 0));
    EXPECT_EQ(game.HoverRect[6], (std::array<int, 4>{0, 17, 4, 436}));
    EXPECT_EQ(game.HoverRect[7], (std::array<int, 4>{623, 640, 4, 436}));
    EXPECT_FALSE(game.DepthPanelsVisible);
}

}  // namespace
}  // namespace dmbj::test

namespace dmbj::test {
namespace {

// Tips and side bets at the user's spots go back when the table no longer offers them; a side bet stays while any
// side bet of the two circles is on offer, whichever option put it there.
TEST_F(TableCommands, BetsTheTableNoLongerOffersGoBackToTheRack) {
    const struct {
        const char* name;
        std::vector<int> options;
        bool tipBack, sideBack;
    } table[] = {{"nothing offered", {}, true, true},
                 {"sevens on, over/under off", {OptSevensSideBet}, true, false},
                 {"tipping on", {OptTipping, OptRoyalMatch}, false, false},
                 {"over/under on", {OptOverUnder13}, true, false}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        SetUp();
        ASSERT_TRUE(Build(3, 0));
        for (int o : row.options) Set(o);
        game.MoneyTable[18][BetKind::Tip] = Currency(2);
        game.MoneyTable[18][BetKind::SideBetB] = Currency(5);
        game.MoneyTable[30][BetKind::SideBetA] = Currency(9);  // a computer seat's: not the user's to take back
        build::ReturnUnofferedBets();
        EXPECT_EQ(game.MoneyTable[18][BetKind::Tip], row.tipBack ? Currency{} : Currency(2));
        EXPECT_EQ(game.MoneyTable[18][BetKind::SideBetB], row.sideBack ? Currency{} : Currency(5));
        EXPECT_EQ(game.Bankroll, Currency(1000) + (row.tipBack ? Currency(2) : Currency{}) +
                                     (row.sideBack ? Currency(5) : Currency{}));
        EXPECT_EQ(game.MoneyTable[30][BetKind::SideBetA], Currency(9));
    }
}

// Clearing the seats' money leaves insurance, tips and side bets of the computer seats; bets, winnings and the
// Multi-Action boxes go.
TEST_F(TableCommands, ARebuildClearsTheComputerSeatsBetsOnly) {
    ASSERT_TRUE(Build(3, 0));
    game.HandOwner[30] = SpotState::Computer;
    for (int kind = 0; kind < BetKindCount; ++kind) game.MoneyTable[30][kind] = Currency(kind + 1);
    ASSERT_TRUE(Build(3, 0));
    for (int kind = 0; kind < BetKindCount; ++kind)
        EXPECT_EQ(game.MoneyTable[30][kind], kind >= 5 && kind <= 9 ? Currency(kind + 1) : Currency{}) << kind;
    EXPECT_EQ(game.HandStackTopY[30], game.BetPlace[30].y());
}

}  // namespace
}  // namespace dmbj::test
