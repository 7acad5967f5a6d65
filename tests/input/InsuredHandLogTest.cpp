// Insured hands against the dealer's ace, played by keys on the real table window of a new player's real start,
// and the play-log rows they leave: each tells the hand's result and the insurance's, and the inspector's check
// passes over the data folder.
#include <functional>

#include "InspectRun.h"
#include "MouseTableFixture.h"
#include "platform/Database.h"
#include "session/PlayLog.h"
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

class InsuredHandLog : public NewPlayerTest {};

// At a Lifelike table Ann bets $5 with the B key, insures with the Y key while the offer waits ($2.50) and stands
// with S. An insured natural against the dealer's blackjack keeps its bet and wins the insurance at two to one: +$5,
// shown as a win; an insured 19 loses its bet to the blackjack and the insurance pays it back; an insured natural
// against a dealer's soft 17 is paid three to two and loses the insurance. Each row's money follows from its
// letters, and the inspector's check passes over the folder.
TEST_F(InsuredHandLog, EachRowsMoneyFollowsFromItsLettersAndTheCheckPasses) {
    const struct {
        int first, second, hole;  // Ann's cards and the dealer's hole card under the ace
        const char* row;          // result, blackjack and insurance letters, bet and money (doubled)
    } cases[] = {
        {King, Ace, King, "W N W 10 2010"},
        {Ten, Nine, King, "L N W 10 2000"},
        {King, Ace, Six, "2 3 L 10 2010"},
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
        TableForm& window = *TableWindow().Peek();
        const auto key = [&](char k) { TypeLetter(window.focusWidget() ? *window.focusWidget() : window, k); };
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
        bool insured = false;
        std::function<void()> watch = [&] {
            if (game.InsuranceOffered != 0 && !insured) {
                key('y');
                insured = game.MoneyTable[spot][Insurance] == Currency::FromDouble(2.5);
                return;
            }
            if (game.RoundInProgress) clock_->After(0.001, watch);
        };
        clock_->After(0.001, watch);
        key('g');
        EXPECT_TRUE(insured);
        for (int guard = 0; guard < 5 && game.RoundInProgress; ++guard) key('s');
        ASSERT_FALSE(game.RoundInProgress);
        EndProgram();

        EXPECT_EQ(HandRows(data).toStdString(), c.row);
        const Inspection inspected = Inspect(data, QStringLiteral("Ann"));
        EXPECT_EQ(inspected.status, 0) << inspected.text.toStdString();
        EXPECT_FALSE(inspected.text.contains(QStringLiteral("FAIL"))) << inspected.text.toStdString();
    }
}

}  // namespace
}  // namespace insured_hand_log
}  // namespace dmbj::test
