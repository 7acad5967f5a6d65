/*
 * Works out the right play for a hand from the loaded strategy tables and leaves behind, in the
 * global game state, which table and cell decided it. GetCorrectPlay first changes strategy if
 * enough cards have been dealt, then Decide tries surrender, split, soft double and hard double in
 * that order, and ends with a hit or stand table. An optional step returns nothing when it does
 * not apply, which passes the hand to the next one. Table cells hold either a count threshold or a
 * special code, so each step resolves the codes it knows before it compares the count.
 */
#include "strategy/CorrectPlay.h"

#include <algorithm>

#include "shared/GameState.h"
#include "strategy/Counting.h"
#include "strategy/StrategyFile.h"

namespace dmbj {
namespace {

using state::StrategyTable;

// A cell in this range is a threshold shifted by ReverseIndexOffset, and it turns the test round:
// the action is right while the count is below the threshold, not at or above it.
constexpr int ReverseLow = -31999, ReverseHigh = -31001;

bool IsReverse(int cell) { return cell >= ReverseLow && cell <= ReverseHigh; }
int ReverseIndex(int cell) { return cell - StrategyCell::ReverseIndexOffset; }

// What every decision needs besides the arguments, computed once per call.
struct Context {
    int cardsInHand = 0;
    // Thresholds that depend on the decks left; Cell puts them in place of codes 1017 and 1018.
    int vr = 0, vp = 0;
    int low = 0, high = 0;
    int column = 0;
    int decks = 0;
};

// Other special codes come back unchanged, so a caller has to handle them before treating the
// result as a threshold. Row and column are not checked here.
int Cell(const StrategyTable& t, int row, int column, const Context& c) {
    const int v = t[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    if (v == 1017) return c.vr;
    if (v == 1018) return c.vp;
    return v;
}

// The last digit of the slot number serves as the card count: slot 23 means three cards.
int CardsInCurrentHand() { return game.NextCardSlot % 10; }

// CheckTable and CheckColumn follow the latest table entered, while CheckTableRow changes only for
// the kind under check. It therefore still names that kind's row when a later table makes the
// decision. A row of -1 means the table was considered but no cell has been reached yet. Note that
// CheckColumn takes the table row; the dealer column goes into CheckRow.
void EnterTable(DecisionKind kind, int row) {
    game.CheckTable = static_cast<int>(kind);
    game.CheckColumn = row;
    if (game.CheckCategory == static_cast<int>(kind)) game.CheckTableRow = row;
}

// The count a step compares with: with a second strategy, the true count after the side count's adjustment.
int StepCount(int count, const std::array<std::int16_t, 301>& lookup, int upCard, int position) {
    if (game.CurrentPlayer.SecondStrategyNumber == 0) return count;
    // Thirty positions per up card: a dealer 10 against a position of 20 reads element 9 * 30 + 20
    // = 290. An index outside the table leaves the count unadjusted.
    const int at = (upCard - 1) * 30 + position;
    if (at < 0 || at >= static_cast<int>(lookup.size())) return count;
    const int m = lookup[static_cast<std::size_t>(at)];
    // The running count is changed only for as long as it takes CountCard(0) to refresh TrueCount.
    // Both the restore and the second CountCard(0) are needed, or later steps would start from the
    // adjusted figures.
    const float saved = game.RunningCount;
    game.RunningCount += static_cast<float>((game.SecondRunningCount - ExpectedAces(game.CardsDealt)) * m);
    CountCard(0);
    const int adjusted = game.TrueCount;
    game.RunningCount = saved;
    CountCard(0);
    return adjusted;
}

PlayDecision Insurance(int hardTotal) {
    game.CheckTable = game.BustOutOffered ? static_cast<int>(DecisionKind::BustOut)
                                               : static_cast<int>(DecisionKind::Insurance);
    bool insure;
    if (game.CurrentPlayer.TenCountOn != 0) {
        // With six decks the ten count must exceed 24.
        insure = game.TenCount > 4 * game.CurrentPlayer.Decks;
    } else if (game.InsuranceIndex == 9998) {
        const auto& byHand = game.CurrentPlayStrategy.InsuranceByHand;
        // Hard totals up to 12 share element 0; from there each total has its own, so 13 reads
        // element 1 and 21 reads element 9.
        const int element = hardTotal < 12 ? 0 : std::min(hardTotal - 12, 9);
        insure = game.AceAdjustedCount * 10 >= byHand[static_cast<std::size_t>(element)];
    } else {
        // Insurance thresholds are in tenths: an index of 30 is met by a count of 3.
        insure = game.AceAdjustedCount * 10 >= game.InsuranceIndex;
    }
    return insure ? PlayDecision::Insure : PlayDecision::DontInsure;
}

// Surrender step: a decision, or nothing to go on with the next step.
std::optional<PlayDecision> Surrender(int total, int hardTotal, int count, const Context& c) {
    EnterTable(DecisionKind::Surrender, -1);
    const auto& t = game.SurrenderTable;
    auto byCount = [&](int row) -> std::optional<PlayDecision> {
        EnterTable(DecisionKind::Surrender, row);
        if (count >= Cell(t, row, c.column, c)) return PlayDecision::Surrender;
        return std::nullopt;
    };
    // Ace and 7 have a row of their own, the only soft holding this step can surrender.
    if (c.low == 1 && c.high == 7) return byCount(9);
    if (total != hardTotal) return std::nullopt;
    if (c.low == c.high) {
        const int row = c.low == 9 ? 6 : c.low == 8 ? 7 : c.low == 7 ? 8 : -1;
        // A filled pair cell settles the step, even when the count falls short. An empty one lets
        // the pair be judged by its total, so 8-8 moves on to the row for 16, while 9-9 totals 18
        // and drops out below.
        if (row >= 0 && t[static_cast<std::size_t>(row)][static_cast<std::size_t>(c.column)] != StrategyCell::Empty)
            return byCount(row);
    }
    if (total < 12 || total > 17) return std::nullopt;
    const int row = 17 - total;
    EnterTable(DecisionKind::Surrender, row);
    const int i = Cell(t, row, c.column, c);
    const int n = c.cardsInHand;
    // These codes ignore the count. Those that answer Hit or Stand end the whole decision, so no
    // split or double is looked at afterwards.
    switch (i) {
        case 1001:
            if (c.low == 6 && c.high == 10) return PlayDecision::Surrender;
            return std::nullopt;
        case 1002:
            if (c.low == 7 && c.high == 8) return std::nullopt;
            return PlayDecision::Surrender;
        case 1029: return n <= 2 ? PlayDecision::Surrender : PlayDecision::Hit;
        case 1030:
            if (n <= 2) return PlayDecision::Surrender;
            if (n <= 4) return PlayDecision::Stand;
            if (n == 5) return PlayDecision::Hit;
            return PlayDecision::Surrender;
        case 1031: return n <= 3 ? PlayDecision::Surrender : PlayDecision::Hit;
        case 1032: return n == 2 ? PlayDecision::Surrender : PlayDecision::Hit;
        default: break;
    }
    if (IsReverse(i)) return count < ReverseIndex(i) ? std::optional(PlayDecision::Surrender) : std::nullopt;
    return count >= i ? std::optional(PlayDecision::Surrender) : std::nullopt;
}

// The card-count exceptions of the hit/stand and double tables (codes 1021..1028): stand or double with at
// most `limit` cards, otherwise hit.
PlayDecision ByCards(int n, int limit, PlayDecision action) { return n <= limit ? action : PlayDecision::Hit; }

std::optional<PlayDecision> Split(int upCard, int count, const Context& c) {
    // Aces use row 0, tens row 1, and so on down to twos in row 9.
    const int row = c.low == 1 ? 0 : 11 - c.low;
    EnterTable(DecisionKind::Split, row);
    int i = Cell(game.PairSplitTable, row, c.column, c);
    const int stepCount = StepCount(count, game.PairSplitLookup, upCard, c.low);
    // Sevens split unless both cards have the same code, that is, the same rank and suit.
    if (i == 1038 && c.low == 7) return game.FirstCardCode != game.SecondCardCode ? PlayDecision::Split : PlayDecision::Hit;
    // Rewritten as a reverse cell, so the next line splits while the count is below vr.
    if (i == StrategyCell::ReverseVR) i = c.vr + StrategyCell::ReverseIndexOffset;
    if (IsReverse(i)) return stepCount < ReverseIndex(i) ? std::optional(PlayDecision::Split) : std::nullopt;
    return stepCount >= i ? std::optional(PlayDecision::Split) : std::nullopt;
}

std::optional<PlayDecision> SoftDouble(int upCard, int firstCard, int secondCard, int count, const Context& c) {
    const int row = 9 - c.high;
    EnterTable(DecisionKind::SoftDouble, row);
    const int i = Cell(game.SoftDoubleTable, row, c.column, c);
    const int stepCount = StepCount(count, game.SoftDoubleLookup, upCard, firstCard + secondCard);
    // The code gives the card limit: 1025 doubles with up to 2 cards, 1028 with up to 5. Beyond
    // the limit the answer is Hit, and the hit/stand table is not consulted.
    if (i >= 1025 && i <= 1028) return ByCards(c.cardsInHand, i - 1023, PlayDecision::Double);
    return stepCount >= i ? std::optional(PlayDecision::Double) : std::nullopt;
}

std::optional<PlayDecision> HardDouble(int total, int upCard, int firstCard, int secondCard, int count,
                                       const Context& c) {
    const int row = 11 - total;
    EnterTable(DecisionKind::HardDouble, row);
    int i = Cell(game.HardDoubleTable, row, c.column, c);
    const int stepCount = StepCount(count, game.HardDoubleLookup, upCard, firstCard + secondCard);
    // From 6 up the hand doubles, and below -6 it goes on to hit or stand. In between, only 2-6 is
    // an exception and hits.
    if (i == 1005) {
        if (stepCount >= 6) return PlayDecision::Double;
        if (stepCount < -6) return std::nullopt;
        return (c.low == 2 && c.high == 6) ? PlayDecision::Hit : PlayDecision::Double;
    }
    // For a total of 11, 2-9 and 3-8 are held back while 4-7 and 5-6 double.
    if (i == 1020) i = ((c.low == 2 && c.high == 9) || (c.low == 3 && c.high == 8)) ? StrategyCell::Never : StrategyCell::Always;
    if (i >= 1025 && i <= 1028) return ByCards(c.cardsInHand, i - 1023, PlayDecision::Double);
    return stepCount >= i ? std::optional(PlayDecision::Double) : std::nullopt;
}

PlayDecision SoftHitStand(int upCard, int firstCard, int secondCard, int count, const Context& c) {
    EnterTable(DecisionKind::SoftHitStand, -1);
    if (c.low == 1 && c.high == 1) return PlayDecision::Hit;
    // The row comes from the higher of the two cards, not from the total: ace and 7 read row 2. A
    // ten would give -1, which the next line catches.
    const int row = 9 - c.high;
    if (row < 0 || row > 9) return PlayDecision::Hit;
    EnterTable(DecisionKind::SoftHitStand, row);
    int i = Cell(game.SoftStandTable, row, c.column, c);
    const int stepCount = StepCount(count, game.SoftStandLookup, upCard, firstCard + secondCard);
    if (i == 1008) i = c.decks <= 2 ? 0 : 2;
    if (i >= 1021 && i <= 1024) return ByCards(c.cardsInHand, i - 1019, PlayDecision::Stand);
    return stepCount >= i ? PlayDecision::Stand : PlayDecision::Hit;
}

// Card codes run in blocks of 13 per suit, so 13 and 14 belong to different suits.
bool SameSuit(int a, int b) { return (a - 1) / 13 == (b - 1) / 13; }
bool Spade(int code) { return code >= 1 && code <= 13; }

PlayDecision HardHitStand(int total, int upCard, int firstCard, int secondCard, int count, const Context& c) {
    EnterTable(DecisionKind::HardHitStand, -1);
    if (total > 17) return PlayDecision::Stand;
    if (total < 11) return PlayDecision::Hit;
    const int row = 17 - total;
    EnterTable(DecisionKind::HardHitStand, row);
    int i = Cell(game.HardStandTable, row, c.column, c);
    const int stepCount = StepCount(count, game.HardStandLookup, upCard, firstCard + secondCard);
    // True whenever the lower card is a 7, so for 7-9 and 7-10 as well as 7-7.
    const bool sevens = c.low == 7;
    const int n = c.cardsInHand;
    const bool twoCards = n == 2;
    const bool hand67 = c.low == 6 && c.high == 7, hand68 = c.low == 6 && c.high == 8, hand78 = c.low == 7 && c.high == 8;
    // Some codes only choose a threshold and break to the comparison at the end; others depend on
    // the cards held and return at once. Values such as 32222 and 30000 lie far above any real
    // count, so they amount to a hit.
    switch (i) {
        case 1003: i = sevens ? 0 : 13; break;
        case 1006: i = sevens ? 1 : 15; break;
        case 1009:
            if (!sevens) return PlayDecision::Hit;
            i = -6;
            break;
        case 1012:
            if (!sevens) return PlayDecision::Hit;
            i = -1;
            break;
        case 1014: i = sevens ? (c.decks == 1 ? 0 : 4) : 32222; break;
        case 1019: i = (c.low == 2 && c.high == 10) ? 30000 : StrategyCell::Always; break;
        case 1007: i = sevens ? (c.decks == 2 ? 6 : c.decks > 2 ? 11 : 15) : 15; break;
        case 1004: return twoCards ? PlayDecision::Hit : PlayDecision::Stand;
        case 1021: case 1022: case 1023: case 1024: return ByCards(n, i - 1019, PlayDecision::Stand);
        case 1033:
            if (twoCards && (hand67 || hand78)) return PlayDecision::Hit;
            return ByCards(n, 3, PlayDecision::Stand);
        case 1034:
        case 1035:
        case 1036:
        case 1037: {
            // The two-card exceptions narrow as the code rises: 1034 takes any suits, 1035 needs
            // one suit, 1036 and 1037 need two spades. Otherwise the hand stands with up to 4
            // cards, or 5 for 1037.
            bool exception = twoCards && (hand67 || hand68 || hand78);
            if (i == 1035) exception = exception && SameSuit(game.FirstCardCode, game.SecondCardCode);
            if (i >= 1036) exception = exception && Spade(game.FirstCardCode) && Spade(game.SecondCardCode);
            if (exception) return PlayDecision::Hit;
            return ByCards(n, i == 1037 ? 5 : 4, PlayDecision::Stand);
        }
        default: break;
    }
    return stepCount >= i ? PlayDecision::Stand : PlayDecision::Hit;
}

PlayDecision Decide(int total, int hardTotal, int upCard, int firstCard, int secondCard, bool mayDouble,
                    bool mayDoubleSoft, bool maySplit, bool maySurrender, int question, int count) {
    if (upCard < 1 || upCard > 10) upCard = 10;
    // Dealer 2 is column 0, 10 is column 8 and the ace comes last as 9.
    game.CheckRow = upCard == 1 ? 9 : upCard - 2;
    if (question == -1) return Insurance(hardTotal);

    Context c;
    c.column = game.CheckRow;
    c.cardsInHand = CardsInCurrentHand();
    c.decks = game.CurrentPlayer.Decks;
    const int perDeck = game.CardsPerDeck > 0 ? game.CardsPerDeck : 52;
    // Whole decks left after holding back four cards: six decks with 100 dealt give (312 - 100 -
    // 4) / 52 = 4, hence vr = 36 and vp = -14.
    const int remaining = (perDeck * game.CurrentPlayer.Decks - game.CardsDealt - 4) / perDeck;
    c.vr = 24 + 3 * remaining;
    c.vp = 14 - 7 * remaining;
    c.low = std::min(firstCard, secondCard);
    c.high = std::max(firstCard, secondCard);

    game.CheckTable = 0;
    // A row of the kind under check belongs to this decision only; one left from an earlier decision would
    // book an error into a cell this hand never reached.
    game.CheckTableRow = -1;
    if (total == 21) return PlayDecision::Stand;
    const bool soft = total != hardTotal;

    if (maySurrender)
        if (auto d = Surrender(total, hardTotal, count, c)) return *d;
    if (c.low == c.high && maySplit && c.low >= 1 && c.low <= 10)
        if (auto d = Split(upCard, count, c)) return *d;
    if (soft && c.low == 1 && c.high > 1 && c.high <= 9 && mayDoubleSoft)
        if (auto d = SoftDouble(upCard, firstCard, secondCard, count, c)) return *d;
    // The range of totals keeps the table row between 0 and 6.
    if (total >= 5 && total <= 11 && c.low != 1 && mayDouble)
        if (auto d = HardDouble(total, upCard, firstCard, secondCard, count, c)) return *d;
    if (soft && c.low == 1) return SoftHitStand(upCard, firstCard, secondCard, count, c);
    return HardHitStand(total, upCard, firstCard, secondCard, count, c);
}

}  // namespace

void SwitchStrategyByDepth() {
    if (!game.StrategySwitching) return;
    if (game.StrategySwitchCards[0] > game.CardsDealt) return;
    std::size_t entry = 5;
    // Finds the last entry already reached, which relies on ascending card numbers. With entries
    // 0, 50, 100, 150 and 120 cards dealt, entry 3 is the first still ahead, so entry 2 applies.
    // If none is ahead, entry 5 stays.
    for (std::size_t i = 1; i < 6; ++i) {
        if (game.StrategySwitchCards[i] > game.CardsDealt) {
            entry = i - 1;
            break;
        }
    }
    const int target = game.StrategySwitchTo[entry];
    // Without this test the strategy file would be loaded again on every decision.
    if (target == game.SwitchedStrategy) return;
    game.SwitchedStrategy = target;
    game.LoadingSwitchStrategy = true;
    LoadStrategyFile();
    game.LoadingSwitchStrategy = false;
}

PlayDecision GetCorrectPlay(int total, int hardTotal, int upCard, int firstCard, int secondCard, bool mayDouble,
                            bool mayDoubleSoft, bool maySplit, bool maySurrender, int question, int count) {
    SwitchStrategyByDepth();
    const PlayDecision d = Decide(total, hardTotal, upCard, firstCard, secondCard, mayDouble, mayDoubleSoft,
                                  maySplit, maySurrender, question, count);
    CountCard(0);
    return d;
}

}  // namespace dmbj
