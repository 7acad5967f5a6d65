// The shipped playing strategy 5 against the published basic strategy for four to eight decks, dealer stands
// on soft 17, double after split, and the Hi-Lo index plays around their indices.
#include <QFile>
#include <string>
#include <vector>

#include "StrategyFixture.h"
#include "platform/Paths.h"
#include "strategy/CorrectPlay.h"
#include "strategy/StrategyFile.h"

namespace dmbj::test {
namespace {

// Expected plays: H hit, S stand, D double (hit when doubling is not allowed), d double (stand when not
// allowed), P split, R surrender.
constexpr const char* Columns = "23456789TA";

// The position in plays is the position in Columns, so the sixth letter belongs to a dealer's 7. A
// row needs ten letters, since the checks read all ten.
struct ChartRow {
    const char* hand;  // "12" a hard total, "A,7" soft, "8,8" a pair
    const char* plays;  // ten plays against 2..10, A
};

// Hard totals, no pairs.
const ChartRow HardChart[] = {
    {"5", "HHHHHHHHHH"},  {"6", "HHHHHHHHHH"},  {"7", "HHHHHHHHHH"},  {"8", "HHHHHHHHHH"},
    {"9", "HDDDDHHHHH"},  {"10", "DDDDDDDDHH"}, {"11", "DDDDDDDDDH"}, {"12", "HHSSSHHHHH"},
    {"13", "SSSSSHHHHH"}, {"14", "SSSSSHHHHH"}, {"15", "SSSSSHHHHH"}, {"16", "SSSSSHHHHH"},
    {"17", "SSSSSSSSSS"}, {"18", "SSSSSSSSSS"}, {"19", "SSSSSSSSSS"}, {"20", "SSSSSSSSSS"},
};
// The two double letters differ in what is played when doubling is not allowed. A,7 against a 3 is
// d and falls back to standing, while A,2 against a 5 is D and falls back to hitting.
const ChartRow SoftChart[] = {
    {"A,2", "HHHDDHHHHH"}, {"A,3", "HHHDDHHHHH"}, {"A,4", "HHDDDHHHHH"}, {"A,5", "HHDDDHHHHH"},
    {"A,6", "HDDDDHHHHH"}, {"A,7", "SddddSSHHH"}, {"A,8", "SSSSSSSSSS"}, {"A,9", "SSSSSSSSSS"},
};
// Assumes double after split: 4,4 against 5 and 6 is split here, but without that rule the later
// cases expect another play. The 5,5 row is the same as that of hard 10, since the pair is played
// as a ten.
const ChartRow PairChart[] = {
    {"A,A", "PPPPPPPPPP"}, {"T,T", "SSSSSSSSSS"}, {"9,9", "PPPPPSPPSS"}, {"8,8", "PPPPPPPPPP"},
    {"7,7", "PPPPPPHHHH"}, {"6,6", "PPPPPHHHHH"}, {"5,5", "DDDDDDDDHH"}, {"4,4", "HHHPPHHHHH"},
    {"3,3", "PPPPPPHHHH"}, {"2,2", "PPPPPPHHHH"},
};
// Late surrender: the hands that surrender, by up card; other hands play as above.
const ChartRow SurrenderChart[] = {
    {"17", "SSSSSSSSSS"}, {"16", "SSSSSHHRRR"}, {"15", "SSSSSHHHRH"}, {"14", "SSSSSHHHHH"},
    {"8,8", "PPPPPPPPPP"}, {"7,7", "PPPPPPHHHH"},
};

// The Illustrious 18 and the Fab 4: the play from the index up, the other play below it.
struct IndexPlay {
    const char* hand;
    char up;
    // The lowest true count at which atOrAbove is right. With index 0 for 16 against a ten, the
    // hand stands at 0 and hits at -1.
    int index;
    char atOrAbove;
    char below;
    bool surrender;  // the hand may surrender
};
// A hand and up card may appear twice, once for each surrender setting. 15 against a ten stands
// from 4 when surrender is not offered and surrenders from 0 when it is. The chart checks also use
// this table to find the cells they must leave out.
const IndexPlay IndexPlays[] = {
    {"16", 'T', 0, 'S', 'H', false},  {"15", 'T', 4, 'S', 'H', false},  {"T,T", '5', 5, 'P', 'S', false},
    {"T,T", '6', 4, 'P', 'S', false},  {"10", 'T', 4, 'D', 'H', false},  {"12", '3', 2, 'S', 'H', false},
    {"12", '2', 3, 'S', 'H', false},  {"11", 'A', 1, 'D', 'H', false},  {"9", '2', 1, 'D', 'H', false},
    {"10", 'A', 4, 'D', 'H', false},  {"9", '7', 3, 'D', 'H', false},   {"16", '9', 5, 'S', 'H', false},
    {"13", '2', -1, 'S', 'H', false}, {"12", '4', 0, 'S', 'H', false},  {"12", '5', -2, 'S', 'H', false},
    {"12", '6', -1, 'S', 'H', false}, {"13", '3', -2, 'S', 'H', false},
    {"14", 'T', 3, 'R', 'H', true},   {"15", 'T', 0, 'R', 'H', true},   {"15", '9', 2, 'R', 'H', true},
    {"15", 'A', 1, 'R', 'H', true},
};

// An ace counts as 1, both as an up card and in the player's hand. GetCorrectPlay gets card values
// in this form.
int UpCard(char c) { return c == 'A' ? 1 : c == 'T' ? 10 : c - '0'; }
int CardValue(char c) { return UpCard(c); }

// total counts an ace as 11 where that fits, hard counts it as 1, and the two are equal for a hand
// without a usable ace. A,7 is total 18, hard 8, cards 1 and 7.
struct Hand {
    int total, hard, first, second;
};

// Two cards for a hand label: a hard total as two different cards, "A,7" soft, "8,8" a pair.
Hand MakeHand(const std::string& h) {
    if (h.size() == 3 && h[1] == ',') {
        const int a = CardValue(h[0]), b = CardValue(h[2]);
        const int hard = a + b;
        // An ace is raised by ten only if the hand stays at 21 or below. A,A has hard 2 and so
        // becomes a soft 12, with just one of the aces raised.
        const bool soft = (a == 1 || b == 1) && hard + 10 <= 21;
        return {soft ? hard + 10 : hard, hard, a, b};
    }
    const int total = std::stoi(h);
    // Two different cards, no ace: 10 and the rest from 12 up, small pairs of cards below.
    const int first = total >= 12 ? 10 : total <= 6 ? 2 : total - 5 == 5 ? 6 : 5;
    const int second = total - first;
    return {total, total, std::min(first, second), std::max(first, second)};
}

// Turns a decision into a chart letter so that a failed check prints something readable. Decisions
// without a letter of their own become N, which stands in no chart and so fails the comparison.
char Letter(PlayDecision d) {
    switch (d) {
        case PlayDecision::Hit: return 'H';
        case PlayDecision::Stand: return 'S';
        case PlayDecision::Double: return 'D';
        case PlayDecision::Split: return 'P';
        case PlayDecision::Surrender: return 'R';
        case PlayDecision::Insure: return 'I';
        default: return 'N';
    }
}

class ShippedStrategy : public StrategyTest, public ::testing::WithParamInterface<int> {
protected:
    // The options and the number of decks must be set before the load, because loading picks the
    // rule variant from them and builds the tables once. Changing them afterwards would leave the
    // tables of the earlier rules in place.
    void SetUp() override {
        StrategyTest::SetUp();
        const QString shipped = dmbj::BuildShareFolder() + QStringLiteral("/USp5.dat");
        // The load works on a copy in the test's own data folder, so nothing it might write back
        // reaches the shipped file. QFile::copy does not overwrite, so the target name must still
        // be free.
        ASSERT_TRUE(QFile::copy(shipped, Path(QStringLiteral("USp5.dat")))) << qPrintable(shipped);
        game.CurrentPlayer.Decks = static_cast<std::int16_t>(GetParam());
        game.DecksInPlay = GetParam();
        SetOption(OptDoubleAfterSplit, true);
        SetOption(OptDealerHitsSoft17, false);
        ASSERT_TRUE(LoadPlayingStrategies());
    }

    char Play(const std::string& hand, char up, int count, bool mayDouble, bool maySplit, bool maySurrender) {
        const Hand h = MakeHand(hand);
        // The last argument is the true count. The 0 before it asks for the play of the hand,
        // where the insurance test passes -1.
        return Letter(GetCorrectPlay(h.total, h.hard, UpCard(up), h.first, h.second, mayDouble, mayDouble,
                                     maySplit, maySurrender, 0, count));
    }

    // An entry meant for surrender counts only if the caller may surrender, while the other
    // entries count in both cases. 14 against a ten is thus a plain chart cell without surrender
    // and an index play with it.
    static bool HasIndex(const std::string& hand, char up, bool surrender) {
        for (const auto& p : IndexPlays)
            if (hand == p.hand && up == p.up && (surrender || !p.surrender)) return true;
        return false;
    }

    void CheckChart(const ChartRow* rows, std::size_t n, bool maySplit, bool maySurrender) {
        for (std::size_t i = 0; i < n; ++i)
            for (int c = 0; c < 10; ++c) {
                const char up = Columns[c];
                // The charts are checked at count 0, where an index play can already differ from
                // basic strategy. 16 against a ten is H in the chart but stands at 0, its index.
                // These cells are covered by IndexPlaysChangeAtTheirIndex instead.
                if (HasIndex(rows[i].hand, up, maySurrender)) continue;
                const char want = rows[i].plays[c];
                EXPECT_EQ(Play(rows[i].hand, up, 0, true, maySplit, maySurrender), want == 'd' ? 'D' : want)
                    << rows[i].hand << " v " << up;
                if (want == 'D' || want == 'd') {
                    // With doubling allowed, D and d give the same decision. Asking again without
                    // it is what tells them apart: the first must hit and the second must stand.
                    EXPECT_EQ(Play(rows[i].hand, up, 0, false, maySplit, maySurrender), want == 'd' ? 'S' : 'H')
                        << rows[i].hand << " v " << up << " without doubling";
                }
            }
    }
};

TEST_P(ShippedStrategy, HardTotalsFollowBasicStrategy) { CheckChart(HardChart, std::size(HardChart), false, false); }

TEST_P(ShippedStrategy, SoftTotalsFollowBasicStrategy) { CheckChart(SoftChart, std::size(SoftChart), false, false); }

TEST_P(ShippedStrategy, PairsFollowBasicStrategyWithDoubleAfterSplit) {
    CheckChart(PairChart, std::size(PairChart), true, false);
}

// Splitting stays allowed here so that pairs can show their preference: 8,8 against a ten is split
// even though any other 16 would surrender.
TEST_P(ShippedStrategy, LateSurrenderFollowsBasicStrategy) {
    CheckChart(SurrenderChart, std::size(SurrenderChart), true, true);
}

// Tries the count just below the index, the index itself and the one above it. For 12 against a 5,
// with index -2, this means hit at -3 and stand at -2 and -1. An index off by one in either
// direction fails at one of the first two.
TEST_P(ShippedStrategy, IndexPlaysChangeAtTheirIndex) {
    for (const auto& p : IndexPlays) {
        // The tens are the one pair in the list, so only they are asked with splitting allowed.
        const bool pair = std::string(p.hand) == "T,T";
        EXPECT_EQ(Play(p.hand, p.up, p.index - 1, true, pair, p.surrender), p.below) << p.hand << " v " << p.up;
        EXPECT_EQ(Play(p.hand, p.up, p.index, true, pair, p.surrender), p.atOrAbove) << p.hand << " v " << p.up;
        EXPECT_EQ(Play(p.hand, p.up, p.index + 1, true, pair, p.surrender), p.atOrAbove) << p.hand << " v " << p.up;
    }
}

TEST_P(ShippedStrategy, InsuranceFromTrueCountThree) {
    for (const auto& [count, want] : {std::pair{2, PlayDecision::DontInsure}, {3, PlayDecision::Insure},
                                      {4, PlayDecision::Insure}}) {
        // The insurance question takes its count from this field. The count argument stays 0 in
        // the call below, so the change from 2 to 3 can come only from here.
        game.AceAdjustedCount = count;
        EXPECT_EQ(GetCorrectPlay(12, 12, 1, 2, 10, false, false, false, false, -1, 0), want) << count;
    }
}

// Runs the whole set of chart and index tests three times against the same charts, since four, six
// and eight decks must give the same plays.
INSTANTIATE_TEST_SUITE_P(Decks, ShippedStrategy, ::testing::Values(4, 6, 8));

// The other rule variants the shipped file holds, where they part from the chart above (true count 0).
TEST_F(StrategyTest, ShippedStrategyRuleVariants) {
    ASSERT_TRUE(QFile::copy(dmbj::BuildShareFolder() + QStringLiteral("/USp5.dat"), Path("USp5.dat")));
    struct Case {
        int decks;
        bool hitsSoft17, doubleAfterSplit, noHoleCard;
        // A hand is soft where total and hard differ, as in 18 and 8 for A,7. The up card is a
        // value from 1 to 10, with 1 for the ace.
        int total, hard, first, second, up;
        bool maySplit, maySurrender;
        PlayDecision want;
    } cases[] = {
        {6, true, true, false, 11, 11, 5, 6, 1, false, false, PlayDecision::Double},   // 11 v A
        {6, true, true, false, 18, 8, 1, 7, 2, false, false, PlayDecision::Double},    // A,7 v 2
        {6, true, true, false, 19, 9, 1, 8, 6, false, false, PlayDecision::Double},    // A,8 v 6
        {6, true, true, false, 15, 15, 5, 10, 1, false, true, PlayDecision::Surrender},  // 15 v A
        {6, true, true, false, 17, 17, 7, 10, 1, false, true, PlayDecision::Surrender},  // 17 v A
        {6, true, true, false, 16, 16, 8, 8, 1, true, true, PlayDecision::Surrender},    // 8,8 v A
        {6, false, false, false, 12, 12, 6, 6, 2, true, false, PlayDecision::Hit},       // 6,6 v 2 without DAS
        {6, false, false, false, 8, 8, 4, 4, 5, true, false, PlayDecision::Hit},         // 4,4 v 5 without DAS
        {2, false, true, false, 11, 11, 5, 6, 1, false, false, PlayDecision::Hit},     // two decks: the shoe chart
        {1, false, false, false, 11, 11, 5, 6, 1, false, false, PlayDecision::Double}, // one deck
        {1, false, false, false, 8, 8, 3, 5, 6, false, false, PlayDecision::Double},
        {1, false, false, false, 18, 8, 1, 7, 1, false, false, PlayDecision::Stand},
        {1, true, false, false, 18, 8, 1, 7, 1, false, false, PlayDecision::Hit},
        {1, false, true, false, 8, 8, 4, 4, 4, true, false, PlayDecision::Split},      // one deck with DAS
        {6, false, true, true, 11, 11, 5, 6, 10, false, false, PlayDecision::Hit},     // no hole card
        {6, false, true, true, 16, 16, 8, 8, 10, true, false, PlayDecision::Stand},  // not split: 16 v 10 at 0
        {6, false, true, true, 12, 2, 1, 1, 1, true, false, PlayDecision::Hit},
        {6, true, true, true, 11, 11, 5, 6, 1, false, false, PlayDecision::Hit},       // also with H17
        {6, false, true, true, 16, 16, 8, 8, 1, true, false, PlayDecision::Hit},
        {6, false, true, true, 16, 16, 8, 8, 9, true, false, PlayDecision::Split},     // only against 10 and A
    };
    for (const auto& c : cases) {
        // The rules change from case to case, so the strategy is loaded again after they are set.
        // Without that, a case would be judged by the tables of the one before it.
        game.CurrentPlayer.Decks = static_cast<std::int16_t>(c.decks);
        game.DecksInPlay = c.decks;
        SetOption(OptDealerHitsSoft17, c.hitsSoft17);
        SetOption(OptDoubleAfterSplit, c.doubleAfterSplit);
        SetOption(OptNoHoleCard, c.noHoleCard);
        ASSERT_TRUE(LoadPlayingStrategies());
        int first = c.first, second = c.second;
        // Builds a soft hand of two different cards with the ace first, so total 18 gives 1 and 18
        // - 11 = 7. A pair of aces keeps the cards as listed.
        if (c.total != c.hard && c.first != c.second) {
            first = 1;
            second = c.total - 11;
        }
        EXPECT_EQ(GetCorrectPlay(c.total, c.hard, c.up, first, second, true, true, c.maySplit, c.maySurrender, 0, 0),
                  c.want)
            << c.decks << " decks, total " << c.total << " (" << c.first << "," << c.second << ") v " << c.up;
    }
}

// Whole charts for the other rule sets the file holds, at true count 0. "?" marks the one index play whose
// index is 0 itself (16 v 10 stands, 15 v 10 surrenders from 0): not a basic-strategy cell.
struct RuleSetChart {
    // Also becomes part of the test's name. GoogleTest wants such names unique and made of
    // letters, digits and underscores, so a blank or hyphen here would break the registration.
    const char* name;
    int decks;
    bool hitsSoft17, doubleAfterSplit;
    // Lists just the rows worth checking for the rule set. An empty list is valid and checks
    // nothing, as for the surrender rows of one deck with double after split.
    std::vector<ChartRow> hard, soft, pairs, surrender;
};

// Shared by the four one-deck rule sets. It and the two pair charts below must stay above
// RuleSetCharts, which copies them while the program starts: objects in one source file are built
// in the order they are defined, and a later one would not exist yet.
const std::vector<ChartRow> OneDeckHard = {
    {"5", "HHHHHHHHHH"},  {"6", "HHHHHHHHHH"},  {"7", "HHHHHHHHHH"},  {"8", "HHHDDHHHHH"},
    {"9", "DDDDDHHHHH"},  {"10", "DDDDDDDDHH"}, {"11", "DDDDDDDDDD"}, {"12", "HHSSSHHHHH"},
    {"13", "SSSSSHHHHH"}, {"14", "SSSSSHHHHH"}, {"15", "SSSSSHHHHH"}, {"16", "SSSSSHHH?H"},
    {"17", "SSSSSSSSSS"},
};
const std::vector<ChartRow> OneDeckPairsNoDas = {
    {"A,A", "PPPPPPPPPP"}, {"T,T", "SSSSSSSSSS"}, {"9,9", "PPPPPSPPSS"}, {"8,8", "PPPPPPPPPP"},
    {"7,7", "PPPPPPHHSH"}, {"6,6", "PPPPPHHHHH"}, {"5,5", "DDDDDDDDHH"}, {"4,4", "HHHDDHHHHH"},
    {"3,3", "HHPPPPHHHH"}, {"2,2", "HPPPPPHHHH"},
};
// Double after split makes more splits worthwhile. 4,4 is now split against 4, 5 and 6, where the
// chart above hits against a 4 and doubles against 5 and 6. 7,7 against an 8, 6,6 against a 7 and
// 3,3 against 2, 3 and 8 are added too.
const std::vector<ChartRow> OneDeckPairsDas = {
    {"A,A", "PPPPPPPPPP"}, {"T,T", "SSSSSSSSSS"}, {"9,9", "PPPPPSPPSS"}, {"8,8", "PPPPPPPPPP"},
    {"7,7", "PPPPPPPHSH"}, {"6,6", "PPPPPPHHHH"}, {"5,5", "DDDDDDDDHH"}, {"4,4", "HHPPPHHHHH"},
    {"3,3", "PPPPPPPHHH"}, {"2,2", "PPPPPPHHHH"},
};

const RuleSetChart RuleSetCharts[] = {
    {"OneDeckStandsSoft17",
     1, false, false, OneDeckHard,
     {{"A,2", "HHDDDHHHHH"}, {"A,3", "HHDDDHHHHH"}, {"A,4", "HHDDDHHHHH"}, {"A,5", "HHDDDHHHHH"},
      {"A,6", "DDDDDHHHHH"}, {"A,7", "SddddSSHHS"}, {"A,8", "SSSSdSSSSS"}, {"A,9", "SSSSSSSSSS"}},
     OneDeckPairsNoDas,
     {{"17", "SSSSSSSSSS"}, {"16", "SSSSSHHHRR"}, {"15", "SSSSSHHH?H"}, {"14", "SSSSSHHHHH"},
      {"8,8", "PPPPPPPPPP"}, {"7,7", "PPPPPPHHRH"}}},
    {"OneDeckStandsSoft17DoubleAfterSplit",
     1, false, true, OneDeckHard,
     {{"A,6", "DDDDDHHHHH"}, {"A,7", "SddddSSHHS"}, {"A,8", "SSSSdSSSSS"}},
     OneDeckPairsDas,
     {}},
    {"OneDeckHitsSoft17",
     1, true, false, OneDeckHard,
     {{"A,2", "HHDDDHHHHH"}, {"A,3", "HHDDDHHHHH"}, {"A,4", "HHDDDHHHHH"}, {"A,5", "HHDDDHHHHH"},
      {"A,6", "DDDDDHHHHH"}, {"A,7", "SddddSSHHH"}, {"A,8", "SSSSdSSSSS"}, {"A,9", "SSSSSSSSSS"}},
     OneDeckPairsNoDas,
     {{"17", "SSSSSSSSSR"}, {"16", "SSSSSHHHRR"}, {"15", "SSSSSHHH?R"}, {"14", "SSSSSHHHHH"},
      {"8,8", "PPPPPPPPPP"}, {"7,7", "PPPPPPHHRR"}}},
    {"OneDeckHitsSoft17DoubleAfterSplit",
     1, true, true, OneDeckHard,
     {{"A,7", "SddddSSHHH"}},
     OneDeckPairsDas,
     {{"8,8", "PPPPPPPPPP"}, {"7,7", "PPPPPPPHRR"}}},
    {"SixDecksHitsSoft17",
     6, true, false,
     {{"8", "HHHHHHHHHH"}, {"9", "HDDDDHHHHH"}, {"10", "DDDDDDDDHH"}, {"11", "DDDDDDDDDD"},
      {"12", "HHSSSHHHHH"}, {"13", "SSSSSHHHHH"}, {"16", "SSSSSHHH?H"}, {"17", "SSSSSSSSSS"}},
     {{"A,2", "HHHDDHHHHH"}, {"A,3", "HHHDDHHHHH"}, {"A,4", "HHDDDHHHHH"}, {"A,5", "HHDDDHHHHH"},
      {"A,6", "HDDDDHHHHH"}, {"A,7", "dddddSSHHH"}, {"A,8", "SSSSdSSSSS"}, {"A,9", "SSSSSSSSSS"}},
     {{"A,A", "PPPPPPPPPP"}, {"9,9", "PPPPPSPPSS"}, {"8,8", "PPPPPPPPPP"}, {"7,7", "PPPPPPHHHH"},
      {"6,6", "HPPPPHHHHH"}, {"4,4", "HHHHHHHHHH"}, {"3,3", "HHPPPPHHHH"}, {"2,2", "HHPPPPHHHH"}},
     {{"17", "SSSSSSSSSR"}, {"16", "SSSSSHHRRR"}, {"15", "SSSSSHHH?R"}, {"8,8", "PPPPPPPPPR"},
      {"7,7", "PPPPPPHHHH"}}},
};

// GoogleTest finds this function through the parameter's namespace and uses it to print the
// parameter. Without it, a failure message would show the raw bytes of the structure.
void PrintTo(const RuleSetChart& rules, std::ostream* os) { *os << rules.name; }

class ShippedRuleSet : public StrategyTest, public ::testing::WithParamInterface<RuleSetChart> {
protected:
    void SetUp() override {
        StrategyTest::SetUp();
        ASSERT_TRUE(QFile::copy(dmbj::BuildShareFolder() + QStringLiteral("/USp5.dat"), Path("USp5.dat")));
        const RuleSetChart& rules = GetParam();
        game.CurrentPlayer.Decks = static_cast<std::int16_t>(rules.decks);
        game.DecksInPlay = rules.decks;
        SetOption(OptDealerHitsSoft17, rules.hitsSoft17);
        SetOption(OptDoubleAfterSplit, rules.doubleAfterSplit);
        ASSERT_TRUE(LoadPlayingStrategies());
    }

    static char Play(const std::string& hand, char up, bool mayDouble, bool maySplit, bool maySurrender) {
        const Hand h = MakeHand(hand);
        return Letter(GetCorrectPlay(h.total, h.hard, UpCard(up), h.first, h.second, mayDouble, mayDouble,
                                     maySplit, maySurrender, 0, 0));
    }

    // Works like CheckChart, but a question mark in the row itself says which cell to skip. The
    // index plays of the other table are not consulted, so their cells are compared with the chart
    // at count 0.
    static void Check(const std::vector<ChartRow>& rows, bool maySplit, bool maySurrender) {
        for (const auto& row : rows)
            for (int c = 0; c < 10; ++c) {
                const char up = Columns[c], want = row.plays[c];
                if (want == '?') continue;
                EXPECT_EQ(Play(row.hand, up, true, maySplit, maySurrender), want == 'd' ? 'D' : want)
                    << row.hand << " v " << up;
                if (want == 'D' || want == 'd') {
                    EXPECT_EQ(Play(row.hand, up, false, maySplit, maySurrender), want == 'd' ? 'S' : 'H')
                        << row.hand << " v " << up << " without doubling";
                }
            }
    }
};

// The flags fit the kind of row: hard and soft hands are asked with neither option, pairs with
// splitting alone, and the surrender rows with both. The last lets 8,8 choose between the two,
// which differs between the rule sets.
TEST_P(ShippedRuleSet, FollowsBasicStrategy) {
    Check(GetParam().hard, false, false);
    Check(GetParam().soft, false, false);
    Check(GetParam().pairs, true, false);
    Check(GetParam().surrender, true, true);
}

INSTANTIATE_TEST_SUITE_P(Rules, ShippedRuleSet, ::testing::ValuesIn(RuleSetCharts),
                         [](const ::testing::TestParamInfo<RuleSetChart>& info) { return info.param.name; });

// One deck: 7,7 against a ten stands from true count 0 and hits below it; other hard 14s hit.
TEST_F(StrategyTest, ShippedOneDeckSevensAgainstATen) {
    ASSERT_TRUE(QFile::copy(dmbj::BuildShareFolder() + QStringLiteral("/USp5.dat"), Path("USp5.dat")));
    game.CurrentPlayer.Decks = 1;
    game.DecksInPlay = 1;
    ASSERT_TRUE(LoadPlayingStrategies());
    // Splitting is allowed in this and the next call, so the stand and the hit are real choices
    // over it. The last call holds 14 as 4 and 10 at count 3 and still hits, which shows that the
    // stand belongs to the pair and not to the total.
    EXPECT_EQ(GetCorrectPlay(14, 14, 10, 7, 7, true, true, true, false, 0, 0), PlayDecision::Stand);
    EXPECT_EQ(GetCorrectPlay(14, 14, 10, 7, 7, true, true, true, false, 0, -1), PlayDecision::Hit);
    EXPECT_EQ(GetCorrectPlay(14, 14, 10, 4, 10, true, true, false, false, 0, 3), PlayDecision::Hit);
}

TEST_F(StrategyTest, ShippedStrategyFillsItsDerivedFields) {
    ASSERT_TRUE(QFile::copy(dmbj::BuildShareFolder() + QStringLiteral("/USp5.dat"), Path("USp5.dat")));
    ASSERT_TRUE(LoadPlayingStrategies());
    const auto& r = game.CurrentPlayStrategy;
    EXPECT_EQ(r.Version, 3);
    EXPECT_EQ(r.StartCountReady, 1);
    // The shipped tags are balanced over a deck, so the count starts from zero with one deck as
    // well as with eight.
    for (auto v : r.StartCountByDecks) EXPECT_EQ(v, 0);
    // Insurance indices are kept in tenths, so 30 is the true count of 3 at which the insurance
    // test above starts to insure.
    for (auto v : r.InsuranceByDecks) EXPECT_EQ(v, 30);
    EXPECT_EQ(game.TrueCountMethod, 1);
    EXPECT_EQ(game.InsuranceIndex, 30);
    // Tags are in tenths and indexed by card value, with slot 0 unused and the ace in slot 1. One
    // deck sums to 5 * 4 * 10 - 4 * 10 - 16 * 10 = 0.
    const std::array<std::int16_t, 11> hiLo = {0, -10, 10, 10, 10, 10, 10, 0, 0, 0, -10};
    EXPECT_EQ(game.CountTags, hiLo);
    EXPECT_EQ(game.CountTagsLow, hiLo);
    EXPECT_FALSE(game.StrategyName.isEmpty());
}

}  // namespace
}  // namespace dmbj::test
