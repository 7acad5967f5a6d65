// Insured hands against the dealer's ace, played by keys on the real table window of a new player's real start,
// and the play-log rows they leave: each tells the hand's result and the insurance's, and the inspector's check
// passes over the data folder.
#include <algorithm>
#include <functional>
#include <vector>

#include "InspectRun.h"
#include "MouseTableFixture.h"
#include "platform/Database.h"
#include "session/PlayLog.h"
#include "session/PlayerFile.h"
#include "session/StartUpValues.h"
#include "support/ProgramRun.h"

namespace dmbj::test {
namespace insured_hand_log {
namespace {

constexpr int LifelikeSixSeats = 9;  // the setup window's table mode
constexpr int Ace = 1, Six = 6, Seven = 7, Nine = 9, Ten = 10, King = 13;

// The player's hand rows: result, blackjack and insurance letters, bet and money (both doubled).
QString HandRows(const QString& data) {
    return LoggedHandRows(data, {"logstat", "logbj", "logins", "logbet", "currentmoney"});
}

// The inspector's check passes over Ann's files in the data folder.
void ExpectCheckPasses(const QString& data) {
    const Inspection inspected = Inspect(data, QStringLiteral("Ann"));
    EXPECT_EQ(inspected.status, 0) << inspected.text.toStdString();
    EXPECT_FALSE(inspected.text.contains(QStringLiteral("FAIL"))) << inspected.text.toStdString();
}

class InsuredHandLog : public NewPlayerTest {};

// At a Lifelike table Ann bets $5 with the B key, insures with the Y key while the offer waits ($2.50) and stands
// with S. An insured natural against the dealer's blackjack keeps its bet and wins the insurance at two to one: +$5,
// shown as a win; an insured 19 loses its bet to the blackjack and the insurance pays it back; an insured natural
// against a dealer's soft 17 is paid three to two and loses the insurance. A natural she does not insure (N) pushes
// against the blackjack: its bet stays, nothing is won, and it is shown and logged as a push. Each row's money
// follows from its letters, and the inspector's check passes over the folder.
TEST_F(InsuredHandLog, EachRowsMoneyFollowsFromItsLettersAndTheCheckPasses) {
    const struct {
        int first, second, hole;  // Ann's cards and the dealer's hole card under the ace
        const char* row;          // result, blackjack and insurance letters, bet and money (doubled)
        char atOffer = 'y';       // her answer to the insurance offer
    } cases[] = {
        {King, Ace, King, "W N W 10 2010"},
        {Ten, Nine, King, "L N W 10 2000"},
        {King, Ace, Six, "2 3 L 10 2010"},
        {King, Ace, King, "P N N 10 2000", 'n'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << "-" << c.second << " against the ace and " << c.hole);
        EndProgram();
        const QString data = NewDataFolder(dir_);
        ASSERT_FALSE(data.isEmpty());
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data, 1024, 768, LifelikeSixSeats, 1));
        ASSERT_TRUE(GetOption(OptInsurance));
        ASSERT_TRUE(GetOption(OptKeepLogs));
        FillDefaultKeyMap(game.CurrentPlayer);
        game.CurrentPlayer.BurnCards = 0;
        const auto key = [](char k) { TypeAtTable(k); };
        const int spot = game.UserSpot1;
        key('b');
        ASSERT_EQ(game.MoneyTable[spot][MainBet], Currency(5));
        // Every other seat with a bet gets 10-7; the dealer the ace and the hole card; tens after.
        std::vector<int> shoe;
        for (int round : {1, 2}) {
            for (int h = 6; h <= 42; h += 6) {
                if (game.HandOwner[h] == SpotState::Empty || game.MoneyTable[h][MainBet] == Currency{}) continue;
                shoe.push_back(h == spot ? (round == 1 ? c.first : c.second) : (round == 1 ? Ten : Seven));
            }
            shoe.push_back(round == 1 ? Ace : c.hole);
        }
        shoe.insert(shoe.end(), 10, Ten);
        MouseTableTest::ScriptShoe(shoe);
        bool answered = false, insured = false;
        std::function<void()> watch = [&] {
            if (game.InsuranceOffered != 0 && !answered) {
                key(c.atOffer);
                insured = game.MoneyTable[spot][Insurance] == Currency::FromDouble(2.5);
                answered = c.atOffer != 'y' || insured;
                return;
            }
            if (game.RoundInProgress) clock_->After(0.001, watch);
        };
        clock_->After(0.001, watch);
        key('g');
        EXPECT_TRUE(answered);
        EXPECT_EQ(insured, c.atOffer == 'y');
        for (int guard = 0; guard < 5 && game.RoundInProgress; ++guard) key('s');
        ASSERT_FALSE(game.RoundInProgress);
        EndProgram();

        EXPECT_EQ(HandRows(data).toStdString(), c.row);
        ExpectCheckPasses(data);
    }
}

constexpr int ClassicSixSeats = 0;
constexpr int PeekingHouse = 1;  // a six-deck house whose dealer looks under an ace or a ten
constexpr int Eight = 8;

struct SpotsCase {
    const char* what;
    int mode, width, height;
    int spots;                             // 2, or 3: the player record asks for a third spot (read at a later start)
    std::vector<std::pair<int, int>> hands;  // each spot's two cards, spot 1 first
    int hole;                              // the dealer's card under his ace
    std::vector<int> after;                // the player's draws in the order of play, then the dealer's
    char atOffer;                          // Y insures every spot, N passes
    const char* keys;                      // the player's decisions, spot 1 first
    const char* rows;
};

// Ann bets $5 on each of her spots with the spot keys and B, and answers the insurance offer under the dealer's ace
// for all of them at once. Where the dealer looks under the ace and finds no blackjack, every spot's insurance is
// taken before any hand is settled; each row still tells its own hand's result with its own spot's insurance (a
// split spot's insurance in the row of its betting spot's hand, which bears the insurance letter), so every row's
// money follows from its letters, the rows add up to the round, and the inspector's check passes over the folder.
TEST_F(InsuredHandLog, EachSpotsRowHoldsItsOwnInsurance) {
    const SpotsCase cases[] = {
        // The left spot stands on 18 against 19, the right one busts: the house keeps a busted bet on the table to
        // the round's end, where the rows come from the last seat to the first. An insured hand that loses to the
        // blackjack is paid back by its insurance.
        {"two spots insured, no blackjack", ClassicSixSeats, 640, 480, 2, {{Ten, Eight}, {Ten, Six}}, Eight, {Ten}, 'y',
         "sh", "L N L 10 1985, L N L 10 1970"},
        {"two spots insured, no blackjack, Lifelike", LifelikeSixSeats, 800, 600, 2, {{Ten, Eight}, {Ten, Six}}, Eight,
         {Ten}, 'y', "sh", "L N L 10 1985, L N L 10 1970"},
        {"two spots insured, blackjack", ClassicSixSeats, 800, 600, 2, {{Ten, Eight}, {Ten, Six}}, King, {}, 'y', "",
         "L N W 10 2000, L N W 10 2000"},
        {"two spots passed, no blackjack", ClassicSixSeats, 640, 480, 2, {{Ten, Eight}, {Ten, Six}}, Eight, {Ten}, 'n',
         "sh", "L N N 10 1990, L N N 10 1980"},
        // The first spot splits its eights (two 18s, lost), the second pushes its 19, the third wins with 20.
        {"three spots insured, the first split", ClassicSixSeats, 800, 600, 3, {{Eight, Eight}, {Ten, Nine}, {Ten, Ten}},
         Eight, {Ten, Ten}, 'y', "pssss", "W N L 10 2005, P N L 10 2000, L N N 10 1990, L N L 10 1975"},
        {"three spots insured, blackjack", ClassicSixSeats, 640, 480, 3, {{Eight, Eight}, {Ten, Nine}, {Ace, King}},
         King, {}, 'y', "", "W N W 10 2010, L N W 10 2010, L N W 10 2010"},
    };
    for (const SpotsCase& c : cases) {
        SCOPED_TRACE(c.what);
        EndProgram();
        const QString data = NewDataFolder(dir_);
        ASSERT_FALSE(data.isEmpty());
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data, c.width, c.height, c.mode, PeekingHouse));
        game.CurrentPlayer.BurnCards = 0;
        if (c.spots == 3) {
            game.CurrentPlayer.UserSpots = 3;
            ASSERT_TRUE(SavePlayerRecord());
            EndProgram();
            ASSERT_NO_FATAL_FAILURE(StartStoredPlayer(data, c.width, c.height));
        }
        ASSERT_TRUE(GetOption(OptInsurance));
        ASSERT_TRUE(GetOption(OptDealerPeeksOnAce));
        ASSERT_TRUE(GetOption(OptKeepLogs));
        FillDefaultKeyMap(game.CurrentPlayer);
        const auto key = [](char k) { TypeAtTable(k); };
        const std::vector<int> spots{game.UserSpot1, game.UserSpot2, game.UserSpot3};
        for (int i = 0; i < c.spots; ++i) {
            ASSERT_GE(spots[static_cast<std::size_t>(i)], 6) << "spot " << i + 1;
            key(static_cast<char>('1' + i));
            key('b');
            ASSERT_EQ(game.MoneyTable[spots[static_cast<std::size_t>(i)]][MainBet], Currency(5)) << "spot " << i + 1;
        }
        // Every other seat with a bet gets 10-7; the dealer the ace and the hole card.
        std::vector<int> shoe;
        for (int round : {1, 2}) {
            for (int h = 6; h <= 42; h += 6) {
                if (game.HandOwner[h] == SpotState::Empty || game.MoneyTable[h][MainBet] == Currency{}) continue;
                const auto at = std::find(spots.begin(), spots.begin() + c.spots, h) - spots.begin();
                if (at < c.spots) {
                    const auto& cards = c.hands[static_cast<std::size_t>(at)];
                    shoe.push_back(round == 1 ? cards.first : cards.second);
                } else {
                    shoe.push_back(round == 1 ? Ten : Seven);
                }
            }
            shoe.push_back(round == 1 ? Ace : c.hole);
        }
        shoe.insert(shoe.end(), c.after.begin(), c.after.end());
        shoe.insert(shoe.end(), 10, Ten);
        MouseTableTest::ScriptShoe(shoe);
        bool answered = false, started = false;
        std::function<void()> watch = [&] {
            if (game.InsuranceOffered != 0 && !answered) {
                answered = true;
                key(c.atOffer);
                return;
            }
            started = started || game.RoundInProgress;
            if (!started || game.RoundInProgress) clock_->After(0.001, watch);
        };
        clock_->After(0.001, watch);
        key('g');
        EXPECT_TRUE(answered);
        for (const char* k = c.keys; *k; ++k) {
            ASSERT_TRUE(MouseTableTest::Waiting()) << "key " << *k;
            key(*k);
        }
        ASSERT_FALSE(game.RoundInProgress);
        EndProgram();

        EXPECT_EQ(HandRows(data).toStdString(), c.rows);
        ExpectCheckPasses(data);
    }
}

}  // namespace
}  // namespace insured_hand_log
}  // namespace dmbj::test
