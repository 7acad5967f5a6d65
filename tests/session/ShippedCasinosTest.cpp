// The shipped casinos, chosen by a new player at the setup window: each deals the decks and plays the doubles,
// soft 17 and surrender that its name and notes promise.
#include "SessionFixture.h"
#include "platform/Paths.h"
#include "play/HandRules.h"
#include "session/Environment.h"
#include "session/Options.h"
#include "session/SessionStart.h"
#include "shared/Options.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

// What a house promises. Doubles: "any" on any two cards, "10-11" on 10 and 11 only, "9-11" on 9, 10 and 11.
struct House {
    const char* name;
    int decks;
    bool hitsSoft17;
    const char* doubles;
    bool doubleAfterSplit;
    bool lateSurrender;
};

const House Houses[] = {
    {"Silver Creek Downtown", 6, true, "any", true, false},        // six-deck shoe, hits soft 17, no surrender
    {"Harborview Grand", 6, false, "any", true, true},             // shoe, stands on soft 17, late surrender
    {"Red Mesa Lodge", 2, true, "10-11", false, false},            // hand-held double deck, 10 and 11 only
    {"Lakeside Single Deck Room", 1, true, "any", false, false},   // single deck, 6 to 5
    {"Northern Lights Club", 6, false, "9-11", true, false},       // no hole card, doubles on 9, 10 and 11
    {"Coastal Crown Resort", 6, false, "any", true, true},         // liberal shoe, late surrender, face down
};

class ShippedCasinos : public SessionFixture {
protected:
    // A first start on an empty folder holding the shipped casino file; a new player chooses casino n.
    void ChooseAsNewPlayer(int n) {
        CloseSessionFiles();
        const QString data = game.DataPath, app = game.AppFolder;
        game = GameState{};
        game.DataPath = data;
        game.AppFolder = app;
        QFile::remove(Data("namesruxa.dat"));
        QFile::remove(Data("back3b.rle"));
        ASSERT_TRUE(QFile::copy(BuildShareFolder() + "/back3b.rle", Data("back3b.rle")));
        MeasureScreen(1024, 768);
        ASSERT_TRUE(RunSetupLoadSequence());
        ASSERT_TRUE(StartNewUserDirectly("Ann"));
        ASSERT_TRUE(ChooseTableMode(3));
        ChooseCasinoFromSetup([n] { return n; });
        ASSERT_EQ(game.CurrentPlayer.CasinoNumber, n);
    }
    // Whether the player's first two cards (values) may be doubled.
    static bool MayDouble(int a, int b) {
        const int slot = 18 * 10;
        game.CardValues.fill(0);
        game.CardValues[slot] = static_cast<std::int16_t>(a);
        game.CardValues[slot + 1] = static_cast<std::int16_t>(b);
        return DoubleAllowed(slot);
    }
    test::InstantClockScope clock;
};

TEST_F(ShippedCasinos, EachHouseDealsTheRulesItsNameAndNotesPromise) {
    int n = 0;
    for (const House& h : Houses) {
        ++n;
        SCOPED_TRACE(h.name);
        ChooseAsNewPlayer(n);
        EXPECT_EQ(RecordText(game.CurrentCasino.Name), QString::fromLatin1(h.name));
        EXPECT_EQ(game.CurrentPlayer.Decks, h.decks);
        EXPECT_EQ(game.DecksInPlay, h.decks);
        EXPECT_EQ(GetOption(OptDealerHitsSoft17), h.hitsSoft17);
        EXPECT_EQ(GetOption(OptDoubleAfterSplit), h.doubleAfterSplit);
        EXPECT_EQ(GetOption(OptLateSurrender), h.lateSurrender);
        EXPECT_FALSE(GetOption(OptEarlySurrender));
        const QString doubles = QString::fromLatin1(h.doubles);
        EXPECT_TRUE(MayDouble(6, 5));  // 11 doubles everywhere
        EXPECT_TRUE(MayDouble(6, 4));
        EXPECT_EQ(MayDouble(5, 4), doubles != "10-11");           // 9
        EXPECT_EQ(MayDouble(10, 2), doubles == "any");            // hard 12
        EXPECT_EQ(MayDouble(1, 6), doubles == "any");             // soft 17
        EXPECT_EQ(GetOption(OptBlackjackPays6To5), h.decks == 1);  // the short payout of the single-deck room
    }
    EXPECT_EQ(n, CasinoCount());
}

}  // namespace
}  // namespace dmbj
