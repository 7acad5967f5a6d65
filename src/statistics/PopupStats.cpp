/*
 * Fills four statistics grids from the global game state and shows one of their panels at a time.
 * SetUpPopupGridsOn has to run first, because it writes the labels and row heights, while the
 * fills here write the value column. ShowStatsPopupOn then sizes and places the panel, hides
 * whichever popup was open, fills the grid and makes the panel visible last. The discard figures
 * are derived, not stored: the whole shoe less the cards still in it and less those on the table.
 */
#include "statistics/PopupStats.h"

#include <cmath>

#include "builder/PopupPanelControls.h"
#include "builder/WindowPlace.h"
#include "platform/Currency.h"
#include "presentation/CountDisplay.h"
#include "platform/Form.h"
#include "platform/Grid.h"
#include "session/Options.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

constexpr int kRanks = 13;

// The shoe grid uses these from row 1 and the discard grid from row 9, so the order must stay ace
// to king, ten-valued sum, total, and a last entry whose rows are kept hidden.
const char* const RankLabels[16] = {"Aces",  "2's",    "3's",   "4's",     "5's",  "6's",  "7's",
                                    "8's",   "9's",    "Tens",  "Jacks",   "Queens", "Kings", "T/J/Q/K",
                                    "Cards", "Segment Counts "};
const char* const BankrollLabels[9] = {"Rounds Played", "Total Initial Bets", "Low Bet",
                                       "Top Bet",       "Last Bet",           "Average Bet",
                                       "Bankroll Low",  "Bankroll High",      "Bankroll Average"};
// From the sixth entry on, the order must follow decision kinds 1 to 14, since FillErrors writes
// kind r - 5 into row r.
const char* const ErrorLabels[19] = {
    "Play Correct",   "Bet Correct",     "O/U Correct",     "Play Errors",     "Bet Errors",
    "Surrender Errors", "Split Errors",  "Soft DD Errors",  "Hard DD Errors",  "Soft H/S Errors",
    "Hard H/S Errors", "Bust Out Errors", "Bet too High",   "Bet too Low",     "Should be Over",
    "Should be Under", "Should be No OU", "Insurance Errors", "Camouflage Bets"};

// A session figure still holding its start value: no round yet.
constexpr long long kNoValueYet = 99999999;

// 15 twips per pixel is the 96 dpi ratio. The fallback also keeps divisions by this figure from
// dividing by zero.
double TwipsPerPixel() { return game.TwipsPerPixel > 0 ? game.TwipsPerPixel : 15; }

// Null when the window holds no popup panels, the index is outside 0 to 3 or the grid was not
// made; callers then skip the panel.
Grid* GridOf(Form* window, int panel) {
    PopupPanelControls* c = PopupPanelsOf(window);
    if (!c || panel < 0 || panel > 3 || !c->GN.Exists(panel)) return nullptr;
    return &c->GN(panel);
}

// Plain decimal text of an amount: no sign of the currency, no grouping, only the decimals needed.
QString AmountText(const Currency& amount) {
    const std::int64_t raw = amount.Raw();
    const std::int64_t whole = raw / Currency::Scale;
    std::int64_t frac = std::llabs(raw % Currency::Scale);
    QString text = QString::number(whole);
    // Integer division loses the sign of amounts between -1 and 0, so -0.5 needs its "-0" put back
    // here.
    if (raw < 0 && whole == 0) text = QStringLiteral("-0");
    if (frac == 0) return text;
    // The padding keeps leading zeros of the fraction: 500 becomes "0500" and then "05", whereas
    // unpadded digits would read as a half.
    QString decimals = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
    while (decimals.endsWith(QLatin1Char('0'))) decimals.chop(1);
    return text + QLatin1Char('.') + decimals;
}

// A session minimum starts at a huge figure so that the first real amount replaces it; until then
// the player sees 0.
QString AmountOrZero(const Currency& amount) {
    return amount.Raw() == Currency(kNoValueYet).Raw() ? QStringLiteral("0") : AmountText(amount);
}

// The rank of a card code (1 ace .. 13 king); 0 for no card.
int RankOf(int code) {
    // Codes run through thirteen ranks suit after suit: 13 gives 13, a king, 14 gives 1, an ace,
    // and 52 gives 13 again.
    if (code <= 0) return 0;
    return (code - 1) % kRanks + 1;
}

void SetValue(Grid& g, int row, const QString& text) {
    if (row < g.Rows()) g.SetTextMatrix(row, 1, text);
}

void FillShoe(Grid& g) {
    const auto n = ShoeRankCounts();
    int sum = 0;
    for (int r = 1; r <= kRanks; ++r) {
        SetValue(g, r, QString::number(n[static_cast<std::size_t>(r)]));
        // Element 14 repeats ranks 10 to 13, so the total adds the thirteen ranks alone.
        sum += n[static_cast<std::size_t>(r)];
    }
    SetValue(g, 14, QString::number(n[14]));
    SetValue(g, 15, QString::number(sum));
}

void FillBankroll(Grid& g) {
    const PlayerRecord& p = game.CurrentPlayer;
    SetValue(g, 1, QString::number(p.SessionRounds));
    SetValue(g, 2, AmountText(p.SessionTotalBet));
    SetValue(g, 3, AmountOrZero(p.SessionMinBet));
    SetValue(g, 4, AmountText(p.SessionMaxBet));
    QString last;
    // Bets above zero are joined with commas in this slot order: 25 in slot 0 and 50 in slot 30
    // show as "25,50".
    for (const int i : {0, 1, 30, 31, 32, 33, 34}) {
        const Currency bet = game.LastBets[static_cast<std::size_t>(i)];
        if (bet.Raw() <= 0) continue;
        if (!last.isEmpty()) last += QLatin1Char(',');
        last += AmountText(bet);
    }
    SetValue(g, 5, last.isEmpty() ? QStringLiteral("0") : last);
    SetValue(g, 6, AverageText(p.SessionTotalBet.ToDouble(), p.SessionRounds));
    SetValue(g, 7, AmountOrZero(p.SessionMinBankroll));
    SetValue(g, 8, AmountText(p.SessionMaxBankroll));
    // The bankrolls summed so far: a round dealt and not yet ended has none.
    const long long roundsSummed = p.SessionRounds - (game.RoundBankrollPending ? 1 : 0);
    SetValue(g, 9, AverageText(p.SessionBankrollSum.ToDouble(), roundsSummed));
}

// Element 0 of a kind counts its decisions and element 1 its errors.
long long KindErrors(int kind) { return game.DecisionCounts[static_cast<std::size_t>(kind)][1]; }

void FillErrors(Grid& g) {
    SetValue(g, 1, PercentCorrectText(game.PlayDecisionCount, game.PlayErrorCount));
    SetValue(g, 2, PercentCorrectText(game.BetDecisionCount, game.BetErrorCount));
    // Every over/under kind counts its decisions under kind 10.
    const long long ou = game.DecisionCounts[10][0];
    SetValue(g, 3, PercentCorrectText(ou, KindErrors(10) + KindErrors(11) + KindErrors(12)));
    SetValue(g, 4, QString::number(game.PlayErrorCount));
    SetValue(g, 5, QString::number(game.BetErrorCount));
    // Row 6 takes kind 1 and row 19 kind 14. The hidden rows are filled too; their zero height
    // alone keeps them out of sight.
    for (int r = 6; r <= 19; ++r) SetValue(g, r, QString::number(KindErrors(r - 5)));
}

void FillDiscard(Grid& g) {
    // Comes before the values because the count lines of this grid are written by the count
    // display, not here.
    RefreshCountDisplay();
    const auto n = DiscardRankCounts();
    int sum = 0;
    for (int r = 1; r <= kRanks; ++r) {
        SetValue(g, 8 + r, QString::number(n[static_cast<std::size_t>(r)]));
        sum += n[static_cast<std::size_t>(r)];
    }
    SetValue(g, 22, QString::number(n[10] + n[11] + n[12] + n[13]));
    SetValue(g, 23, QString::number(sum));
    g.SetRows(kPopupGridRows[3]);
}

// The panels' left edge above the control bar, by table size.
int ControlBarPopupLeft(int tableSize) {
    static constexpr int Left[6] = {73, 100, 126, 146, 159, 217};
    return tableSize >= 0 && tableSize <= 5 ? Left[tableSize] : 0;
}

void HideDepthPictures(Form* window) {
    if (game.CurrentPlayer.ShuffleTrackOptions[4] == -1 || !window) return;
    for (int i = 0; i < 2; ++i)
        if (Control* pic = window->FindControl(QStringLiteral("PicST"), i)) pic->SetVisible(false);
}

void HidePanelsOf(Form* window) {
    PopupPanelControls* c = PopupPanelsOf(window);
    if (!c) return;
    // The existence test lets a window with fewer than five panels use the same loop.
    for (int t = 0; t < 5; ++t)
        if (c->pnlPeekN.Exists(t)) c->pnlPeekN(t).SetVisible(false);
    HideDepthPictures(window);
}

// Panel 0 by the table format, and panel 3 at the tray's hover area (kinds 0 to 3).
void PlaceOverTable(Form* window, PopupPanelControls& c) {
    const PlayerRecord& p = game.CurrentPlayer;
    const double outer = window->Width() / TwipsPerPixel();
    Panel3D& shoe = c.pnlPeekN(0);
    const double w0 = shoe.Width();
    // The scale is kept as a fraction; a zero denominator means that none is set and counts as 1.
    const double s = game.TableScaleDen != 0 ? static_cast<double>(game.TableScaleNum) / game.TableScaleDen : 1.0;
    switch (p.TableFormat) {
        case 0: case 3: case 11: case 12: case 13: case 2: case 5: {
            const bool top = p.TableFormat != 2 && p.TableFormat != 5;
            if (top && GetOption(OptLifelike)) shoe.Move(outer - 0.9 * w0 * s, 12 * s);
            else if (p.TableSize > 0) shoe.Move(outer - 0.7 * w0 * s, 0);
            else shoe.Move(outer - w0 - 4, 0);
            break;
        }
        case 1: case 4: shoe.Move(0, 0); break;
        // Formats without a case leave the shoe panel where it stands.
        default: break;
    }
    // Elements 0 and 2 of the hover rectangle serve as the panel's left and top.
    const auto& tray = game.HoverRect[3];
    c.pnlPeekN(3).Move(tray[0], tray[2]);
}

}  // namespace

QString PopupTitle(int panel) {
    switch (panel) {
        case 0: return QStringLiteral("Shoe Stats");
        case 1: return QStringLiteral("Bankroll Stats");
        case 2: return QStringLiteral("Error Stats");
        case 3: return QStringLiteral("Discard Stats");
        default: return {};
    }
}

// Rows 1 to 8 of the discard grid return an empty text, which keeps the setup from overwriting the
// count lines. Row 22 there reads entry 13, "T/J/Q/K".
QString PopupRowLabel(int panel, int row) {
    switch (panel) {
        case 0: return row >= 1 && row <= 16 ? QString::fromLatin1(RankLabels[row - 1]) : QString();
        case 1: return row >= 1 && row <= 9 ? QString::fromLatin1(BankrollLabels[row - 1]) : QString();
        case 2: return row >= 1 && row <= 19 ? QString::fromLatin1(ErrorLabels[row - 1]) : QString();
        case 3: return row >= 9 && row <= 24 ? QString::fromLatin1(RankLabels[row - 9]) : QString();
        default: return {};
    }
}

bool IsFixedHiddenStatRow(int panel, int row) {
    switch (panel) {
        case 0: return row == 16;
        case 2: return row == 3 || row == 12 || row == 15 || row == 16 || row == 17 || row == 19;
        case 3: return (row >= 3 && row <= 8) || row == 24;
        default: return false;
    }
}

QString PercentCorrectText(long long decisions, long long errors) {
    if (decisions == 0) return QStringLiteral("100%");
    // Halves round away from zero here: 8 decisions with 1 error are 87.5 and show "88%".
    const double share = static_cast<double>(decisions - errors) / static_cast<double>(decisions) * 100.0;
    return QString::number(static_cast<long long>(std::round(share))) + QLatin1Char('%');
}

// Halves go to the even neighbour, unlike the percentages: 25 over 10 rounds shows "2".
QString AverageText(double total, long long rounds) {
    if (rounds < 1) return QStringLiteral("0");
    return QString::number(RoundHalfEven(total / static_cast<double>(rounds)));
}

namespace {

// The shoe as the shuffle lays it out for the decks in play: codes 1 to CardsPerDeck per deck, and a deck of 40
// leaves out the eights, nines and tens.
std::array<int, 15> WholeShoeRankCounts() {
    std::array<int, 15> n{};
    const int perDeck = std::clamp(game.CardsPerDeck, 0, 52);
    // The deck count is cut to what the shoe array can hold, and the lower bound of 1 keeps an
    // empty deck size from dividing by zero.
    const int decks = std::clamp(game.DecksInPlay, 0, state::ShoePositions / std::max(1, perDeck));
    for (int k = 1; k <= perDeck; ++k) {
        const int mod = k % kRanks;
        if (perDeck == 40 && (mod == 8 || mod == 9 || mod == 10)) continue;
        const int rank = RankOf(k);
        // One code adds a card per deck in play: with 52 cards and six decks each rank reaches 24
        // and element 14 reaches 96.
        n[static_cast<std::size_t>(rank)] += decks;
        if (rank > 9) n[14] += decks;
    }
    return n;
}

// Takes the cards lying on the table off the counts.
void LessCardsOnTable(std::array<int, 15>& n) {
    for (int s = 0; s < state::CardSlotCount; ++s) {
        // A slot without a positive card value counts as empty, even if a card code is still
        // stored in it.
        if (game.CardValues[static_cast<std::size_t>(s)] <= 0) continue;
        const int rank = RankOf(game.TableCards[static_cast<std::size_t>(s)]);
        if (rank == 0) continue;
        n[static_cast<std::size_t>(rank)] -= 1;
        if (rank > 9) n[14] -= 1;
    }
}

}  // namespace

std::array<int, 15> ShoeRankCounts() {
    std::array<int, 15> n{};
    if (game.ShoeGathered) {
        // The shuffle has the cards back: the new shoe holds all but those still on the table.
        n = WholeShoeRankCounts();
        LessCardsOnTable(n);
        return n;
    }
    // Only the positions in play are read, bounded by the array whatever the two settings multiply
    // to.
    const int positions = std::clamp(game.CardsPerDeck * game.DecksInPlay, 0, state::ShoePositions);
    for (int j = 0; j < positions; ++j) {
        // The loop below reduces the code to its rank: 27 becomes 14 and then 1, an ace. Positions
        // at zero or below hold no card to count.
        int c = game.ShoeCards[static_cast<std::size_t>(j)];
        if (c <= 0) continue;
        while (c > kRanks) c -= kRanks;
        n[static_cast<std::size_t>(c)] += 1;
        if (c > 9) n[14] += 1;
    }
    return n;
}

std::array<int, 15> DiscardRankCounts() {
    // Gathered for the shuffle, the discards are back in the shoe, as the counts started again say.
    if (game.ShoeGathered) return {};
    std::array<int, 15> n = WholeShoeRankCounts();
    const auto inShoe = ShoeRankCounts();
    // Element 14 is reduced like the ranks, so it stays their sum. With 24 aces in the whole shoe,
    // 20 left in it and 3 on the table, one ace is in the discards.
    for (std::size_t r = 1; r < n.size(); ++r) n[r] -= inShoe[r];
    LessCardsOnTable(n);
    return n;
}

void SetUpPopupGrids() { SetUpPopupGridsOn(LoadedTableWindow()); }

void SetUpPopupGridsOn(Form* window) {
    for (int p = 0; p < 4; ++p) {
        Grid* g = GridOf(window, p);
        if (!g) continue;
        g->SetRows(kPopupGridRows[p]);
        if (g->Cols() < 2) g->SetCols(2);
        g->SetTextMatrix(0, 0, PopupTitle(p));
        // Both title cells get the same text because the merged row joins neighbours with equal
        // contents.
        g->SetTextMatrix(0, 1, PopupTitle(p));
        g->SetMergeRow(0, true);
        for (int r = 1; r < kPopupGridRows[p]; ++r) {
            const QString label = PopupRowLabel(p, r);
            if (!label.isEmpty()) g->SetTextMatrix(r, 0, label);
        }
    }
    // Forced hidden for every player, in the record in memory only: the next write of the record keeps them.
    for (int p = 0; p < 4; ++p)
        for (int r = 1; r < kPopupGridRows[p]; ++r)
            if (IsFixedHiddenStatRow(p, r)) game.CurrentPlayer.PopupRow(p, r) = -1;
    // Heights are set after the fixed rows were forced to -1 above; in the other order those rows
    // would stay visible until the next setup.
    for (int p = 0; p < 4; ++p) {
        Grid* g = GridOf(window, p);
        if (!g) continue;
        for (int r = 1; r < g->Rows(); ++r) g->SetRowHeight(r, game.CurrentPlayer.PopupRow(p, r) == -1 ? 0 : g->RowHeight(0));
    }
}

void ApplyPopupRowHeight(int panel, int row) {
    Grid* g = GridOf(LoadedTableWindow(), panel);
    if (!g || row < 1 || row >= g->Rows() || row > 50) return;
    g->SetRowHeight(row, game.CurrentPlayer.PopupRow(panel, row) == -1 ? 0 : g->RowHeight(0));
}

void ShowStatsPopup(int kind) { ShowStatsPopupOn(LoadedTableWindow(), kind); }

void ShowStatsPopupOn(Form* window, int kind) {
    PopupPanelControls* c = PopupPanelsOf(window);
    if (!c) return;
    int p;
    // Kinds 10 to 13 show the same four panels as 0 to 3 and differ only in size and place.
    if (kind >= 10 && kind <= 13) p = kind - 10;
    else if (kind >= 0 && kind <= 4) p = kind;
    else return;
    Panel3D& panel = c->pnlPeekN(p);
    if (kind >= 10) {
        const double height = window->ScaleHeight(), half = height / 2;
        double top = half;
        if (p < 4) {
            // Every row shown and the button below them: rows that need more than the lower half of a small
            // table raise the panel's top (twips inside the panel, pixels on the table).
            const Grid& g = c->GN(p);
            double rows = 0;
            for (int r = 0; r < g.Rows(); ++r) rows += g.RowHeight(r);
            const double needed = (rows + c->cmdAlter(p).Height()) / TwipsPerPixel() + 4;
            // With a height of 400 and 260 needed, the top rises from 200 to 140. More than the
            // whole height stops at 0.
            top = std::max(0.0, std::min(half, height - needed));
        }
        panel.Move(ControlBarPopupLeft(game.CurrentPlayer.TableSize), top, 203, height - top);
    } else if (kind <= 3) {
        // The size comes before PlaceOverTable, which works out the shoe panel's left edge from
        // its width.
        panel.SetWidth(200);
        panel.SetHeight(146);
        PlaceOverTable(window, *c);
    }
    if (p < 4) {
        // Inside the panel places are twips.
        const double tpp = TwipsPerPixel();
        Grid& g = c->GN(p);
        Command3D& button = c->cmdAlter(p);
        const double panelW = panel.Width() * tpp, panelH = panel.Height() * tpp;
        // The button is taken off the grid's height so that it fits below. Two pixels come off the
        // width, and neither measure may turn negative.
        g.Move(g.Left(), g.Top(), std::max(0.0, panelW - 2 * tpp), std::max(0.0, panelH - button.Height()));
        button.Move((panelW - button.Width()) / 2, panelH - button.Height());
        g.SetMergeRow(0, true);
        // Three fifths go to the labels, two fifths less 24 pixels to the values. At 15 twips per
        // pixel a 200-pixel panel has a grid of 2970, split into 1782 and 828.
        g.SetColWidth(0, static_cast<double>(RoundHalfEven(3 * g.Width() / 5)));
        g.SetColWidth(1, std::max<double>(0, static_cast<double>(RoundHalfEven(2 * g.Width() / 5 - 24 * tpp))));
    }
    panel.ZOrder(0);
    // One popup at a time, whichever way the last one was opened.
    HidePanelsOf(window);
    // Set after HidePanelsOf, which leaves the flag alone; only HidePopupPanels clears it.
    game.HoverPopupShown = true;
    if (p < 4) {
        Grid& g = c->GN(p);
        g.SetRedraw(false);
        switch (p) {
            case 0: FillShoe(g); break;
            case 1: FillBankroll(g); break;
            case 2: FillErrors(g); break;
            case 3: FillDiscard(g); break;
            default: break;
        }
        g.SetRedraw(true);
    }
    // Shown only now, because the step that closes other popups hides this panel as well, and the
    // values are complete by this point.
    panel.SetVisible(true);
}

void HidePopupPanels() {
    HidePanelsOf(LoadedTableWindow());
    game.HoverPopupShown = false;
}

}  // namespace dmbj
