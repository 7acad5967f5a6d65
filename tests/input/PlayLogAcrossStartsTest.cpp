// The play log across starts of the program and changes of the settings, played on the real table window of a new
// player's real start: every casino row carries the money the player holds as its stretch of the log begins, so
// that the inspector's check passes over the data folder whatever the start money became later.
#include <algorithm>
#include <csignal>
#include <cctype>
#include <cstring>
#include <functional>
#include <set>

#include "InspectRun.h"
#include "MouseTableFixture.h"
#include "e2e/PlayLogCheck.h"
#include "input/ToolDispatch.h"
#include "platform/Controls3D.h"
#include "platform/Database.h"
#include "platform/Toolbar.h"
#include "play/MoneyTable.h"
#include "play/PlayButtons.h"
#include "round/HotSeat.h"
#include "round/Tournament.h"
#include "session/PlayerFile.h"
#include "session/PlayLog.h"
#include "session/SharedUtilities.h"
#include "session/StartUpValues.h"
#include "shared/UserSpots.h"
#include "support/ProgramRun.h"
#include "windows/SettingsWindow.h"

namespace dmbj::test {
namespace play_log_across_starts {
namespace {

constexpr int ClassicSixSeats = 0, LifelikeSixSeats = 9, TournamentMode = 7;  // the setup window's table modes
constexpr int Ace = 1, Five = 5, Six = 6, Seven = 7, Eight = 8, Nine = 9, Ten = 10;

// The player's rows in their order: "C" and the money of a casino row, the result and money of a hand row
// (money doubled, empty when the row has none).
QString Rows(const QString& data) {
    Database log;
    if (!log.Open(data + PlayLogFileName)) return QStringLiteral("no log");
    QStringList rows;
    for (const QVariantMap& row : log.Select(QStringLiteral("SELECT * FROM log ORDER BY idnl"))) {
        const QString what = row.value("hands").isNull() ? row.value("logbj").toString() : row.value("logstat").toString();
        rows << what + QLatin1Char(' ') + row.value("currentmoney").toString();
    }
    return rows.join(QStringLiteral(", "));
}

class PlayLogAcrossStarts : public NewPlayerTest {
protected:
    static TableForm& W() { return *TableWindow().Peek(); }
    static void Key(char k) { TypeKey(W().focusWidget() ? *W().focusWidget() : W(), k); }

    // Ann, a new player at the classic table with her two spots, tipping on, the play log kept.
    void StartTippingAtTheClassicTable() {
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 1024, 768, ClassicSixSeats, 1));
        SetOption(OptTipping, true);
        ASSERT_TRUE(GetOption(OptKeepLogs));
        FillDefaultKeyMap(game.CurrentPlayer);
        game.CurrentPlayer.BurnCards = 0;
    }
    // The middle of a spot's tipping line, in front of its cards.
    static QPointF TippingLine(int spot) {
        return {static_cast<qreal>(game.CardPlace[spot * 10].x() + game.ChipWidth), game.SeatSpotY[spot / 6] + 2.05 * game.ChipHeight};
    }
    // G deals every seat with a bet 10-7 and the dealer 10-9, and S stands whatever hand of the user's waits.
    static void DealSeventeensAgainstNineteen() {
        std::vector<int> shoe;
        for (int pass : {1, 2}) {
            for (int h = 6; h <= 42; h += 6)
                if (game.HandOwner[h] != SpotState::Empty && game.MoneyTable[h][MainBet] > Currency{})
                    shoe.push_back(pass == 1 ? Ten : Seven);
            shoe.push_back(pass == 1 ? Ten : Nine);
        }
        shoe.insert(shoe.end(), 10, Ten);
        MouseTableTest::ScriptShoe(shoe);
        Key('g');
        for (int guard = 0; guard < 5 && game.RoundInProgress; ++guard) Key('s');
        ASSERT_FALSE(game.RoundInProgress);
    }
    // The play log's last rows end as given, the inspector's check passes, and Ann's session statistics read as given.
    void ExpectRowsAndStatistics(const QString& lastRows, const QString& statistics) {
        EXPECT_TRUE(Rows(data_).endsWith(lastRows)) << Rows(data_).toStdString();
        ExpectTheCheckPasses();
        const Inspection inspected = Inspect(data_, QStringLiteral("Ann"));
        EXPECT_TRUE(inspected.text.contains(statistics)) << inspected.text.toStdString();
    }
    // A new player's tournament whose player record seats players at the given seats to take turns, with the options
    // given on; the program starts again to take the record. Without computer players the other seats are out of play
    // and the bets start at the first seat each hand. No burn card, the default keys, `beforeGo` run, and Go pressed.
    void StartPlayersTakingTurns(const std::vector<std::size_t>& players, const std::vector<int>& options = {},
                                 bool computersPlay = false, const std::function<void()>& beforeGo = {}) {
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 800, 600, TournamentMode, 1));
        auto& p = game.CurrentPlayer;
        p.HotSeat = 1;
        for (std::size_t seat : players) p.SeatKind[seat] = 2;
        for (int option : options) SetOption(option, true);
        SavePlayerRecord();
        EndProgram();
        ASSERT_NO_FATAL_FAILURE(StartStoredPlayer(data_, 800, 600));
        ASSERT_TRUE(game.MultiHuman);
        for (int option : options) ASSERT_TRUE(GetOption(option)) << option;
        if (!computersPlay) {
            for (std::size_t seat : {1, 2, 3, 5, 6})
                if (std::find(players.begin(), players.end(), seat) == players.end())
                    game.CurrentPlayer.SeatInPlay[seat] = 0;
            game.CurrentPlayer.RotateFirstSeat = 0;
        }
        game.CurrentPlayer.BurnCards = 0;
        FillDefaultKeyMap(game.CurrentPlayer);
        if (beforeGo) beforeGo();
        W().cmdGo->Press();
        QCoreApplication::processEvents();
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
        ASSERT_EQ(game.HumanCount, static_cast<int>(players.size()));
    }

    // Ann bets with the B key ($5 on an empty spot; the winnings left lying there ride), deals with G and stands on
    // 20 with S against the dealer's 17: she wins her bet.
    static void WinBet() {
        FillDefaultKeyMap(game.CurrentPlayer);
        game.CurrentPlayer.BurnCards = 0;
        const int spot = game.UserSpot1;
        Key('b');
        ASSERT_GT(game.MoneyTable[spot][MainBet], Currency{});
        std::vector<int> shoe;
        for (int round : {1, 2}) {
            for (int h = 6; h <= 42; h += 6)
                if (game.HandOwner[h] != SpotState::Empty && game.MoneyTable[h][MainBet] > Currency{})
                    shoe.push_back(h == spot ? Ten : (round == 1 ? Ten : Seven));
            shoe.push_back(round == 1 ? Nine : Ten - 2);
        }
        shoe.insert(shoe.end(), 10, Ten);
        MouseTableTest::ScriptShoe(shoe);
        Key('g');
        for (int guard = 0; guard < 5 && game.RoundInProgress; ++guard) Key('s');
        ASSERT_FALSE(game.RoundInProgress);
        ASSERT_EQ(game.HandLog[spot].Result, 'W');
    }
    // The Settings window from the toolbar, changed by `change` and left by OK.
    static void ChangeSettings(const std::function<void(SettingsForm&)>& change) {
        SetModalScript(QStringLiteral("frmenvopt"), [change](Form& f) {
            auto& w = static_cast<SettingsForm&>(f);
            change(w);
            w.cmdOptOK->Press();
        });
        ToolClick(QStringLiteral("settings"));
        ClearModalScripts();
    }
    // Go, then Ann bets with B, deals with G and stands with S until `count` hands are played or the round is over.
    // Every hand of nines, tens and eights unless the cards are given: no total a stand on which is odd play.
    static void PlayTournamentHands(int count, std::vector<int> cards = {}) {
        FillDefaultKeyMap(game.CurrentPlayer);
        W().cmdGo->Press();
        QCoreApplication::processEvents();
        for (int hand = 0; hand < count && W().cmdGo->Caption() == QStringLiteral("Pause"); ++hand) {
            Key('b');
            std::vector<int> shoe = cards;
            for (int i = 0; i < 300; ++i) shoe.push_back(i % 3 == 0 ? Nine : (i % 5 == 0 ? Eight : Ten));
            MouseTableTest::ScriptShoe(shoe);
            Key('g');
            for (int guard = 0; guard < 20 && game.RoundInProgress; ++guard) Key('s');
            ASSERT_FALSE(game.RoundInProgress);
            QCoreApplication::processEvents();
        }
    }
    // Players taking turns each bet $5 with B and deal with G, and stand with S: every seat's 20 beats the dealer's
    // 17, so each leaves his $5 and the $5 it won on his spot.
    static void PlayersWinAHand(const std::vector<std::size_t>& players) {
        FillDefaultKeyMap(game.CurrentPlayer);
        game.CurrentPlayer.BurnCards = 0;
        std::size_t seats = 0;
        for (int seat = 1; seat <= 6; ++seat) seats += game.CurrentPlayer.SeatInPlay[static_cast<std::size_t>(seat)] == -1 ? 1 : 0;
        std::vector<int> shoe(2 * seats + 1, Ten);
        shoe.push_back(Seven);
        shoe.insert(shoe.end(), 10, Ten);
        MouseTableTest::ScriptShoe(shoe);
        for (int guard = 0; guard < 8 && !game.RoundInProgress; ++guard) {
            Key('b');
            Key('g');
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(game.RoundInProgress) << "the hand was not dealt";
        for (int guard = 0; guard < 12 && game.RoundInProgress; ++guard) Key('s');
        ASSERT_FALSE(game.RoundInProgress);
        for (std::size_t seat : players) ASSERT_EQ(game.HandLog[seat * 6].Result, 'W') << "seat " << seat;
    }
    void ExpectTheCheckPasses() {
        const Inspection inspected = Inspect(data_, QStringLiteral("Ann"));
        EXPECT_EQ(inspected.status, 0) << inspected.text.toStdString();
        EXPECT_FALSE(inspected.text.contains(QStringLiteral("FAIL"))) << inspected.text.toStdString();
        // Every hand is judged: none follows a casino row without its money.
        EXPECT_FALSE(inspected.text.contains(QStringLiteral("not judged"))) << inspected.text.toStdString();
    }
};

// Ann wins $5 at her first start; in the Settings window she makes her start money $20, wins $15 more and ends; at
// the next start she plays from $20. Each start's row carries the money of that start.
TEST_F(PlayLogAcrossStarts, ANewStartMoneyLeavesTheEarlierStartsWithTheirOwnMoney) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 1024, 768, LifelikeSixSeats, 1));
    ASSERT_TRUE(GetOption(OptKeepLogs));
    ASSERT_NO_FATAL_FAILURE(WinBet());
    ChangeSettings([](SettingsForm& w) { w.startmoney->SetText(QStringLiteral("20")); });
    ASSERT_EQ(game.CurrentPlayer.StartMoney, Currency(20));
    ASSERT_NO_FATAL_FAILURE(WinBet());
    EndProgram();
    ASSERT_NO_FATAL_FAILURE(StartStoredPlayer(data_, 1024, 768));
    ASSERT_EQ(game.Bankroll, Currency(20));
    ASSERT_NO_FATAL_FAILURE(WinBet());
    EndProgram();

    EXPECT_EQ(Rows(data_).toStdString(), "C 2000, W 2010, W 2040, C 40, W 50");
    ExpectTheCheckPasses();
}

// The inspector's check over a whole data folder, no player named, as a tester runs it: it judges the rows of every
// player the folder holds and fails with a row whose money its result does not give.
TEST_F(PlayLogAcrossStarts, TheCheckOfAWholeFolderJudgesItsPlayers) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 1024, 768, LifelikeSixSeats, 1));
    ASSERT_NO_FATAL_FAILURE(WinBet());
    ASSERT_NO_FATAL_FAILURE(WinBet());
    EndProgram();

    Inspection inspected = Inspect(data_, QString());
    EXPECT_EQ(inspected.status, 0) << inspected.text.toStdString();
    EXPECT_TRUE(inspected.text.startsWith(QStringLiteral("player 2 Ann\n"))) << inspected.text.toStdString();
    EXPECT_TRUE(inspected.text.contains(QStringLiteral("rows 2\n"))) << inspected.text.toStdString();
    EXPECT_FALSE(inspected.text.contains(QStringLiteral("FAIL"))) << inspected.text.toStdString();

    {
        Database log;
        ASSERT_TRUE(log.Open(data_ + PlayLogFileName));
        const auto rows = log.Select(QStringLiteral("SELECT idnl FROM log WHERE hands IS NOT NULL ORDER BY idnl"));
        ASSERT_EQ(rows.size(), 2);
        ASSERT_TRUE(log.Exec(QStringLiteral("UPDATE log SET currentmoney = currentmoney + 2 WHERE idnl = ?"),
                             {rows.first().value("idnl")}));
    }
    inspected = Inspect(data_, QString());
    EXPECT_EQ(inspected.status, 1) << inspected.text.toStdString();
    EXPECT_TRUE(inspected.text.contains(QStringLiteral("FAIL"))) << inspected.text.toStdString();
    EXPECT_EQ(Inspect(data_, QStringLiteral("Ann")).status, 1);
}

// Ann's five cards make 21, which the bonus rules every new player gets pay half her bet more: her row is a bonus
// hand ("X"), and the inspector judges its money by those rules.
TEST_F(PlayLogAcrossStarts, ABonusHandIsJudgedByThePlayersBonusRules) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 1024, 768, LifelikeSixSeats, 1));
    FillDefaultKeyMap(game.CurrentPlayer);
    game.CurrentPlayer.BurnCards = 0;
    const int spot = game.UserSpot1;
    Key('b');
    ASSERT_EQ(game.MoneyTable[spot][MainBet], Currency(5));
    // Ann's 2 and 3 and her hits 4, 5 and 7 against the dealer's 17; the computer players stand on 20.
    std::vector<int> shoe;
    for (int round : {1, 2}) {
        for (int h = 6; h <= 42; h += 6)
            if (game.HandOwner[h] != SpotState::Empty && game.MoneyTable[h][MainBet] > Currency{})
                shoe.push_back(h == spot ? round + 1 : Ten);
        shoe.push_back(round == 1 ? Ten : Seven);
    }
    shoe.insert(shoe.end(), {4, 5, Seven});
    shoe.insert(shoe.end(), 10, Ten);
    MouseTableTest::ScriptShoe(shoe);
    Key('g');
    for (int guard = 0; guard < 5 && game.RoundInProgress; ++guard) Key(game.HandTotal < 21 ? 'h' : 's');
    ASSERT_FALSE(game.RoundInProgress);
    ASSERT_EQ(game.HandLog[spot].Result, 'X');
    EndProgram();

    const Inspection inspected = Inspect(data_, QStringLiteral("Ann"));
    EXPECT_EQ(inspected.status, 0) << inspected.text.toStdString();
    EXPECT_TRUE(inspected.text.contains(QStringLiteral(" result X "))) << inspected.text.toStdString();
    EXPECT_FALSE(inspected.text.contains(QStringLiteral("FAIL"))) << inspected.text.toStdString();
    EXPECT_FALSE(inspected.text.contains(QStringLiteral("not judged"))) << inspected.text.toStdString();
}

// Ann wins a hand, starts a new session from the toolbar, which keeps her bankroll, and wins again: the session's
// row carries the money she goes on with.
TEST_F(PlayLogAcrossStarts, ANewSessionGoesOnFromTheMoneyThePlayerHolds) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 1024, 768, LifelikeSixSeats, 1));
    ASSERT_NO_FATAL_FAILURE(WinBet());
    ToolClick(QStringLiteral("new session"));
    ASSERT_NO_FATAL_FAILURE(WinBet());
    EndProgram();

    EXPECT_EQ(Rows(data_).toStdString(), "C 2000, W 2010, C 2010, W 2040");
    ExpectTheCheckPasses();
    // The start's row tells the time of day and the session's the date alone: only the first may follow a round
    // that the program's end cut short.
    Database log;
    ASSERT_TRUE(log.Open(data_ + PlayLogFileName));
    QStringList casinoRows;
    for (const QVariantMap& row : log.Select(QStringLiteral("SELECT * FROM log WHERE hands IS NULL ORDER BY idnl")))
        casinoRows << (playlog::IsStartRow(row) ? QStringLiteral("start") : QStringLiteral("between rounds"));
    EXPECT_EQ(casinoRows.join(QStringLiteral(", ")).toStdString(), "start, between rounds");
}

// Ann, a new player at the classic table with her two spots, bets $5 on her first spot with the B key and carries
// two $1 chips from her rack to the tipping line of her second spot, where no bet lies; her 17 loses to the
// dealer's 19, and the rack holds $993. The round's row and its bankroll statistics hold the $993 too, with the $2
// among the row's tips; her next hand, another $5 lost, takes $5 alone. The inspector's check passes.
TEST_F(PlayLogAcrossStarts, ATipOnASpotWithoutABetLeavesTheMoneyWithItsRound) {
    ASSERT_NO_FATAL_FAILURE(StartTippingAtTheClassicTable());
    const int spot = game.UserSpot1, tipped = game.UserSpot2;
    ASSERT_GE(tipped, 6);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        Key('1');
        Key('b');
        ASSERT_EQ(game.MoneyTable[spot][MainBet], Currency(5));
        if (round == 1) {
            MouseTableTest::CarryChips(1, 2, TippingLine(tipped));
            ASSERT_EQ(game.MoneyTable[tipped][Tip], Currency(2));
            ASSERT_EQ(game.MoneyTable[tipped][MainBet], Currency{});
        }
        ASSERT_NO_FATAL_FAILURE(DealSeventeensAgainstNineteen());
        EXPECT_EQ(game.Bankroll, Currency(round == 1 ? 993 : 988));
        EXPECT_EQ(game.NetMoney, round == 1 ? 1986 : 1976);
    }
    EndProgram();

    ExpectRowsAndStatistics(QStringLiteral(", L 1986, L 1976"), QStringLiteral(" maxbankroll 993 minbankroll 988 bankrollsum 1981 "));
}

// Ann, at the classic table with her two spots, carries two $1 chips to the tipping line of her first spot and bets
// nothing; G deals the computer players' round, in which she has no hand, so no row of hers can hold the tip: it goes
// back to her rack at the round's end. Her next hand, $5 lost, takes $5 alone, and the inspector's check passes.
TEST_F(PlayLogAcrossStarts, ATipInARoundThatDealsThePlayerNoHandGoesBackToHerRack) {
    ASSERT_NO_FATAL_FAILURE(StartTippingAtTheClassicTable());
    const int spot = game.UserSpot1;
    ASSERT_EQ(game.Bankroll, Currency(1000));
    const auto rackOfAThousand = game.RackChipsShown;
    MouseTableTest::CarryChips(1, 2, TippingLine(spot));
    ASSERT_EQ(game.MoneyTable[spot][Tip], Currency(2));
    ASSERT_EQ(game.MoneyTable[spot][MainBet], Currency{});
    ASSERT_EQ(game.Bankroll, Currency(998));
    Currency computers{};
    for (int h = 6; h <= 42; h += 6)
        if (h != spot) computers += game.MoneyTable[h][MainBet];
    ASSERT_GT(computers, Currency{}) << "no computer player bet, so nothing is dealt";
    ASSERT_NO_FATAL_FAILURE(DealSeventeensAgainstNineteen());
    EXPECT_EQ(game.Bankroll, Currency(1000));
    EXPECT_EQ(game.MoneyTable[spot][Tip], Currency{});
    // The rack shows the chips of her $1,000 again.
    EXPECT_EQ(game.RackChipsShown, rackOfAThousand);

    Key('1');
    Key('b');
    ASSERT_EQ(game.MoneyTable[spot][MainBet], Currency(5));
    ASSERT_NO_FATAL_FAILURE(DealSeventeensAgainstNineteen());
    EXPECT_EQ(game.Bankroll, Currency(995));
    EndProgram();

    ExpectRowsAndStatistics(QStringLiteral("C 2000, L 1990"), QStringLiteral(" maxbankroll 1000 minbankroll 995 "));
}

// Ann, at the classic table with her two spots, where the dealer takes his second card after the play, split hands
// may surrender and tips follow the bet: she bets $5 with the B key on one spot and carries two $1 chips to its
// tipping line, and three to the tipping line of her other spot, where no bet lies. She splits her 8-8 against the
// dealer's ten with P (the new hand's $2 tip follows), stands on 18 with S and gives up the split hand's 13 with R at
// once: it is the round's first row, half its bet and its tip's other half left on it. A blackjack the dealer shows
// after the play takes the 18's bet and gives the split hand's $1 back; without one her 18 wins. The $3 on the spot
// without a bet go with the row of her spot's own hand, whose tip never comes back, so that each row's money follows
// from its result less its tips, and the inspector's check passes.
TEST_F(PlayLogAcrossStarts, ATipOnASpotWithoutABetGoesWithARowWhoseTipStays) {
    const struct {
        const char* what;
        bool betOnFirstSpot;  // the bet on her first spot and the lone tip on her second, or the other way round
        int dealersSecond;
        const char* rows;  // each hand row's result, tips and money (doubled)
        double money;      // the rack's and what lies on the spot's hands, tips left out
    } cases[] = {
        {"the dealer's blackjack, the tip on the second spot", true, Ace, "S 4 1993, L 10 1973", 986.5},
        {"the dealer's blackjack, the tip on the first spot", false, Ace, "S 4 1993, L 10 1973", 986.5},
        {"the dealer's 17", true, Seven, "S 4 1991, W 10 1991", 995.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data_ = NewDataFolder(dir_);
        ASSERT_FALSE(data_.isEmpty());
        ASSERT_NO_FATAL_FAILURE(StartTippingAtTheClassicTable());
        for (int option : {OptLateSurrender, OptEarlySurrenderAgainstTen, OptDealerPeeksOnAce, OptDealerPeeksOnTen,
                           OptLateBlackjackTakesDoubles})
            SetOption(option, false);
        for (int option : {OptEarlySurrender, OptSurrenderAfterSplit, OptNoHoleCard, OptTipsFollowBet})
            SetOption(option, true);
        const int spot = c.betOnFirstSpot ? game.UserSpot1 : game.UserSpot2;
        const int tipped = c.betOnFirstSpot ? game.UserSpot2 : game.UserSpot1;
        ASSERT_GE(std::min(spot, tipped), 6);
        Key(c.betOnFirstSpot ? '1' : '2');
        Key('b');
        ASSERT_EQ(game.MoneyTable[spot][MainBet], Currency(5));
        MouseTableTest::CarryChips(1, 2, TippingLine(spot));
        MouseTableTest::CarryChips(1, 3, TippingLine(tipped));
        ASSERT_EQ(game.MoneyTable[spot][Tip], Currency(2));
        ASSERT_EQ(game.MoneyTable[tipped][Tip], Currency(3));
        ASSERT_EQ(game.MoneyTable[tipped][MainBet], Currency{});
        ASSERT_EQ(game.Bankroll, Currency(990));

        // Her 8-8 and every other seat's 10-7 against the dealer's ten; her 18, her 13, the dealer's second card.
        std::vector<int> shoe;
        for (int pass : {1, 2}) {
            for (int h = 6; h <= 42; h += 6)
                if (game.HandOwner[h] != SpotState::Empty && game.MoneyTable[h][MainBet] > Currency{})
                    shoe.push_back(h == spot ? Eight : (pass == 1 ? Ten : Seven));
            if (pass == 1) shoe.push_back(Ten);
        }
        shoe.insert(shoe.end(), {Ten, Five, c.dealersSecond});
        shoe.insert(shoe.end(), 10, Ten);
        MouseTableTest::ScriptShoe(shoe);
        Key('g');
        for (char k : {'p', 's', 'r'}) {
            ASSERT_TRUE(MouseTableTest::Waiting()) << "key " << k;
            Key(k);
        }
        ASSERT_FALSE(game.RoundInProgress);
        Currency money = game.Bankroll;
        for (int h = spot; h < spot + 6; ++h)
            for (int k = 0; k < BetKindCount; ++k)
                if (k != Tip && k != TipWinnings) money += game.MoneyTable[h][k];
        EXPECT_EQ(money.ToDouble(), c.money);
        EndProgram();

        EXPECT_EQ(LoggedHandRows(data_, {"logstat", "tips", "currentmoney"}).toStdString(), c.rows);
        ExpectTheCheckPasses();
    }
}

// Ann starts a tournament, plays two hands of its first round with the B, G and S keys and ends the program; at the
// next start the round goes on ("Restart") with the chips of its last hand, and she plays two more. The tournament's
// rows and the resumed round's row carry the chips, from which its hands follow.
TEST_F(PlayLogAcrossStarts, ATournamentRoundResumedAtTheNextStartGoesOnFromItsChips) {
    const auto hands = [](int count) { PlayTournamentHands(count); };
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 800, 600, TournamentMode, 1));
    ASSERT_NO_FATAL_FAILURE(hands(2));
    EndProgram();
    ASSERT_NO_FATAL_FAILURE(StartStoredPlayer(data_, 800, 600));
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Restart"));
    ASSERT_NO_FATAL_FAILURE(hands(2));
    EndProgram();

    // The start at the tournament table with its $500 chips; the tournament's session and round at those chips, each
    // hand with the seats' chips after it ("X"); the next start with the $520 Ann holds, and the round going on
    // from them.
    EXPECT_EQ(Rows(data_).toStdString(),
              "C 1000, C 1000, C 1000, X , W 1010, X , W 1040, X , C 1040, C 1040, W 1050, X , W 1080, X ");
    ExpectTheCheckPasses();
}

// Players taking turns at the tournament table (the hot seat, which only a player record sets up): Ann alone with
// the computer players, or Ann and two more players at seats 3 and 5. Each wins his first hand and leaves his bet
// and what it won riding on his spot, and the program ends: at the next start each seat shows all its chips, the
// rack's and the spot's, before Restart and after it, and the round goes on from them. The log's rows carry them,
// and the inspector's check passes.
TEST_F(PlayLogAcrossStarts, PlayersTakingTurnsFindTheChipsRidingOnTheirSpotsAtTheNextStart) {
    const struct {
        const char* what;
        std::vector<std::size_t> players;
    } cases[] = {{"Ann alone", {4}}, {"three players", {3, 4, 5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data_ = NewDataFolder(dir_);
        ASSERT_FALSE(data_.isEmpty());
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 800, 600, TournamentMode, 1));
        auto& p = game.CurrentPlayer;
        p.HotSeat = 1;
        for (std::size_t seat : c.players) p.SeatKind[seat] = 2;
        SavePlayerRecord();
        EndProgram();
        ASSERT_NO_FATAL_FAILURE(StartStoredPlayer(data_, 800, 600));
        ASSERT_TRUE(game.MultiHuman);
        W().cmdGo->Press();
        QCoreApplication::processEvents();
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
        ASSERT_NO_FATAL_FAILURE(PlayersWinAHand(c.players));
        // Each player's chips: those off the table, and his $10 riding on his spot.
        std::array<Currency, 7> held{};
        for (std::size_t seat : c.players) {
            const Currency offTable = seat == 4 && c.players.size() == 1 ? game.Bankroll : game.SeatChips[seat];
            held[seat] = offTable + game.MoneyTable[seat * 6][MainBet] + game.MoneyTable[seat * 6][Winnings];
            ASSERT_EQ(held[seat] - offTable, Currency(10)) << "seat " << seat;
        }
        EndProgram();

        ASSERT_NO_FATAL_FAILURE(StartStoredPlayer(data_, 800, 600));
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Restart"));
        for (std::size_t seat : c.players)
            EXPECT_EQ(game.SeatChipLabel[seat].toStdString(), SeatChipText(held[seat]).toStdString())
                << "seat " << seat << " before Restart";
        W().cmdGo->Press();
        QCoreApplication::processEvents();
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
        for (std::size_t seat : c.players)
            EXPECT_EQ(game.SeatChipLabel[seat].toStdString(), SeatChipText(held[seat]).toStdString())
                << "seat " << seat << " after Restart";
        // The round goes on from them: each player wins his next $5 too.
        ASSERT_NO_FATAL_FAILURE(PlayersWinAHand(c.players));
        for (std::size_t seat : c.players)
            EXPECT_EQ(SeatMoneyOnTable(static_cast<int>(seat)) +
                          (seat == 4 && c.players.size() == 1 ? game.Bankroll : game.SeatChips[seat]),
                      held[seat] + Currency(5))
                << "seat " << seat;
        EndProgram();

        // The user's seat: the next start and the Restart at its chips, from which its next hand goes on.
        const QString chips = QString::number(RoundHalfEven(held[4].ToDouble() * 2));
        EXPECT_TRUE(Rows(data_).contains(QStringLiteral("W %1, X , C %1, C %1, ").arg(chips))) << Rows(data_).toStdString();
        ExpectTheCheckPasses();
        EndProgram();
    }
}

// Ann and a second player take turns at seats 3 and 4 (the hot seat), each wins two hands, and the program ends. At
// the next start the player record is made to seat Ann alone among the computer players. The rows the two wrote are
// judged by the seats they carry: the check passes, and fails once the second player's row is a half dollar off.
TEST_F(PlayLogAcrossStarts, RowsOfPlayersWhoTookTurnsAreJudgedByTheirSeatsAfterTheRecordSeatsOne) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 800, 600, TournamentMode, 1));
    const std::int16_t seat3 = game.CurrentPlayer.SeatKind[3];
    ASSERT_NE(seat3, 2);
    game.CurrentPlayer.HotSeat = 1;
    game.CurrentPlayer.SeatKind[3] = game.CurrentPlayer.SeatKind[4] = 2;
    SavePlayerRecord();
    EndProgram();
    ASSERT_NO_FATAL_FAILURE(StartStoredPlayer(data_, 800, 600));
    ASSERT_TRUE(game.MultiHuman);
    W().cmdGo->Press();
    QCoreApplication::processEvents();
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
    ASSERT_EQ(game.HumanCount, 2);
    ASSERT_NO_FATAL_FAILURE(PlayersWinAHand({3, 4}));
    ASSERT_NO_FATAL_FAILURE(PlayersWinAHand({3, 4}));
    EndProgram();
    ASSERT_NO_FATAL_FAILURE(StartStoredPlayer(data_, 800, 600));
    game.CurrentPlayer.SeatKind[3] = seat3;
    game.CurrentPlayer.HotSeat = 0;
    SavePlayerRecord();
    EndProgram();

    // Each of the two players' rows carries his seat.
    const QString seats = LoggedHandRows(data_, {QStringLiteral("logstat"), QStringLiteral("tips")});
    ASSERT_EQ(seats.toStdString(), "W 4, W 3, W 4, W 3");
    ExpectTheCheckPasses();
    {
        Database log;
        ASSERT_TRUE(log.Open(data_ + PlayLogFileName));
        ASSERT_TRUE(log.Exec(QStringLiteral("UPDATE log SET currentmoney = currentmoney + 1 WHERE idnl = (SELECT MAX(idnl) "
                                            "FROM log WHERE hands IS NOT NULL AND tips = 3)")));
    }
    const Inspection inspected = Inspect(data_, QStringLiteral("Ann"));
    EXPECT_EQ(inspected.status, 1) << inspected.text.toStdString();
    EXPECT_TRUE(inspected.text.contains(QStringLiteral("FAIL row"))) << inspected.text.toStdString();
}

// Players taking turns at the tournament table, two or three of them at seats 3 to 5, the computer seats out of
// play. Each bets $5 with B and deals with G; each answers the insurance offer under the dealer's ace in his own turn
// (N passes, R gives his spot up there) and plays his hand with the keys. A player who splits or doubles moves chips
// from his rack during his turn, and a hand he busts is settled in it; a sevens bet of a spot given up at the offer
// is settled when the dealer plays, after the rows of other players' busts. Each player's rows hold his own money,
// and the inspector's check passes.
TEST_F(PlayLogAcrossStarts, EachOfThePlayersTakingTurnsHasHisOwnMoneyInHisRows) {
    const struct {
        const char* what;
        std::vector<std::size_t> players;
        std::vector<int> options;       // set for the tournament beside the player record's own
        std::vector<int> dealt;          // the first cards of the players in seat order and the dealer's up card,
                                         // then the second cards and the dealer's hole card
        std::vector<int> draws;          // the cards drawn, in the order of play
        const char* atOffer;             // each player's answer at the insurance offer, in seat order ("" none)
        std::vector<std::size_t> sevens;  // the players who bet $1 on sevens beside their bet
        const char* keys;                // the plays, in the order of the turns
        const char* rows;                // each hand row's result, seat and money (doubled)
    } cases[] = {
        // Seat 3 splits his eights against the 9: the first hand busts in his turn, the second's 18 loses to the
        // dealer's 19; seat 4 doubles 11 to 21.
        {"two players, a split hand busted in its turn", {3, 4}, {}, {Eight, Five, Nine, Eight, Six, Ten},
         {Five, Ten, Ten, Ten}, "", {}, "phsd", "L 3 990, W 4 1020, L 3 980"},
        // Seat 3 busts his 16, seat 4 doubles 11 to 21, seat 5 splits his eights and busts the first hand.
        {"three players, a split and a double", {3, 4, 5}, {}, {Ten, Five, Eight, Nine, Six, Six, Eight, Ten},
         {Ten, Ten, Five, Ten, Ten}, "", {}, "hdphs", "L 3 990, L 5 990, L 5 980, W 4 1020"},
        // Seat 4 gives up his 16 at the offer, his $1 sevens bet lost when the dealer plays; seat 3 busts his 16
        // before that.
        {"two players, a sevens bet of a spot given up at the offer", {3, 4},
         {OptInsurance, OptEarlySurrender, OptSevensSideBet}, {Ten, Ten, Ace, Six, Six, Eight}, {Ten}, "NR", {4},
         "h", "S 4 993, L 3 990"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data_ = NewDataFolder(dir_);
        ASSERT_FALSE(data_.isEmpty());
        ASSERT_NO_FATAL_FAILURE(StartPlayersTakingTurns(c.players, c.options));

        std::vector<int> shoe = c.dealt;
        shoe.insert(shoe.end(), c.draws.begin(), c.draws.end());
        shoe.insert(shoe.end(), 10, Ten);
        MouseTableTest::ScriptShoe(shoe);
        // At the offer each player answers in his turn.
        std::set<int> answered;
        std::function<void()> watch = [&] {
            if (game.InsuranceOffered != 0 && game.TurnSeat >= 3 && answered.insert(game.TurnSeat).second) {
                const auto at = std::find(c.players.begin(), c.players.end(), static_cast<std::size_t>(game.TurnSeat));
                const auto i = static_cast<std::size_t>(at - c.players.begin());
                if (i < std::strlen(c.atOffer)) Key(static_cast<char>(std::tolower(c.atOffer[i])));
            }
            if (!game.RoundEnding) clock_->After(0.001, watch);
        };
        if (std::strlen(c.atOffer) > 0) clock_->After(0.001, watch);
        for (int guard = 0; guard < 8 && !game.RoundInProgress; ++guard) {
            const int seat = game.TurnSeat;
            if (std::find(c.sevens.begin(), c.sevens.end(), static_cast<std::size_t>(seat)) != c.sevens.end() &&
                game.MoneyTable[seat * 6][SideBetA] == Currency{}) {
                // The player's $1 from his rack (the turn's chips) on the spot's sevens circle.
                game.MoneyTable[seat * 6][SideBetA] = Currency(1);
                game.Bankroll -= Currency(1);
            }
            Key('b');
            Key('g');
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(game.RoundInProgress) << "the hand was not dealt";
        for (const char* k = c.keys; *k && game.RoundInProgress; ++k) Key(*k);
        for (int guard = 0; guard < 12 && game.RoundInProgress; ++guard) Key('s');
        ASSERT_FALSE(game.RoundInProgress);
        EndProgram();

        EXPECT_EQ(LoggedHandRows(data_, {"logstat", "tips", "currentmoney"}).toStdString(), c.rows);
        ExpectTheCheckPasses();
    }
}

// Players taking turns at the tournament table, two or three of them at seats 3 to 5, the computer seats out of play,
// with tipping on. Each player in his turn carries two $1 chips from his rack to where a lone player's tipping line
// lies in front of his spot (the tournament's felt draws no line there), before his $5 bet or after it. His row names
// his seat where a lone player's tells the tip, so no tip of his could be told: the chips join his bet, as they would
// with tipping off. Each wins his $7; each row holds his own money, and the inspector's check passes.
TEST_F(PlayLogAcrossStarts, APlayerTakingTurnsLaysNoTipHisRowCouldNotTell) {
    const struct {
        const char* what;
        std::vector<std::size_t> players;
        bool tipBeforeTheBet;  // the chips carried while no bet lies on the spot; else after the bet
        const char* rows;      // each hand row's result, seat and money (doubled)
    } cases[] = {
        {"two players, no bet on the spot", {3, 4}, true, "W 4 1014, W 3 1014"},
        {"two players, on a bet spot", {3, 4}, false, "W 4 1014, W 3 1014"},
        {"three players, no bet on the spot", {3, 4, 5}, true, "W 5 1014, W 4 1014, W 3 1014"},
        {"three players, on a bet spot", {3, 4, 5}, false, "W 5 1014, W 4 1014, W 3 1014"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data_ = NewDataFolder(dir_);
        ASSERT_FALSE(data_.isEmpty());
        ASSERT_NO_FATAL_FAILURE(StartPlayersTakingTurns(c.players, {OptTipping}));

        // Every player's 20 against the dealer's 17.
        std::vector<int> shoe(2 * c.players.size() + 1, Ten);
        shoe.push_back(Seven);
        shoe.insert(shoe.end(), 10, Ten);
        MouseTableTest::ScriptShoe(shoe);
        std::set<int> turns;
        for (int guard = 0; guard < 8 && !game.RoundInProgress; ++guard) {
            const int seat = game.TurnSeat, spot = seat * 6;
            ASSERT_TRUE(turns.insert(seat).second) << "seat " << seat << " had his turn already";
            const Currency chips = game.Bankroll;
            const QPointF line(game.CardPlace[spot * 10].x() + game.ChipWidth, game.SeatSpotY[seat] + 2.05 * game.ChipHeight);
            if (c.tipBeforeTheBet) MouseTableTest::CarryChips(1, 2, line);
            Key('b');
            if (!c.tipBeforeTheBet) MouseTableTest::CarryChips(1, 2, line);
            EXPECT_EQ(game.MoneyTable[spot][Tip], Currency{}) << "seat " << seat;
            EXPECT_EQ(game.MoneyTable[spot][MainBet], Currency(7)) << "seat " << seat;
            EXPECT_EQ(game.Bankroll, chips - Currency(7)) << "seat " << seat;
            Key('g');
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(game.RoundInProgress) << "the hand was not dealt";
        EXPECT_EQ(turns.size(), c.players.size());
        for (int guard = 0; guard < 12 && game.RoundInProgress; ++guard) Key('s');
        ASSERT_FALSE(game.RoundInProgress);
        // Each player's $500 and the $7 he won: his chips and the $14 on his spot.
        for (std::size_t seat : c.players)
            EXPECT_EQ(game.SeatChips[seat] + SeatMoneyOnTable(static_cast<int>(seat)), Currency(507)) << "seat " << seat;
        EndProgram();

        EXPECT_EQ(LoggedHandRows(data_, {"logstat", "tips", "currentmoney"}).toStdString(), c.rows);
        ExpectTheCheckPasses();
    }
}

// Players taking turns at the tournament table, two or three of them at seats 3 to 5, the computer seats out of play,
// in a round that starts each with $8 at a $5 table. In the first hand each bets $5 with B and deals with G: seat 3's
// 17 loses to the dealer's 20 and leaves him $3, the others' 20s push and ride. In the next hand seat 3, whose chips
// are below the minimum, either carries his last three $1 chips to his spot, which are his bet, or deals with nothing
// on it and is passed on; or every player first clears his spot with 0 and deals, the deal is refused with nothing bet
// (" Please place a bet "), and the turns begin again at the hand's first seat, where each bets as before. Each turn
// ends with G (or the strip's Deal tool), the hand is dealt, and every 20 beats the dealer's 17. Each player's rows
// hold his own money, and the inspector's check passes.
TEST_F(PlayLogAcrossStarts, APlayerTakingTurnsBetsHisLastChipsOrIsPassedOnWithNothingOnHisSpot) {
    const struct {
        const char* what;
        std::vector<std::size_t> players;
        bool lastChips;    // seat 3 bets his $3 (else he deals with nothing on his spot)
        bool allPass;      // first every player clears his spot and deals
        bool byTool;       // the next hand's turns end with the strip's Deal tool, not G
        const char* rows;  // each hand row's result, seat and money (doubled)
    } cases[] = {
        {"two players, the last chips bet", {3, 4}, true, false, false, "P 4 16, L 3 6, W 4 26, W 3 12"},
        {"two players, nothing on the spot", {3, 4}, false, false, false, "P 4 16, L 3 6, W 4 26"},
        {"three players, the last chips bet", {3, 4, 5}, true, false, true,
         "P 5 16, P 4 16, L 3 6, W 5 26, W 4 26, W 3 12"},
        {"three players, nothing on the spot", {3, 4, 5}, false, false, true, "P 5 16, P 4 16, L 3 6, W 5 26, W 4 26"},
        {"two players, every player passes first", {3, 4}, true, true, false, "P 4 16, L 3 6, W 4 26, W 3 12"},
    };
    const auto deal = [](bool byTool) {
        if (byTool) {
            Tool& tool = W().BBar->Bands(QStringLiteral("Controls")).Tools(QStringLiteral("cmdhit"));
            ASSERT_EQ(tool.Caption(), QStringLiteral("&Deal"));
            ASSERT_TRUE(tool.Enabled());
            tool.Action()->trigger();
        } else {
            Key('g');
        }
        QCoreApplication::processEvents();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data_ = NewDataFolder(dir_);
        ASSERT_FALSE(data_.isEmpty());
        ASSERT_NO_FATAL_FAILURE(StartPlayersTakingTurns(c.players, {}, false, [] {
            auto& def = game.CurrentTournamentDef;
            def.RoundChips[0] = 8;
            def.RoundMinBets[0] = 5;
            def.RoundLengths[0] = 10;
        }));
        ASSERT_EQ(game.TableMinBet, Currency(5));
        // The first hand: seat 3's 17 and the others' 20s against the dealer's 20.
        std::vector<int> shoe(c.players.size() + 1, Ten);
        shoe.push_back(Seven);
        shoe.insert(shoe.end(), c.players.size(), Ten);
        shoe.insert(shoe.end(), 10, Ten);
        MouseTableTest::ScriptShoe(shoe);
        for (int guard = 0; guard < 8 && !game.RoundInProgress; ++guard) {
            Key('b');
            Key('g');
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(game.RoundInProgress) << "the first hand was not dealt";
        for (int guard = 0; guard < 12 && game.RoundInProgress; ++guard) Key('s');
        ASSERT_FALSE(game.RoundInProgress);
        ASSERT_EQ(SeatChipsOffTheTable(3), Currency(3));
        ASSERT_EQ(SeatMoneyOnTable(3), Currency{});

        // Every 20 against the dealer's 17 in the next hand.
        const std::size_t dealt = c.lastChips ? c.players.size() : c.players.size() - 1;
        std::vector<int> next(2 * dealt + 1, Ten);
        next.push_back(Seven);
        next.insert(next.end(), 10, Ten);
        MouseTableTest::ScriptShoe(next);
        if (c.allPass) {
            const int first = game.TurnSeat;
            std::set<int> passed;
            for (std::size_t turn = 0; turn < c.players.size(); ++turn) {
                const int seat = game.TurnSeat;
                ASSERT_TRUE(passed.insert(seat).second) << "seat " << seat << " had his turn already";
                Key('0');
                ASSERT_EQ(SeatMoneyOnTable(seat), Currency{}) << "seat " << seat;
                ASSERT_NO_FATAL_FAILURE(deal(c.byTool));
                ASSERT_FALSE(game.RoundInProgress);
            }
            EXPECT_EQ(game.StatusText, QStringLiteral(" Please place a bet "));
            ASSERT_EQ(game.TurnSeat, first) << "the turns did not begin again";
            ASSERT_FALSE(game.TurnsEnded);
            ASSERT_TRUE(W().BBar->Bands(QStringLiteral("Controls")).Tools(QStringLiteral("cmdhit")).Enabled());
        }
        std::set<int> turns;
        for (int guard = 0; guard < 8 && !game.RoundInProgress; ++guard) {
            const int seat = game.TurnSeat;
            ASSERT_TRUE(turns.insert(seat).second) << "seat " << seat << " had his turn already";
            if (seat == 3 && c.lastChips) {
                MouseTableTest::CarryChips(1, 3, MouseTableTest::BoxPoint(18));
                ASSERT_EQ(game.MoneyTable[18][MainBet], Currency(3));
                ASSERT_EQ(game.Bankroll, Currency{});
            } else if (seat != 3 && SeatMoneyOnTable(seat) == Currency{}) {
                Key('b');
            }
            ASSERT_NO_FATAL_FAILURE(deal(c.byTool));
            if (game.RoundInProgress) break;
            ASSERT_NE(game.TurnSeat, seat) << "seat " << seat << "'s turn did not end: " << game.StatusText.toStdString();
        }
        ASSERT_TRUE(game.RoundInProgress) << "the next hand was not dealt";
        EXPECT_EQ(turns.size(), c.players.size());
        EXPECT_EQ(game.CardValues[180] != 0, c.lastChips) << "seat 3 dealt in";
        for (int guard = 0; guard < 12 && game.RoundInProgress; ++guard) Key('s');
        ASSERT_FALSE(game.RoundInProgress);
        EndProgram();

        EXPECT_EQ(LoggedHandRows(data_, {"logstat", "tips", "currentmoney"}).toStdString(), c.rows);
        ExpectTheCheckPasses();
    }
}

// Two players taking turns at the tournament table among the computer players: each bets $10, pushes and leaves it
// riding on his spot. While a sweep places the computer players' bets no turn runs and no rack is anyone's: the keys
// that clear a spot's bets (0) and bet the minimum (B) move nothing then, where they took the last player's $10 into
// the empty rack, bet $5 of it and lost the rest when his next turn filled the rack with his chips; nor does a drag
// of his bet to the rack while the sweep that Pause and Continue start again runs (the deal not asked for, the mouse
// takes chips then), which lifted it into the same empty rack. Each player's chips stay whole through the next
// hands, pushed again, and the inspector's check passes.
TEST_F(PlayLogAcrossStarts, KeysAndTheMouseBetweenTheTurnsOfPlayersTakingTurnsMoveNoChips) {
    const std::vector<std::size_t> players{3, 4};
    ASSERT_NO_FATAL_FAILURE(StartPlayersTakingTurns(players, {}, true));
    const auto seatTotal = [](std::size_t seat) {
        const Currency chips = static_cast<int>(seat) == RackSeat() ? game.Bankroll : game.SeatChips[seat];
        return chips + SeatMoneyOnTable(static_cast<int>(seat));
    };
    // Each player's turn: his keys, then G, until the hand is dealt; then stands until it is over.
    // Every hand a 20: each pushes the dealer's.
    const auto playHand = [&](const char* keys) {
        for (int guard = 0; guard < 8 && !game.RoundInProgress; ++guard) {
            for (const char* k = keys; *k; ++k) Key(*k);
            MouseTableTest::ScriptShoe(std::vector<int>(60, Ten));
            Key('g');
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(game.RoundInProgress) << "the hand was not dealt";
        for (int guard = 0; guard < 12 && game.RoundInProgress; ++guard) Key('s');
        ASSERT_FALSE(game.RoundInProgress);
    };
    // Each player bets $10: the push leaves it riding on his spot.
    ASSERT_NO_FATAL_FAILURE(playHand("bb"));
    for (std::size_t seat : players) ASSERT_EQ(seatTotal(seat), Currency(500)) << "seat " << seat;

    // The first moment between two turns while a sweep places the computer players' bets (after the deal was
    // asked for, or not): the seat whose turn ran last, and what rides on his spot after `act`.
    struct Between {
        int seat = 0;
        Currency riding{};
        std::function<void()> watch;  // looks again at the next pass until the moment came
    };
    const auto watchBetweenTurns = [&](Between& at, bool dealAskedFor, std::function<void()> act) {
        at.watch = [&at, dealAskedFor, act, this] {
            if (at.seat == 0 && !game.RoundInProgress && game.TurnsEnded && game.TurnSeat >= 3 &&
                game.DealRequested == dealAskedFor) {
                at.seat = game.TurnSeat;
                act();
                const auto spot = static_cast<std::size_t>(at.seat * 6);
                at.riding = game.MoneyTable[spot][MainBet] + game.MoneyTable[spot][Winnings];
                EXPECT_EQ(game.Bankroll, Currency{}) << "seat " << at.seat;
            }
            if (at.seat == 0 && game.TableInPlay) clock_->After(0.001, at.watch);
        };
        clock_->After(0.001, at.watch);
    };
    Between keys, drag;
    watchBetweenTurns(keys, true, [this] {
        Key('0');
        Key('b');
    });
    // The riding $10 dealt again, and pushed again.
    ASSERT_NO_FATAL_FAILURE(playHand(""));
    ASSERT_NE(keys.seat, 0) << "no moment between the turns came";
    EXPECT_EQ(keys.riding, Currency(10)) << "seat " << keys.seat << "'s spot after the keys";
    for (std::size_t seat : players) EXPECT_EQ(seatTotal(seat), Currency(500)) << "seat " << seat;

    // At a hand's first turn, Pause, and Restart on the cover: the betting starts again, from the hand's first seat.
    // The first seat moves on by one every hand: the hands are played until it is a computer player's.
    watchBetweenTurns(drag, false, [] {
        // A press on the bet's bottom chip, which in his turn lifts his bet.
        const QPoint spot = game.BetPlace[static_cast<std::size_t>(game.TurnSeat * 6)];
        const QPointF bet(spot.x() + 1.5 * game.ChipWidth, spot.y() + 0.5 * game.ChipHeight);
        const QPointF rack = MouseTableTest::RackPoint(0, 1);
        MouseTableTest::Drag(bet.x(), bet.y(), rack.x(), rack.y());
    });
    auto* restart = W().findChild<Command3D*>(QStringLiteral("cmdRestart"));
    ASSERT_NE(restart, nullptr);
    for (int hand = 0; hand < 6 && drag.seat == 0; ++hand) {
        ASSERT_FALSE(game.TurnsEnded);
        ASSERT_NO_FATAL_FAILURE(ClickOn(*W().cmdGo));
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Continue"));
        ASSERT_NO_FATAL_FAILURE(ClickOn(*restart));
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
        if (drag.seat == 0) {
            ASSERT_NO_FATAL_FAILURE(playHand(""));
        }
    }
    ASSERT_NE(drag.seat, 0) << "no moment between the turns came";
    EXPECT_EQ(drag.riding, Currency(10)) << "seat " << drag.seat << "'s spot after the drag";
    ASSERT_NO_FATAL_FAILURE(playHand(""));
    for (std::size_t seat : players) EXPECT_EQ(seatTotal(seat), Currency(500)) << "seat " << seat;
    EndProgram();
    ExpectTheCheckPasses();
}

// Ann is alone at the tournament table: her first hand ends the round, and she ends the program between two rounds.
// The next start's row carries the chips that round left her, and the next round's rows its own chips.
TEST_F(PlayLogAcrossStarts, ATournamentLeftBetweenRoundsStartsFromTheChipsTheRoundLeft) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 800, 600, TournamentMode, 1));
    for (int seat : {1, 2, 3, 5, 6}) game.CurrentPlayer.SeatInPlay[static_cast<std::size_t>(seat)] = 0;
    // Ann's 20 against the dealer's 17.
    ASSERT_NO_FATAL_FAILURE(PlayTournamentHands(1, {Ten, Ten, Ten, Seven}));
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Next"));
    EndProgram();
    ASSERT_NO_FATAL_FAILURE(StartStoredPlayer(data_, 800, 600));
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Next"));
    ASSERT_NO_FATAL_FAILURE(PlayTournamentHands(1));
    EndProgram();

    // The first round at $500, whose hand Ann wins ($505); the next start at the $505 she holds; the second round
    // at its own $1,000 chips, and its hand.
    EXPECT_EQ(Rows(data_).toStdString(), "C 1000, C 1000, C 1000, X , W 1010, X , C 1010, C 2000, X , P 2000, X ");
    ExpectTheCheckPasses();
}

// Ann is alone at the tournament table and stakes every chip of the first round on one hand, which she loses: no
// seat holds chips, a tie that ends the round, and she ends the program. The next start's row carries the $0 she
// holds (not the round's starting chips), and the next round's rows its own chips.
TEST_F(PlayLogAcrossStarts, ATournamentRoundEndedWithNoSeatHoldingChipsStartsFromNothing) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 800, 600, TournamentMode, 1));
    for (int seat : {1, 2, 3, 5, 6}) game.CurrentPlayer.SeatInPlay[static_cast<std::size_t>(seat)] = 0;
    game.CurrentTournamentDef.RoundMaxBets[0] = game.CurrentTournamentDef.RoundChips[0];
    FillDefaultKeyMap(game.CurrentPlayer);
    game.CurrentPlayer.BurnCards = 0;
    W().cmdGo->Press();
    QCoreApplication::processEvents();
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
    // All of her $500 on the spot; her 17 against the dealer's 20.
    game.MoneyTable[game.UserSpot1][MainBet] = game.Bankroll;
    game.Bankroll = Currency{};
    MouseTableTest::ScriptShoe({Ten, Ten, Seven, Ten, Ten, Ten, Ten, Ten});
    Key('g');
    for (int guard = 0; guard < 5 && game.RoundInProgress; ++guard) Key('s');
    ASSERT_FALSE(game.RoundInProgress);
    ASSERT_EQ(game.StatusText, QStringLiteral(" You have tied and will be promoted to the next round. "));
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Next"));
    EndProgram();
    ASSERT_NO_FATAL_FAILURE(StartStoredPlayer(data_, 800, 600));
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Next"));
    EXPECT_EQ(game.SeatChipLabel[4].trimmed(), QStringLiteral("$0"));
    ASSERT_NO_FATAL_FAILURE(PlayTournamentHands(1));
    EndProgram();

    // The first round at $500, lost whole; the next start at the $0 Ann holds; the second round at its own $1,000
    // chips, and its hand.
    EXPECT_EQ(Rows(data_).toStdString(), "C 1000, C 1000, C 1000, X , L 0, X , C 0, C 2000, X , P 2000, X ");
    ExpectTheCheckPasses();
}

// Players taking turns at the tournament table, each with $100 chips: each bets $60 with B and doubles his 11 with D,
// for the $40 his rack still holds. His row tells the hand's whole stake, $100, as its bet, with the small letter of a
// double for less ("h"), so that its result gives the money it moved: won, lost, or come back in a push (the bet alone,
// no double told). The inspector's check passes.
TEST_F(PlayLogAcrossStarts, ADoubleForWhatTheRackHoldsLogsTheStakeTheHandHad) {
    const struct {
        const char* what;
        std::vector<std::size_t> players;
        int draw, dealerDraw;  // each player's double card; the dealer's card to his 16
        const char* rows;      // each hand row's result, seat, double letter, bet and money (doubled)
    } cases[] = {
        {"three players win", {3, 4, 5}, Ten, Ten, "W 5 h 200 400, W 4 h 200 400, W 3 h 200 400"},
        {"three players push", {3, 4, 5}, Ten, Five, "P 5 N 120 200, P 4 N 120 200, P 3 N 120 200"},
        {"Ann alone loses", {4}, 2, 4, "L 0 h 200 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data_ = NewDataFolder(dir_);
        ASSERT_FALSE(data_.isEmpty());
        ASSERT_NO_FATAL_FAILURE(StartPlayersTakingTurns(c.players, {OptDoubleOn10And11}, false, [] {
            game.CurrentTournamentDef.RoundChips[0] = 100;
            game.CurrentTournamentDef.RoundMinBets[0] = 5;
            game.CurrentTournamentDef.RoundMaxBets[0] = 250;
        }));
        // Every player 6-5, the dealer 6-10.
        std::vector<int> shoe(c.players.size(), Six);
        shoe.push_back(Six);
        shoe.insert(shoe.end(), c.players.size(), Five);
        shoe.push_back(Ten);
        shoe.insert(shoe.end(), c.players.size(), c.draw);
        shoe.push_back(c.dealerDraw);
        shoe.insert(shoe.end(), 10, Ten);
        MouseTableTest::ScriptShoe(shoe);
        for (int guard = 0; guard < 8 && !game.RoundInProgress; ++guard) {
            for (int chip = 0; chip < 12; ++chip) Key('b');
            ASSERT_EQ(game.Bankroll, Currency(40)) << "seat " << game.TurnSeat;
            Key('g');
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(game.RoundInProgress) << "the hand was not dealt";
        for (int guard = 0; guard < 6 && game.RoundInProgress; ++guard) {
            ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Double));
            const int hand = game.CurrentHand;
            Key('d');
            // The last player's double ends the round, which takes the hand's money off the table.
            if (game.RoundInProgress) {
                ASSERT_EQ(game.MoneyTable[hand][DoubleDown], Currency(40)) << "the double takes what the rack holds";
            }
        }
        ASSERT_FALSE(game.RoundInProgress);
        EndProgram();

        EXPECT_EQ(LoggedHandRows(data_, {"logstat", "tips", "logdd", "logbet", "currentmoney"}).toStdString(), c.rows);
        ExpectTheCheckPasses();
    }
}

// Ann at the classic table bets $10, types $5 in the bet box on her 11 and doubles for it with Enter: her 21 wins
// against the dealer's bust. Her row tells the hand's $15 stake as its bet, with the small letter of a double for
// less, and the inspector's check passes.
TEST_F(PlayLogAcrossStarts, ADoubleForLessTypedInTheBetBoxLogsTheStakeTheHandHad) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 1024, 768, ClassicSixSeats, 1));
    SetOption(OptKeypadDoubleForLess, true);
    SetOption(OptDoubleOn10And11, true);
    FillDefaultKeyMap(game.CurrentPlayer);
    game.CurrentPlayer.BurnCards = 0;
    const int spot = game.UserSpot1;
    Key('b');
    Key('b');
    ASSERT_EQ(game.MoneyTable[spot][MainBet], Currency(10));
    // Ann 6-5, every other seat 10-7, the dealer 6-10; her double card a ten, the dealer's a ten.
    std::vector<int> shoe;
    for (int pass : {1, 2}) {
        for (int h = 6; h <= 42; h += 6)
            if (game.HandOwner[h] != SpotState::Empty && game.MoneyTable[h][MainBet] > Currency{})
                shoe.push_back(h == spot ? (pass == 1 ? Six : Five) : (pass == 1 ? Ten : Seven));
        shoe.push_back(pass == 1 ? Six : Ten);
    }
    shoe.insert(shoe.end(), 10, Ten);
    MouseTableTest::ScriptShoe(shoe);
    Key('g');
    ASSERT_TRUE(game.RoundInProgress && IsPlayButtonEnabled(PlayButton::Double));
    const Currency before = game.Bankroll;
    Key('+');
    Key('5');
    Key('\r');
    EXPECT_EQ(game.Bankroll, before - Currency(5)) << "the double takes the $5 typed";
    for (int guard = 0; guard < 5 && game.RoundInProgress; ++guard) Key('s');
    ASSERT_FALSE(game.RoundInProgress);
    EndProgram();
    EXPECT_TRUE(LoggedHandRows(data_, {"logstat", "logdd", "logbet"}).endsWith(QStringLiteral("W h 30")))
        << LoggedHandRows(data_, {"logstat", "logdd", "logbet"}).toStdString();
    ExpectTheCheckPasses();
}

// Three players take turns at the tournament table, and the program is killed in a hand's settlement: once the
// program has written the first settled player's row, or once a row of the hand can be read in the log. At the next
// start the log and the tournament agree: either the hand is played again and no row of it was kept, or it was
// played and each player's row of it is in the log. The next hand follows, and the check passes.
class TournamentHandKilled : public PlayLogAcrossStarts {
protected:
    void SetUp() override {
        PlayLogAcrossStarts::SetUp();
        // The killed run is a child process of its own, started afresh (the window's threads are not forked along),
        // which plays in the folder this run names.
        style_ = GTEST_FLAG_GET(death_test_style);
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        if (qEnvironmentVariableIsEmpty(FolderVariable)) {
            ownsVariable_ = true;
            qputenv(FolderVariable, data_.toLocal8Bit());
        }
        data_ = QString::fromLocal8Bit(qgetenv(FolderVariable));
    }
    void TearDown() override {
        if (ownsVariable_) qunsetenv(FolderVariable);
        GTEST_FLAG_SET(death_test_style, style_);
        PlayLogAcrossStarts::TearDown();
    }

    // The hand rows a reader of the log finds.
    static int HandRowsInTheLog(const QString& data) {
        Database log;
        if (!log.Open(data + PlayLogFileName)) return 0;
        const QList<QVariantMap> rows = log.Select(QStringLiteral("SELECT COUNT(*) AS n FROM log WHERE hands IS NOT NULL"));
        return rows.isEmpty() ? 0 : rows.first().value("n").toInt();
    }

    // The three players win a hand, and the program is killed at the first moment `killNow` is true. The next start
    // takes the tournament up again ("Restart") and the players win the next hand. Each hand row's result and seat.
    void KillInAHandAndPlayOn(const std::function<bool()>& killNow, const char* rows) {
        const std::vector<std::size_t> players{3, 4, 5};
        EXPECT_EXIT(
            {
                StartPlayersTakingTurns(players);
                if (::testing::Test::HasFailure() || HandRowsInTheLog(data_) != 0) std::_Exit(3);
                std::function<void()> watch = [&] {
                    if (killNow()) ::raise(SIGKILL);
                    clock_->After(0.001, watch);
                };
                clock_->After(0.001, watch);
                PlayersWinAHand(players);
                WaitSeconds(1.0f);
                std::_Exit(4);
            },
            ::testing::KilledBySignal(SIGKILL), "");

        ASSERT_NO_FATAL_FAILURE(StartStoredPlayer(data_, 800, 600));
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Restart"));
        W().cmdGo->Press();
        QCoreApplication::processEvents();
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
        ASSERT_NO_FATAL_FAILURE(PlayersWinAHand(players));
        EndProgram();
        EXPECT_EQ(LoggedHandRows(data_, {"logstat", "tips"}).toStdString(), rows);
        ExpectTheCheckPasses();
    }

    static constexpr const char* FolderVariable = "DMBJ_TEST_KILLED_HAND_FOLDER";
    std::string style_;
    bool ownsVariable_ = false;
};

TEST_F(TournamentHandKilled, OnceTheFirstRowIsWrittenTheHandIsPlayedAgainWithNoRowOfItKept) {
    KillInAHandAndPlayOn([] { return game.HandRowId[30] != 0 || game.HandRowId[24] != 0 || game.HandRowId[18] != 0; },
                         "W 5, W 4, W 3");
}

TEST_F(TournamentHandKilled, OnceARowOfTheHandIsInTheLogTheHandIsPlayedWithEveryRowOfIt) {
    const QString data = data_;
    KillInAHandAndPlayOn([data] { return HandRowsInTheLog(data) > 0; }, "W 5, W 4, W 3, W 5, W 4, W 3");
}

// The log's file damaged or removed between the rows of a hand of players taking turns (the hand's rows are held
// back until its end stores the tournament's state): the player is told once that a new log was started, and the
// hand's rows go into the new log, which opens with the money the player holds and the chips every seat held before
// the hand (the last seats row again), so that each player's rows follow from his seat's chips and the check passes.
TEST_F(PlayLogAcrossStarts, ATournamentHandsLogSpoiledBetweenItsRowsGoesOnInANewLog) {
    const struct {
        const char* what;
        void (*spoil)(const QString& path);
        const char* told;
    } cases[] = {
        {"overwritten", [](const QString& path) {
             QFile f(path);
             if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(QByteArray(12288, '\x5A'));
         }, "is damaged"},
        {"removed", [](const QString& path) { QFile::remove(path); }, "was removed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data_ = NewDataFolder(dir_);
        const std::vector<std::size_t> players{3, 4, 5};
        ASSERT_NO_FATAL_FAILURE(StartPlayersTakingTurns(players));
        ASSERT_NO_FATAL_FAILURE(PlayersWinAHand(players));
        ScriptedDialogs dialogs;
        dialogs.Answer(vbOK, c.told);
        bool spoiled = false;
        const QString path = data_ + PlayLogFileName;
        std::function<void()> watch = [&] {
            if (!spoiled && (game.HandRowId[30] != 0 || game.HandRowId[24] != 0 || game.HandRowId[18] != 0)) {
                spoiled = true;
                c.spoil(path);
            }
            if (game.RoundInProgress || !spoiled) clock_->After(0.001, watch);
        };
        clock_->After(0.001, watch);
        ASSERT_NO_FATAL_FAILURE(PlayersWinAHand(players));
        ASSERT_TRUE(spoiled);
        ASSERT_NO_FATAL_FAILURE(PlayersWinAHand(players));
        EndProgram();
        EXPECT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_TRUE(dialogs.Texts().value(0).contains("A new play log was started")) << dialogs.Texts().value(0).toStdString();
        ExpectTheCheckPasses();
        // The new log holds the spoiled hand whole and the hand after it.
        EXPECT_EQ(LoggedHandRows(data_, {"logstat", "tips"}).toStdString(), "W 5, W 4, W 3, W 5, W 4, W 3");
    }
}

}  // namespace
}  // namespace play_log_across_starts
}  // namespace dmbj::test
