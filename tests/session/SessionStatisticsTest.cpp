// The session's bankroll statistics across the real start-up: rounds sat out count the money the player holds,
// and minimums an earlier version stored as zero are repaired when the player is loaded.
#include "SessionFixture.h"
#include "play/PlayInternal.h"
#include "session/PlayerFile.h"
#include "session/SessionStart.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

class SessionStatisticsTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        MeasureScreen(1024, 768);
        CasinoRecord a;
        a.Name = "Harbor Lights";
        WriteAll(Data("back3b.rle"), EncodeRecord(a));
    }
    static QByteArray Header() { return QByteArray(8780, '\0'); }
    // A stored player past the setup, at the first casino, in normal play with $1,000 to start.
    static PlayerRecord Ann() {
        PlayerRecord r;
        r.Name = "Ann";
        r.SetupPending = 'N';
        r.NeedsCasino = 'N';
        r.CasinoNumber = 1;
        r.PlayMode = 2;
        r.StartMoney = Currency(1000);
        return r;
    }
    test::InstantClockScope clock;
};

TEST_F(SessionStatisticsTest, RoundsSatOutAtTheStartCountTheMoneyHeldNotZero) {
    PlayerRecord r = Ann();
    r.SessionMinBet = r.SessionMinBankroll = Currency(99999999);
    WriteAll(Data("namesruxa.dat"), Header() + EncodeRecord(r));
    ASSERT_TRUE(RunSetupLoadSequence());
    StartWithCurrentUser();
    ASSERT_EQ(game.CurrentPlayerNumber, 2);
    // Two rounds end before the player has settled a hand (no bet placed).
    play::EndRound();
    play::EndRound();
    const PlayerRecord& p = game.CurrentPlayer;
    EXPECT_EQ(p.SessionMinBankroll, Currency(1000));
    EXPECT_EQ(p.SessionMaxBankroll, Currency(1000));
    EXPECT_EQ(p.SessionBankrollSum, Currency(2000));
}

TEST_F(SessionStatisticsTest, StoredMinimumsThatCannotBeTrueAreRepairedAtLoad) {
    struct Case {
        const char* what;
        double minBet, minBankroll;
        int rounds;
        double loadedMinBet, loadedMinBankroll;
    };
    const Case cases[] = {
        // An earlier version's new player: both minimums started at zero and never moved.
        {"both zero after rounds", 0, 0, 35, 99999999, 99999999},
        {"no round yet", 25, 400, 0, 99999999, 99999999},
        // A real zero bankroll (the player went broke) beside a real lowest bet stays.
        {"broke once", 5, 0, 35, 5, 0},
        {"sound", 5, 845, 35, 5, 845},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        PlayerRecord r = Ann();
        r.SessionRounds = c.rounds;
        r.SessionMaxBankroll = Currency(1200);
        r.SessionMinBet = Currency::FromDouble(c.minBet);
        r.SessionMinBankroll = Currency::FromDouble(c.minBankroll);
        WriteAll(Data("namesruxa.dat"), Header() + EncodeRecord(r));
        ASSERT_TRUE(RunSetupLoadSequence());
        StartWithCurrentUser();
        ASSERT_EQ(game.CurrentPlayerNumber, 2);
        EXPECT_EQ(game.CurrentPlayer.SessionMinBet, Currency::FromDouble(c.loadedMinBet));
        EXPECT_EQ(game.CurrentPlayer.SessionMinBankroll, Currency::FromDouble(c.loadedMinBankroll));
    }
}

}  // namespace
}  // namespace dmbj
