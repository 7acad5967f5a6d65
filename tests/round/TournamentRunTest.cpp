// Whole tournaments without a window: the Go button, the rounds and their ends, and the seats' chips.
#include <map>
#include <string>

#include "TournamentFixture.h"
#include "play/PlayActions.h"
#include "play/PlayButtons.h"
#include "platform/Timer.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/BettingPhase.h"
#include "round/DealTriggers.h"
#include "round/Shoe.h"

namespace dmbj::test {
namespace {

class TournamentRun : public TournamentTest {
public:
    void SetUp() override {
        TournamentTest::SetUp();
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0.05f;
        game.BetInsureWait = 2.0f;
        game.CardsPerDeck = 52;
        game.CurrentPlayer.Decks = 6;
        ASSERT_TRUE(OpenTournamentLogFile());
        StartTournament();
    }

    static bool UserWaits() {
        return game.RoundInProgress && (IsPlayButtonEnabled(PlayButton::Stand) || IsPlayButtonEnabled(PlayButton::Hit));
    }

    // Between hands: the user's money on the spot goes back to the rack and one minimum bet goes out.
    static void UserBetsTheMinimum() {
        for (int k = 0; k <= 4; ++k) {
            game.Bankroll += Money(24, k);
            Money(24, k) = Currency{};
        }
        if (game.Bankroll < game.TableMinBet) return;
        Money(24, BetKind::MainBet) = game.TableMinBet;
        game.Bankroll -= game.TableMinBet;
    }

    // Plays the round that runs until the Go button is wanted again: the user stands on every hand.
    static void PlayRound() {
        for (int guard = 0; game.GoButtonCaption == QStringLiteral("Pause") && guard < 2000; ++guard) {
            if (UserWaits()) {
                CmdStandClick();
            } else if (!game.RoundInProgress) {
                UserBetsTheMinimum();
                ClickControlStrip();
            } else {
                FAIL() << "a round in play that waits for nobody";
            }
        }
    }
};

TEST_F(TournamentRun, FourRoundsRunToTheirEndWithTheSeatsChipsKeptAndEveryHandRecorded) {
    for (auto& kind : game.CurrentTournamentDef.RoundKind) kind = 2;  // second place goes on too
    SeedRandom(53);
    // The cards, stakes and dealer hand of each hand as the play went, taken at every pass of events.
    // Every seat plays with the habits the table gives it (the betting lays the table out again and lets every
    // computer seat double and split), so each seat's split hands are followed too.
    struct HandSeen {
        std::array<std::array<std::array<int, 10>, 5>, 7> cards{};  // seat 1..6, its hands 0..4; seat 0 the dealer
        std::array<std::array<Currency, 5>, 7> main{}, doubled{};
    };
    std::map<std::pair<int, int>, HandSeen> seen;  // by round and progress
    std::function<void()> watch = [&] {
        if (game.RoundInProgress && !game.RoundEnding) {
            auto& h = seen[{game.CurrentPlayer.TournamentRound, game.CurrentPlayer.RoundProgress}];
            for (int seat = 0; seat <= 6; ++seat) {
                for (int k = 0; k < (seat == 0 ? 1 : 5); ++k) {
                    const int hand = seat * 6 + k;
                    for (int n = 0; n < 10; ++n)
                        if (game.RoundCards[hand * 10 + n] != 0) h.cards[seat][k][n] = game.RoundCards[hand * 10 + n];
                    if (seat > 0) {
                        h.main[seat][k] = std::max(h.main[seat][k], Money(hand, BetKind::MainBet));
                        h.doubled[seat][k] = std::max(h.doubled[seat][k], Money(hand, BetKind::DoubleDown));
                    }
                }
            }
        }
        clock->After(0.001, watch);
    };
    clock->After(0.001, watch);

    int rounds = 0;
    std::vector<int> lengths;
    QStringList outcomes;
    for (int guard = 0; guard < 12; ++guard) {
        TournamentGoClick();
        ASSERT_EQ(game.GoButtonCaption, QStringLiteral("Pause"));
        ++rounds;
        const int round = game.CurrentPlayer.TournamentRound;
        // The round's first record: its starting chips.
        EXPECT_FLOAT_EQ(HistoryRecord(round * 250 + 1).SeatChips[2],
                        static_cast<float>(game.CurrentTournamentDef.RoundChips[static_cast<std::size_t>(round - 1)]));
        PlayRound();
        lengths.push_back(game.CurrentPlayer.RoundProgress - 1);
        outcomes.push_back(game.StatusText);
        if (game.GoButtonCaption == QStringLiteral("Start")) break;
        ASSERT_EQ(game.GoButtonCaption, QStringLiteral("Next")) << game.StatusText.toStdString();
    }
    EXPECT_EQ(game.GoButtonCaption, QStringLiteral("Start"));

    // Hand by hand, every seat's chips change by what its cards won or lost.
    auto best = [](const std::array<int, 10>& cards, int& count) {
        int hard = 0, aces = 0;
        count = 0;
        for (int code : cards) {
            if (code == 0) continue;
            ++count;
            hard += GetCardValue(code);
            if (GetCardValue(code) == 1) ++aces;
        }
        return aces > 0 && hard + 10 <= 21 ? hard + 10 : hard;
    };
    int handsChecked = 0, splits = 0;
    const bool lateBlackjackTakesDoubles = GetOption(OptLateBlackjackTakesDoubles);
    for (int round = 1; round <= rounds; ++round) {
        const int length = lengths[static_cast<std::size_t>(round - 1)];
        for (int hand = 1; hand <= length; ++hand) {
            SCOPED_TRACE(testing::Message() << "round " << round << " hand " << hand);
            const auto before = HistoryRecord(round * 250 + hand);
            const auto after = HistoryRecord(round * 250 + hand + 1);
            ASSERT_TRUE(seen.count({round, hand}));
            const HandSeen& h = seen[{round, hand}];
            int dealerCards = 0;
            const int dealer = best(h.cards[0][0], dealerCards);
            const bool dealerNatural = dealer == 21 && dealerCards == 2;
            for (int seat = 1; seat <= 6; ++seat) {
                const auto s = static_cast<std::size_t>(seat);
                bool split = false;
                for (std::size_t k = 1; k < 5; ++k) split = split || h.cards[s][k][0] != 0;
                splits += split ? 1 : 0;
                Currency result{};
                std::string shown;
                for (std::size_t k = 0; k < 5; ++k) {
                    int n = 0;
                    const int total = best(h.cards[s][k], n);
                    const Currency main = h.main[s][k], stake = main + h.doubled[s][k];
                    if (n == 0 || main == Currency{}) continue;
                    shown += " hand " + std::to_string(k) + ": bet " + std::to_string(main.ToDouble()) + ", doubled " +
                             std::to_string(h.doubled[s][k].ToDouble()) + ", " + std::to_string(n) + " cards to " +
                             std::to_string(total) + ";";
                    // Two cards to 21 on a split hand are no blackjack.
                    if (total == 21 && n == 2 && !split) result += dealerNatural ? Currency{} : main * 1.5;
                    else if (dealerNatural && k == 0) result -= main;  // a late blackjack leaves the doubles
                    else if (dealerNatural && total <= 21 && !lateBlackjackTakesDoubles) continue;  // and split hands
                    else if (total > 21) result -= stake;
                    else if (dealer > 21 || total > dealer) result += stake;
                    else if (total < dealer) result -= stake;
                }
                EXPECT_FLOAT_EQ(after.SeatChips[s], before.SeatChips[s] + static_cast<float>(result.ToDouble()))
                    << "seat " << seat << ":" << shown << " against the dealer's " << dealerCards << " to " << dealer;
            }
            ++handsChecked;
        }
        // One record per hand and nothing after the round's last hand.
        EXPECT_EQ(HistoryRecord(round * 250 + length + 2).SeatChips, (std::array<float, 8>{})) << round;
    }
    EXPECT_GE(handsChecked, 6);
    EXPECT_GT(splits, 0);  // the run holds split hands, so their settlement is checked too
    // This seeded run: the first round lost and re-entered, promoted twice, and the final won.
    ASSERT_EQ(outcomes.size(), 4);
    EXPECT_EQ(outcomes[0], QStringLiteral(" Round complete, you have lost and re-entered. "));
    EXPECT_EQ(outcomes[1], QStringLiteral(" Round complete, you have been promoted to the next round."));
    EXPECT_EQ(outcomes[3], QStringLiteral(" Tournament complete, you have won!"));
    EXPECT_FALSE(MinuteTimer().Enabled());
}

TEST_F(TournamentRun, TheGoButtonPausesAndContinuesAndAClickDuringTheSetUpStartsNoSecondRound) {
    game.CurrentPlayer.ComputerPlayers = 4;
    // A second click while the round's new shoe is shuffled (events run there) is ignored.
    int clicks = 0;
    clock->After(0.0, [&] {
        ++clicks;
        TournamentGoClick();
    });
    TournamentGoClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(game.CurrentPlayer.TournamentRound, 1);
    EXPECT_EQ(game.GoButtonCaption, QStringLiteral("Pause"));

    // The user's first deal without a bet is put off; pause there and continue.
    ASSERT_FALSE(game.RoundInProgress);
    TournamentGoClick();
    EXPECT_EQ(game.GoButtonCaption, QStringLiteral("Continue"));
    EXPECT_TRUE(game.InputBusy);
    EXPECT_TRUE(game.PausePanelVisible);
    TournamentRestartClick();
    EXPECT_EQ(game.GoButtonCaption, QStringLiteral("Pause"));
    EXPECT_FALSE(game.InputBusy);
    EXPECT_FALSE(game.PausePanelVisible);
    for (int seat : {1, 2, 3, 5, 6}) EXPECT_GT(Money(seat * 6, BetKind::MainBet), Currency{}) << seat;
}

TEST_F(TournamentRun, APauseInTheMiddleOfTheBettingStartsTheBettingAgainOnContinue) {
    game.PlayerDelay = 1.0f;
    clock->After(1.5, [] { TournamentGoClick(); });  // pause while the second computer seat waits its turn
    TournamentGoClick();
    ASSERT_EQ(game.GoButtonCaption, QStringLiteral("Continue"));
    EXPECT_EQ(Money(36, BetKind::MainBet), Currency{});  // seat 6 had not bet yet
    TournamentGoClick();
    EXPECT_EQ(game.GoButtonCaption, QStringLiteral("Pause"));
    EXPECT_GT(Money(36, BetKind::MainBet), Currency{});
    EXPECT_TRUE(game.NewRoundPending);
}

TEST_F(TournamentRun, ARoundTheSettingsDoNotHoldIsNotPlayed) {
    auto& p = game.CurrentPlayer;
    struct Case {
        const char* name;
        int rounds, roundsPlayed;
    } const cases[] = {
        {"next after the last round", 4, 4},
        {"a round number past every array", 4, 25},
        {"a tournament without rounds", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.CurrentTournamentDef.Rounds = static_cast<std::int16_t>(c.rounds);
        p.TournamentRound = static_cast<std::int16_t>(c.roundsPlayed);
        game.GoButtonCaption = c.roundsPlayed > 0 ? QStringLiteral("Next") : QStringLiteral("Start");
        game.MessageWindowLastClose = -1.0e9;
        TournamentGoClick();
        EXPECT_EQ(game.GoButtonCaption, QStringLiteral("Start"));
        EXPECT_EQ(p.TournamentRound, 0);
        EXPECT_FALSE(game.RoundInProgress);
    }
    EXPECT_EQ(game.MessageWindowLastText, QStringLiteral("No tournament rounds are set up."));
}

TEST_F(TournamentRun, ATimedRoundEndsOnTheMinuteTimer) {
    auto& p = game.CurrentPlayer;
    p.PlayMode = static_cast<std::int16_t>(GameMode::TimedTournament);
    game.CurrentTournamentDef = Rounds({{500, 5, 250, 2, 1, 0}, {500, 5, 250, 2, 1, 0}});
    StartTournament();
    TournamentGoClick();
    ASSERT_EQ(game.GoButtonCaption, QStringLiteral("Pause"));
    EXPECT_TRUE(MinuteTimer().Enabled());
    EXPECT_EQ(p.RoundProgress, 0);
    int hands = 0;
    for (int guard = 0; game.GoButtonCaption == QStringLiteral("Pause") && guard < 50; ++guard) {
        if (UserWaits()) {
            ++hands;
            if (hands == 3) clock->Advance(120.0);  // two minutes pass while the user thinks
            CmdStandClick();
        } else {
            UserBetsTheMinimum();
            ClickControlStrip();
        }
    }
    EXPECT_NE(game.GoButtonCaption, QStringLiteral("Pause"));  // promoted or eliminated: the round is over
    EXPECT_EQ(p.RoundProgress, 2);
    EXPECT_EQ(hands, 3);  // the hand that was running when the time ran out was the round's last
    EXPECT_FALSE(MinuteTimer().Enabled());
    // The hands of a minute share its record: the last of them stays.
    EXPECT_NE(HistoryRecord(250 + 0).SeatChips[4], 0.0f);
    EXPECT_NE(HistoryRecord(250 + 2).SeatChips[4], 0.0f);
    EXPECT_EQ(HistoryRecord(250 + 1).SeatChips[4], 0.0f);
}

TEST_F(TournamentRun, AHeldChipPanelShowsAnotherSeatsChipsInTheRackUntilItIsLetGo) {
    TournamentGoClick();
    ASSERT_EQ(game.GoButtonCaption, QStringLiteral("Pause"));
    game.Bankroll = Currency(500);
    UpdateChipRack(-1, 0);
    const auto own = game.RackChipsShown;
    game.SeatChips[2] = Currency(1125);
    ChipPanelPress(1);  // seat 2
    EXPECT_NE(game.RackChipsShown, own);
    Currency shown{};  // the rack holds seat 2's 1,125 (stack k holds chips of ChipValues[6 - k])
    for (std::size_t k = 0; k < 7; ++k)
        shown += Currency::FromRaw(game.ChipValues[6 - k].Raw() * game.RackChipsShown[k]);
    EXPECT_EQ(shown, Currency(1125));
    EXPECT_EQ(game.Bankroll, Currency(500));
    ChipPanelRelease(1);
    EXPECT_EQ(game.RackChipsShown, own);
    EXPECT_EQ(game.Bankroll, Currency(500));
    ChipPanelPress(3);  // the user's own seat: the rack already shows it
    EXPECT_EQ(game.RackChipsShown, own);
    ChipPanelRelease(3);
}

// Three hands of the first round are played, and the program ends in the middle of the round: the player record
// keeps the round, the seats' chips are gone. The chips the history recorded after the third hand.
TournamentLogRecord PlayThreeHandsAndEndTheProgram() {
    TournamentGoClick();
    EXPECT_EQ(game.GoButtonCaption, QStringLiteral("Pause"));
    auto& p = game.CurrentPlayer;
    for (int guard = 0; p.RoundProgress < 3 && guard < 500; ++guard) {
        if (TournamentRun::UserWaits()) {
            CmdStandClick();
        } else if (!game.RoundInProgress) {
            TournamentRun::UserBetsTheMinimum();
            ClickControlStrip();
        }
    }
    EXPECT_EQ(p.RoundProgress, 3);
    EXPECT_EQ(game.GoButtonCaption, QStringLiteral("Pause"));
    const TournamentLogRecord last = TournamentTest::HistoryRecord(TournamentHistoryRecordNumber(1, 3));
    EXPECT_GT(last.SeatChips[2], 0.0f);
    StopTableTimers();
    game.SeatChips.fill(Currency{});
    game.Bankroll = Currency{};
    for (auto& hand : game.MoneyTable) hand.fill(Currency{});
    game.RoundInProgress = false;
    game.TableInPlay = false;
    return last;
}

TEST_F(TournamentRun, ARoundLeftUnfinishedGoesOnAfterTheProgramStartsAgain) {
    const TournamentLogRecord last = PlayThreeHandsAndEndTheProgram();
    auto& p = game.CurrentPlayer;
    // The table's first activation at the next start offers "Restart".
    ActivateTable();
    ASSERT_EQ(game.GoButtonCaption, QStringLiteral("Restart"));
    EXPECT_EQ(game.StatusText, QStringLiteral(" Press restart to continue round "));

    TournamentGoClick();
    EXPECT_EQ(game.GoButtonCaption, QStringLiteral("Pause"));
    EXPECT_EQ(p.TournamentRound, 1);
    EXPECT_EQ(game.TournamentProgressText, QStringLiteral("3 of 6"));
    for (int seat = 1; seat <= 6; ++seat)
        EXPECT_FLOAT_EQ(static_cast<float>(game.SeatChips[static_cast<std::size_t>(seat)].ToDouble()), last.SeatChips[static_cast<std::size_t>(seat)]) << seat;
    EXPECT_EQ(game.Bankroll + Money(24, BetKind::MainBet), game.SeatChips[4]);
    for (int seat : {1, 2, 3, 5, 6}) EXPECT_GT(Money(seat * 6, BetKind::MainBet), Currency{}) << seat;  // the betting went on
}

// The history deleted while the program was not running: the next start cannot know the seats' chips. The player
// is told, and the tournament starts over from its first round instead of going on with made-up chips.
TEST_F(TournamentRun, ARoundWhoseHistoryWasDeletedStartsTheTournamentOverAndSaysSo) {
    PlayThreeHandsAndEndTheProgram();
    auto& p = game.CurrentPlayer;
    TournamentLogFile().Close();
    ASSERT_TRUE(QFile::remove(Path(TournamentLogFileName)));
    ASSERT_TRUE(OpenTournamentLogFile());  // as the session start opens it
    QStringList messages;
    SetMessageWindowHook([&messages](const QString& text) { messages << text; });
    ActivateTable();
    ASSERT_EQ(game.GoButtonCaption, QStringLiteral("Restart"));

    TournamentGoClick();
    SetMessageWindowHook({});
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Tournament.log holds no record of round 1, hand 3")))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("starts over"))) << messages[0].toStdString();
    EXPECT_EQ(game.GoButtonCaption, QStringLiteral("Start"));
    EXPECT_EQ(game.StatusText, QStringLiteral(" Press start to begin tournament "));
    EXPECT_EQ(p.TournamentRound, 0);
    EXPECT_EQ(p.RoundProgress, 0);
    EXPECT_EQ(game.RoundCounterText, QStringLiteral("0 of 4"));
    EXPECT_EQ(game.TournamentProgressText, QStringLiteral("0 of 6"));
    for (int seat = 1; seat <= 6; ++seat) {
        EXPECT_EQ(game.SeatChips[static_cast<std::size_t>(seat)], Currency(500)) << seat;
        EXPECT_EQ(Money(seat * 6, BetKind::MainBet), Currency{}) << "no betting before Start: seat " << seat;
    }
    EXPECT_EQ(game.Bankroll, Currency(500));
    EXPECT_EQ(DecodeRecord<PlayerRecord>(NamesFile().Read(2)).TournamentRound, 0) << "the record keeps no round";

    // "Start" begins the first round afresh.
    TournamentGoClick();
    EXPECT_EQ(game.GoButtonCaption, QStringLiteral("Pause"));
    EXPECT_EQ(game.RoundCounterText, QStringLiteral("1 of 4"));
    EXPECT_EQ(game.TournamentProgressText, QStringLiteral("1 of 6"));
}

}  // namespace
}  // namespace dmbj::test
