// A tournament left between two rounds (its Go button reading "Next") and started again: the panel and the labels
// under the seats show the chips each seat ended the round with, not 0 until Next is pressed, and Next plays the
// user's chips on when the rounds keep the bankroll; a round that ended before its length (no other seat holds
// chips) is ended at the next start too. A round stopped and left by the pause overlay's Exit shows,
// at the next start, the chips each seat held when it stopped, before Restart and after it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include "geometry/TableWindow.h"
#include "platform/Controls3D.h"
#include "presentation/Chips.h"
#include "play/PlayActions.h"
#include "play/PlayButtons.h"
#include "platform/Random.h"
#include "round/DealTriggers.h"
#include "round/Shoe.h"
#include "round/Timers.h"
#include "round/Tournament.h"
#include "round/TournamentPanel.h"
#include "session/Options.h"
#include "play/MoneyTable.h"
#include "session/PlayerFile.h"
#include "session/StartUpValues.h"
#include "shared/Options.h"
#include "support/ProgramRun.h"
#include "support/ScriptedShoe.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

constexpr int TournamentMode = 7;  // the setup window's table mode

class TournamentNextStart : public test::NewPlayerTest {
protected:
    static TableForm& W() { return *TableWindow().Peek(); }
    // Stop, then the overlay's Exit, which closes the table; the program ends and starts again on the data folder.
    void StopExitAndStartAgain() {
        W().cmdStop->Press();
        auto* leave = W().findChild<Command3D*>(QStringLiteral("cmdLeave"));
        ASSERT_NE(leave, nullptr);
        ASSERT_TRUE(leave->Visible());
        leave->Press();
        ASSERT_FALSE(TableWindow().IsLoaded());
        test::EndProgram();
        ASSERT_NO_FATAL_FAILURE(test::StartStoredPlayer(data_, 1024, 768));
    }

    // The user stands on every hand and bets the minimum between hands until `hands` more have been played.
    static void PlayHands(int hands) {
        const int until = game.CurrentPlayer.RoundProgress + hands;
        for (int guard = 0; game.CurrentPlayer.RoundProgress < until && game.GoButtonCaption == QStringLiteral("Pause") &&
                            guard < 500;
             ++guard) {
            if (game.RoundInProgress &&
                (IsPlayButtonEnabled(PlayButton::Stand) || IsPlayButtonEnabled(PlayButton::Hit))) {
                CmdStandClick();
            } else if (!game.RoundInProgress) {
                if (game.MoneyTable[24][BetKind::MainBet] == Currency{} && game.Bankroll >= game.TableMinBet) {
                    game.MoneyTable[24][BetKind::MainBet] = game.TableMinBet;
                    game.Bankroll -= game.TableMinBet;
                }
                ClickControlStrip();
            } else {
                QCoreApplication::processEvents();
            }
        }
    }

    // The user bets the minimum and stands on every hand until the round wants the Go button.
    static void PlayRound() { PlayHands(1 << 20); }

    // The pixels of the seat's chip label on the screen.
    static QImage SeatLabelPixels(int seat) {
        const QRect box = SeatLabelBox(seat);
        const int y = box.top() + qRound(20.0 * game.TableScaleNum / std::max(1, game.TableScaleDen));
        return W().frmtableX->Screen().Image().copy(box.left() - box.width() / 2, y, 2 * box.width(), 2 * box.height());
    }

    // True when the screen shows the seat's chip label as `text` reads: drawing that text changes no pixel of it.
    static bool ScreenShowsSeatLabel(int seat, const QString& text) {
        const QImage shown = SeatLabelPixels(seat);
        const QString kept = game.SeatChipLabel[static_cast<std::size_t>(seat)];
        game.SeatChipLabel[static_cast<std::size_t>(seat)] = text;
        DrawSeatChipLabel(seat);
        const bool same = SeatLabelPixels(seat) == shown;
        game.SeatChipLabel[static_cast<std::size_t>(seat)] = kept;
        DrawSeatChipLabel(seat);
        return same;
    }

    static std::string Joined(const QStringList& texts) { return texts.join(QStringLiteral(" | ")).toStdString(); }

    static QStringList PanelCounts() {
        QStringList counts;
        for (int k = 0; k < 6; ++k) counts << W().pnltour(k).Caption();
        return counts;
    }
};

TEST_F(TournamentNextStart, TheSeatsShowTheChipsTheyEndedTheRoundWith) {
    SeedRandom(20261216);
    ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 1024, 768, TournamentMode, 1));
    // Rounds of two hands that keep the bankroll from one round to the next.
    SetOption(OptKeepBankroll, true);
    auto& def = game.CurrentTournamentDef;
    ASSERT_GE(def.Rounds, 2);
    for (int r = 0; r < def.Rounds; ++r) def.RoundLengths[static_cast<std::size_t>(r)] = 2;
    W().cmdGo->Press();
    QCoreApplication::processEvents();
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
    const QStringList started = PanelCounts();
    PlayRound();
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Next")) << "these cards no longer take the user to the next round";
    const QStringList ended = PanelCounts();
    std::array<QString, 7> labels{};
    for (int seat = 1; seat <= 6; ++seat) labels[static_cast<std::size_t>(seat)] = game.SeatChipLabel[static_cast<std::size_t>(seat)];
    const Currency userChips = game.SeatChips[4];
    // Some seats won or lost: the standings are not the round's starting chips.
    ASSERT_NE(ended, started);
    test::EndProgram();

    ASSERT_NO_FATAL_FAILURE(test::StartStoredPlayer(data_, 1024, 768));
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Next"));
    EXPECT_EQ(PanelCounts(), ended);
    for (int seat = 1; seat <= 6; ++seat)
        EXPECT_EQ(game.SeatChipLabel[static_cast<std::size_t>(seat)], labels[static_cast<std::size_t>(seat)]) << "seat " << seat;
    // Next: the user's chips go on into the round.
    SetOption(OptKeepBankroll, true);
    W().cmdGo->Press();
    QCoreApplication::processEvents();
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
    EXPECT_EQ(game.Bankroll, userChips);
}

// A round can end before its length: when no other seat holds chips the user goes on to the next round, having won
// the hand ("Other players eliminated") or lost every chip in it ("You have tied"). At the next start that round is
// over: Go reads "Next" and begins the second round with its own chips, and the ended round is not played on. So it
// is for a round of two hands ended at its first, whose player record an earlier build left at the progress of a
// round waiting for its last hand: the chips the history kept of that hand tell it ended.
TEST_F(TournamentNextStart, ARoundEndedByTheOtherSeatsGoingOutIsEndedAtTheNextStart) {
    struct Case {
        const char* name;
        std::vector<int> cards;  // the user's first card, the dealer's, the user's second, the dealer's hole card
        const char* status;
        int length;         // the round's hands
        bool earlierBuild;  // the record's progress as an earlier build left it: the round's length
    };
    const char* const won = " Other players eliminated, you are promoted to the next round. ";
    const char* const tied = " You have tied and will be promoted to the next round. ";
    const Case cases[] = {
        {"the user wins the hand", {10, 10, 10, 7}, won, 5, false},
        {"the user loses every chip", {10, 10, 7, 10}, tied, 5, false},
        {"the user wins the next-to-last hand, an earlier build's record", {10, 10, 10, 7}, won, 2, true},
        {"the user loses every chip at the next-to-last hand, an earlier build's record", {10, 10, 7, 10}, tied, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data_ = test::NewDataFolder(dir_);  // a player of its own for each case
        ASSERT_FALSE(data_.isEmpty());
        messages_.clear();
        SeedRandom(20261219);
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 1024, 768, TournamentMode, 1));
        // A first round in which the whole of the round's chips may be bet; no other seat holds chips.
        auto& def = game.CurrentTournamentDef;
        ASSERT_GE(def.Rounds, 2);
        def.RoundLengths[0] = static_cast<std::int16_t>(c.length);
        def.RoundMaxBets[0] = def.RoundChips[0];
        for (int seat : {1, 2, 3, 5, 6}) game.CurrentPlayer.SeatInPlay[static_cast<std::size_t>(seat)] = 0;
        W().cmdGo->Press();
        QCoreApplication::processEvents();
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
        const Currency chips = game.Bankroll;
        // The user bets every chip, deals and stands.
        game.CurrentPlayer.BurnCards = 0;
        test::LayShoeInOrder(c.cards);
        game.MoneyTable[24][BetKind::MainBet] = chips;
        game.Bankroll = Currency{};
        ClickControlStrip();
        for (int guard = 0; guard < 20 && game.RoundInProgress; ++guard) CmdStandClick();
        ASSERT_FALSE(game.RoundInProgress);
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Next"));
        ASSERT_EQ(game.StatusText.toStdString(), c.status);
        ASSERT_LT(game.CurrentPlayer.TournamentRound, game.CurrentPlayer.TournamentRounds);
        const QStringList ended = PanelCounts();
        if (c.earlierBuild) {
            ASSERT_EQ(game.CurrentPlayer.LogHandsPerRound[1], c.length);
            game.CurrentPlayer.RoundProgress = static_cast<std::int16_t>(c.length);
            SavePlayerRecord();
        }
        test::EndProgram();

        ASSERT_NO_FATAL_FAILURE(test::StartStoredPlayer(data_, 1024, 768));
        EXPECT_EQ(W().cmdGo->Caption().toStdString(), "Next");
        EXPECT_EQ(Joined(PanelCounts()), Joined(ended));
        W().cmdGo->Press();
        QCoreApplication::processEvents();
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
        EXPECT_EQ(game.CurrentPlayer.TournamentRound, 2);
        EXPECT_EQ(game.RoundCounterText.toStdString(), QStringLiteral("2 of %1").arg(def.Rounds).toStdString());
        EXPECT_EQ(game.Bankroll, Currency(game.CurrentTournamentDef.RoundChips[1]));
        test::EndProgram();
    }
}

// The last hand of a round takes the cut card out of the shoe, so the round's end calls for a new shoe: the round's
// result stays in the status box, where the player reads it, for as long as the Go button waits. The new shoe comes
// with the next round.
TEST_F(TournamentNextStart, TheRoundsResultStandsWhenItsLastHandTookTheCutCard) {
    const struct {
        const char* name;
        int rounds;
        const char* status;
        const char* go;
    } cases[] = {
        {"a round before the last", 2, " Round complete, you have been promoted to the next round.", "Next"},
        {"the tournament's last round", 1, " Tournament complete, you have won!", "Start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data_ = test::NewDataFolder(dir_);
        ASSERT_FALSE(data_.isEmpty());
        SeedRandom(20261220);
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 1024, 768, TournamentMode, 1));
        auto& def = game.CurrentTournamentDef;
        ASSERT_GE(def.Rounds, c.rounds);
        def.Rounds = static_cast<std::int16_t>(c.rounds);
        def.RoundLengths[0] = 1;
        W().cmdGo->Press();
        QCoreApplication::processEvents();
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
        // Every hand is 20, the dealer's too: every seat pushes and keeps its chips, and nobody is ahead of the user.
        // The deal reaches the cut card.
        game.CurrentPlayer.BurnCards = 0;
        test::LayShoeOfTens();
        game.CardsDealt = CutCardLimit() - 2;
        game.MoneyTable[24][BetKind::MainBet] = game.TableMinBet;
        game.Bankroll -= game.TableMinBet;
        ClickControlStrip();
        for (int guard = 0; guard < 20 && game.RoundInProgress; ++guard) {
            CmdStandClick();
            QCoreApplication::processEvents();
        }
        ASSERT_FALSE(game.RoundInProgress);
        ASSERT_EQ(W().cmdGo->Caption().toStdString(), c.go);
        ASSERT_GT(game.CardsDealt, CutCardLimit()) << "the hand did not take the cut card out";
        QCoreApplication::processEvents();
        EXPECT_TRUE(W().statbox->isVisible());
        EXPECT_EQ(W().statbox->Caption().toStdString(), c.status);
        // Go: the next round begins with a new shoe.
        W().cmdGo->Press();
        QCoreApplication::processEvents();
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
        EXPECT_EQ(game.CardsDealt, 0);
        test::EndProgram();
    }
}

// The round's result stands in the status box for as long as the Go button waits, whole: a text too long for the
// room beside the tournament panel ran under the panel, which hid its end. At 800 x 600 and 1024 x 768 the user wins
// the hand of a one-hand round (promoted), or of a longer round in which no other seat is in play (the others
// eliminated): the box lies clear of the panel and holds its text, and the screen shows the box's end.
TEST_F(TournamentNextStart, TheRoundsResultStandsClearOfTheTournamentPanel) {
    const struct {
        int width, height, length;
        const char* status;
    } cases[] = {
        {800, 600, 1, " Round complete, you have been promoted to the next round."},
        {800, 600, 5, " Other players eliminated, you are promoted to the next round. "},
        {1024, 768, 1, " Round complete, you have been promoted to the next round."},
        {1024, 768, 5, " Other players eliminated, you are promoted to the next round. "},
    };
    // The tables stand unmaximised at their own sizes, which a screen smaller than the largest of them cannot show.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    if (screen.width() < 1024 || screen.height() < 768)
        GTEST_SKIP() << "needs a screen of at least 1024 x 768, this one is " << screen.width() << " x " << screen.height()
                     << ": run it without QT_QPA_PLATFORM, or as ctest does, with " DMBJ_LARGE_TEST_SCREEN;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        SCOPED_TRACE(c.width);
        data_ = test::NewDataFolder(dir_);
        ASSERT_FALSE(data_.isEmpty());
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, c.width, c.height, TournamentMode, 1));
        ASSERT_EQ(game.TableWidth, c.width);
        auto& def = game.CurrentTournamentDef;
        ASSERT_GE(def.Rounds, 2);
        def.RoundLengths[0] = static_cast<std::int16_t>(c.length);
        for (int seat : {1, 2, 3, 5, 6}) game.CurrentPlayer.SeatInPlay[static_cast<std::size_t>(seat)] = 0;
        W().cmdGo->Press();
        QCoreApplication::processEvents();
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
        // The user's 20 against the dealer's 17.
        game.CurrentPlayer.BurnCards = 0;
        test::LayShoeInOrder({10, 10, 10, 7});
        game.MoneyTable[24][BetKind::MainBet] = game.TableMinBet;
        game.Bankroll -= game.TableMinBet;
        ClickControlStrip();
        for (int guard = 0; guard < 20 && game.RoundInProgress; ++guard) CmdStandClick();
        ASSERT_FALSE(game.RoundInProgress);
        QCoreApplication::processEvents();
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Next"));
        Panel3D& box = *W().statbox;
        ASSERT_TRUE(box.isVisible());
        ASSERT_EQ(box.Caption().toStdString(), c.status);
        ASSERT_TRUE(W().pnlTourn->isVisible());
        const QRect boxPlace(box.mapTo(&W(), QPoint(0, 0)), box.size());
        const QRect panelPlace(W().pnlTourn->mapTo(&W(), QPoint(0, 0)), W().pnlTourn->size());
        EXPECT_FALSE(boxPlace.intersects(panelPlace))
            << "box " << boxPlace.left() << "," << boxPlace.top() << " " << boxPlace.width() << "x" << boxPlace.height()
            << ", panel " << panelPlace.left() << "," << panelPlace.top();
        EXPECT_TRUE(QRect(QPoint(0, 0), W().frmtableX->size()).contains(boxPlace));
        EXPECT_LE(QFontMetrics(box.font()).horizontalAdvance(box.Caption()), box.width());
        // The window as the player sees it: the box's own colour at its right end, which the panel covered.
        const QImage seen = W().grab().toImage();
        const int inside = box.Inset() + 1, y = boxPlace.top() + inside;
        EXPECT_EQ(seen.pixelColor(boxPlace.right() - inside, y), seen.pixelColor(boxPlace.left() + inside, y))
            << "the box's end is hidden";
        test::EndProgram();
    }
}

TEST_F(TournamentNextStart, AStoppedRoundShowsTheSeatsChipsBeforeAndAfterRestart) {
    SeedRandom(20261217);
    ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 1024, 768, TournamentMode, 1));
    W().cmdGo->Press();
    QCoreApplication::processEvents();
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
    const QStringList started = PanelCounts();
    PlayHands(3);
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause")) << "the round goes on after three hands";
    ASSERT_FALSE(game.RoundInProgress);
    const QStringList stopped = PanelCounts();
    // The chips each seat holds, the bets the computer seats have placed for the next hand included: at the next
    // start those bets are not on the table.
    std::array<QString, 7> labels{};
    for (int seat = 1; seat <= 6; ++seat)
        labels[static_cast<std::size_t>(seat)] = SeatChipText(game.SeatChips[static_cast<std::size_t>(seat)]);
    ASSERT_NE(stopped, started) << "some seats won or lost";
    ASSERT_NO_FATAL_FAILURE(StopExitAndStartAgain());
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(Joined(PanelCounts()), Joined(stopped));
    for (int seat = 1; seat <= 6; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        EXPECT_EQ(game.SeatChipLabel[s].toStdString(), labels[s].toStdString()) << "seat " << seat;
        EXPECT_TRUE(ScreenShowsSeatLabel(seat, labels[s])) << "seat " << seat << " shows " << labels[s].toStdString();
    }
    // Restart: the round goes on from those chips.
    W().cmdGo->Press();
    QCoreApplication::processEvents();
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
    EXPECT_EQ(Joined(PanelCounts()), Joined(stopped));
}

// A round of four hands, played by one player against the computer seats or by three players taking turns: after the
// third hand, at the betting of "Hand 4 of 4", Stop and the overlay's Exit. At the next start the round goes on
// ("Restart") with the chips each seat held, its last hand is dealt and the round ends with its standings; the start
// after that finds the round over.
TEST_F(TournamentNextStart, ARoundLeftAtTheBettingOfItsLastHandGoesOnWithThatHand) {
    const struct {
        const char* name;
        std::vector<std::size_t> players;
    } cases[] = {{"one player", {4}}, {"three players taking turns", {3, 4, 5}}};
    // Every hand of tens, the dealer's too: nobody draws, and each player bets with B, deals with G (with players
    // taking turns, each his own turn) and stands with S.
    const auto playHand = [] {
        test::LayShoeOfTens();
        for (int guard = 0; guard < 8 && !game.RoundInProgress && W().cmdGo->Caption() == QStringLiteral("Pause");
             ++guard) {
            test::TypeAtTable('b');
            test::TypeAtTable('g');
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(game.RoundInProgress) << "the hand was not dealt";
        for (int guard = 0; guard < 30 && game.RoundInProgress; ++guard) {
            test::TypeAtTable('s');
            QCoreApplication::processEvents();
        }
        ASSERT_FALSE(game.RoundInProgress);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data_ = test::NewDataFolder(dir_);
        ASSERT_FALSE(data_.isEmpty());
        messages_.clear();
        SeedRandom(20261221);
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 1024, 768, TournamentMode, 1));
        auto& p = game.CurrentPlayer;
        if (c.players.size() > 1) {
            // Players taking turns are set up in the player record, which the next start reads.
            p.HotSeat = 1;
            for (std::size_t seat : c.players) p.SeatKind[seat] = 2;
            SavePlayerRecord();
            test::EndProgram();
            ASSERT_NO_FATAL_FAILURE(test::StartStoredPlayer(data_, 1024, 768));
            ASSERT_EQ(game.HumanCount, static_cast<int>(c.players.size()));
        }
        FillDefaultKeyMap(game.CurrentPlayer);
        game.CurrentPlayer.BurnCards = 0;
        auto& def = game.CurrentTournamentDef;
        ASSERT_GE(def.Rounds, 2);
        def.RoundLengths[0] = 4;
        W().cmdGo->Press();
        QCoreApplication::processEvents();
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
        for (int hand = 1; hand <= 3; ++hand) ASSERT_NO_FATAL_FAILURE(playHand()) << "hand " << hand;
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
        ASSERT_EQ(game.TournamentProgressText, QStringLiteral("4 of 4"));
        // What each player holds: his chips off the table and the bets riding on his spot.
        std::array<Currency, 7> chips{};
        for (std::size_t seat : c.players)
            chips[seat] = SeatChipsOffTheTable(static_cast<int>(seat)) + SeatMoneyOnTable(static_cast<int>(seat));
        ASSERT_NO_FATAL_FAILURE(StopExitAndStartAgain());
        ASSERT_EQ(W().cmdGo->Caption().toStdString(), "Restart");
        EXPECT_EQ(W().statbox->Caption().toStdString(), " Press restart to continue round ");
        EXPECT_EQ(game.TournamentProgressText.toStdString(), "4 of 4");
        for (std::size_t seat : c.players)
            EXPECT_EQ(game.SeatChipLabel[seat].toStdString(), SeatChipText(chips[seat]).toStdString()) << "seat " << seat;
        W().cmdGo->Press();
        QCoreApplication::processEvents();
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
        EXPECT_EQ(game.CurrentPlayer.TournamentRound, 1);
        FillDefaultKeyMap(game.CurrentPlayer);
        game.CurrentPlayer.BurnCards = 0;
        ASSERT_NO_FATAL_FAILURE(playHand()) << "hand 4";
        // Every hand pushed: the seats end the round with the chips they held, and the standings decide it.
        const std::string after = W().cmdGo->Caption().toStdString();
        if (c.players.size() == 1) {
            EXPECT_EQ(after, "Next");
            EXPECT_EQ(W().statbox->Caption().toStdString(), " Round complete, you have been promoted to the next round.");
        } else {
            EXPECT_EQ(after, "Start");
            EXPECT_EQ(W().statbox->Caption().toStdString(), " Tournament complete with a tie. ");
        }
        for (std::size_t seat : c.players)
            EXPECT_EQ(game.SeatChips[seat], chips[seat]) << "seat " << seat;
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
        test::EndProgram();

        // The round is over at the start after that.
        ASSERT_NO_FATAL_FAILURE(test::StartStoredPlayer(data_, 1024, 768));
        EXPECT_EQ(W().cmdGo->Caption().toStdString(), after);
        test::EndProgram();
    }
}

// A round counted in minutes: a minute goes by after a hand, and the program ends during the next hand. At the next
// start the round goes on from the chips of that last hand, shown before Restart, and its minutes count on (the
// history has no record of the minute reached, for no hand ended in it).
TEST_F(TournamentNextStart, ATimedRoundLeftDuringAHandGoesOnFromItsLastHand) {
    SeedRandom(20261218);
    ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 1024, 768, TournamentMode, 1));
    game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::TimedTournament);
    auto& def = game.CurrentTournamentDef;
    for (int r = 0; r < def.Rounds; ++r) def.RoundLengths[static_cast<std::size_t>(r)] = 30;
    W().cmdGo->Press();
    QCoreApplication::processEvents();
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
    const auto bet = [] {
        if (game.MoneyTable[24][BetKind::MainBet] == Currency{}) {
            game.MoneyTable[24][BetKind::MainBet] = game.TableMinBet;
            game.Bankroll -= game.TableMinBet;
        }
    };
    // Hands to their end, until one is left open for the user's play just after a minute has gone by.
    QStringList lastHand;
    for (int tries = 0; tries < 20 && !game.RoundInProgress; ++tries) {
        bet();
        ClickControlStrip();
        for (int guard = 0; guard < 50 && game.RoundInProgress; ++guard) CmdStandClick();
        ASSERT_FALSE(game.RoundInProgress);
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
        lastHand = PanelCounts();
        clock_->FireTimer(&MinuteTimer());
        bet();
        ClickControlStrip();
    }
    ASSERT_TRUE(game.RoundInProgress) << "no hand was left open";
    ASSERT_GE(game.CurrentPlayer.RoundProgress, 1);
    test::EndProgram();

    ASSERT_NO_FATAL_FAILURE(test::StartStoredPlayer(data_, 1024, 768));
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(Joined(PanelCounts()), Joined(lastHand));
    const int minutes = game.CurrentPlayer.RoundProgress;
    W().cmdGo->Press();
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
    EXPECT_EQ(game.CurrentPlayer.TournamentRound, 1);
    EXPECT_EQ(Joined(PanelCounts()), Joined(lastHand));
    // The minutes count on from those the round had been played.
    clock_->FireTimer(&MinuteTimer());
    EXPECT_EQ(game.CurrentPlayer.RoundProgress, minutes + 1);
}

// A player record seats a second human player (the hot seat): the two take turns, with the dealer waiting for each
// of them and no computer seat sitting out, and leave. The record is set back to one player, who allows the computer
// seats to sit out: at his next start his own settings are back, and the dealer deals by himself once the betting
// time has run.
TEST_F(TournamentNextStart, ALonePlayerAfterPlayersTakingTurnsHasTheDealersOwnDealAndTheSitOutsBack) {
    SeedRandom(20261219);
    ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 1024, 768, TournamentMode, 1));
    auto& p = game.CurrentPlayer;
    ASSERT_TRUE(GetOption(OptDealerDoesntWait)) << "a new player's dealer does not wait";
    const std::int16_t seat3 = p.SeatKind[3];
    ASSERT_NE(seat3, 2);
    p.SitOutAllowed = 1;
    p.HotSeat = 1;
    p.SeatKind[3] = 2;
    SavePlayerRecord();
    test::EndProgram();

    ASSERT_NO_FATAL_FAILURE(test::StartStoredPlayer(data_, 1024, 768));
    ASSERT_EQ(game.HumanCount, 2);
    EXPECT_FALSE(GetOption(OptDealerDoesntWait)) << "the dealer waits for each of the players";
    EXPECT_EQ(game.CurrentPlayer.SitOutAllowed, 0);
    W().cmdGo->Press();
    QCoreApplication::processEvents();
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
    EXPECT_FALSE(W().cmdSBet->Visible());
    EXPECT_FALSE(clock_->IsArmed(&AutoDealTimer()));
    test::EndProgram();

    ASSERT_NO_FATAL_FAILURE(test::StartStoredPlayer(data_, 1024, 768));
    game.CurrentPlayer.SeatKind[3] = seat3;
    game.CurrentPlayer.HotSeat = 0;
    SavePlayerRecord();
    test::EndProgram();

    ASSERT_NO_FATAL_FAILURE(test::StartStoredPlayer(data_, 1024, 768));
    ASSERT_EQ(game.HumanCount, 1);
    ASSERT_FALSE(game.MultiHuman);
    EXPECT_TRUE(GetOption(OptDealerDoesntWait));
    EXPECT_EQ(game.CurrentPlayer.SitOutAllowed, 1);
    // He goes on with the round the two left.
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Restart"));
    W().cmdGo->Press();
    QCoreApplication::processEvents();
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
    // His bet, and the betting time runs out: the dealer deals.
    game.MoneyTable[24][BetKind::MainBet] = game.TableMinBet;
    game.Bankroll -= game.TableMinBet;
    ASSERT_TRUE(clock_->IsArmed(&AutoDealTimer())) << "the betting time does not run";
    const int hands = game.CurrentPlayer.RoundProgress;
    clock_->FireTimer(&AutoDealTimer());
    // The hand waits for his play, or was over at once (a natural, the dealer's blackjack).
    EXPECT_TRUE(game.RoundInProgress || game.CurrentPlayer.RoundProgress == hands + 1)
        << "the dealer did not deal by himself";
}

}  // namespace
}  // namespace dmbj
