/*
 * Turns the counts held in the shared game state into eight caption lines and writes them to eight
 * panels and a two-column grid. UpdateCountDisplay reads the captions now on the panels and hands
 * them to CountPanelLines, which returns a text and an enabled flag per line. It then sets text,
 * size and font on the panels, and CountGridRow splits the same captions for the grid. The old
 * captions have to be read before the new ones are set, because the deck line may keep its earlier
 * text.
 */
#include "presentation/CountDisplay.h"

#include <QPointer>
#include <cmath>
#include <memory>

#include "builder/PopupPanelControls.h"
#include "geometry/TableWindow.h"
#include "platform/Controls3D.h"
#include "platform/Currency.h"
#include "platform/Grid.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "strategy/Counting.h"

namespace dmbj {

namespace {

QString Whole(double v) { return QString::number(RoundHalfEven(v)); }

// A running count: one decimal when it has a fraction.
QString RunningCountText(float v) {
    if (v == std::floor(v)) return Whole(v);
    // Rounding to tenths can land on a whole number: 2.96 becomes 3.0 and shows as 3, while 2.34
    // shows as 2.3.
    const double tenths = static_cast<double>(RoundHalfEven(static_cast<double>(v) * 10)) / 10;
    if (tenths == std::floor(tenths)) return Whole(tenths);
    return QString::number(tenths, 'f', 1);
}

// The remaining decks by the precision in use; an empty result keeps the caption as it was.
QString RemainingDecksText(double decks, int precision) {
    switch (precision) {
        case 0: return Whole(decks);
        case 3: return QString::number(decks, 'f', 1);
        case 1:
        case 2: {
            const double whole = std::floor(decks);
            const double fraction = decks - whole;
            if (fraction < 0.25) return Whole(decks);
            // Quarters are exact in binary, so comparing with == is reliable here: 3.25 shows as 3
            // with a quarter sign, and 3.1 has already gone out as plain 3.
            if (fraction == 0.25) return Whole(whole) + QChar(0x00BC);
            if (fraction == 0.5) return Whole(whole) + QChar(0x00BD);
            if (fraction == 0.75) return Whole(whole) + QChar(0x00BE);
            // A fraction between the quarters, such as 3.3, has no sign of its own and gives the
            // empty result.
            return {};
        }
        default: return {};
    }
}

// The column of eight panels inside the count panel, made at the first use for the window.
struct CountPanels {
    ControlArray<Panel3D> pnlPeekA;
};

CountPanels* CountPanelsOf(TableForm* w) {
    struct Held {
        QPointer<Form> owner;
        std::unique_ptr<CountPanels> panels;
    };
    static Held held;
    if (!w) return nullptr;
    // The QPointer turns null when its window is destroyed, so a new window compares unequal even
    // at the same address and gets its own panels.
    if (held.owner != w) {
        held.owner = w;
        held.panels.reset();
    }
    auto& slot = held.panels;
    if (!slot) {
        slot = std::make_unique<CountPanels>();
        for (int i = 0; i < 8; ++i) {
            auto* p = new Panel3D(w->pnlpeek, QStringLiteral("pnlPeekA"), i);
            p->SetBackColor(RGB(0, 0, 0));
            p->SetForeColor(RGB(255, 255, 255));
            p->SetAlignment(AlignLeftMiddle);
            p->SetBevelOuter(BevelNone);
            p->SetBorderWidth(0);
            // Only the left edge and the height last from here; UpdateCountDisplay recomputes top
            // and width on each refresh.
            p->Move(60, 0, 2400, 240);
            slot->pnlPeekA.Add(p);
        }
    }
    return slot.get();
}

}  // namespace

std::array<CountPanelLine, 8> CountPanelLines(const std::array<QString, 8>& previous) {
    std::array<CountPanelLine, 8> out;
    const PlayerRecord& r = game.CurrentPlayer;
    // No shoe in play, or one gathered for its shuffle: the whole shoe remains.
    const double decks = game.CardsDealt == 10000 || game.ShoeGathered
                             ? static_cast<double>(game.DecksInPlay)
                             : static_cast<double>(EstimateRemainingDecks(game.DecksInPlay, game.CardsDealt));
    const QString deckText = RemainingDecksText(decks, game.DeckPrecision);
    out[0].caption = deckText.isEmpty() ? previous[0] : QStringLiteral("Remaining Decks: ") + deckText;
    out[1].caption = QStringLiteral("Running Count: ") + RunningCountText(game.RunningCount);
    if (game.TrueCountMethod != 2) out[2].caption = QStringLiteral("True count: ") + Whole(game.TrueCount);
    else out[2] = {QStringLiteral("True count: "), false};
    if (r.BetCountOn != 0) {
        // Four aces are expected per deck dealt. With 6 decks in play, 4 remaining and 5 aces
        // seen, this is 2 * 52 / 13 - 5 = 3, shown as "5, 3"; a positive value means fewer aces
        // have come out than expected.
        const float surplus = static_cast<float>((game.DecksInPlay - decks) * 52 / 13) - static_cast<float>(game.AcesSeen);
        out[3].caption = QStringLiteral("Ace count: %1, %2").arg(Whole(game.AcesSeen), Whole(surplus));
        // One line serves two counts: the caption's label changes with the tag, and so does the
        // grid's first column.
        out[4].caption = game.CountTags[1] == 0 ? QStringLiteral("Bet count: ") + Whole(game.BetCount)
                                                : QStringLiteral("Play count: ") + Whole(game.PlayCount);
    } else {
        out[3] = {QStringLiteral("Ace count: "), false};
        out[4] = {QStringLiteral("Bet count: "), false};
    }
    out[5].caption = QStringLiteral("Betting SC: ") + Whole(game.BetSideCount);
    if (r.TenCountOn != 0) out[6].caption = QStringLiteral("Ten count: ") + Whole(game.TenCount);
    else out[6] = {QStringLiteral("Ten count: "), false};
    if (GetOption(OptOverUnderCount) && GetOption(OptOverUnder13))
        out[7].caption = QStringLiteral("O/U count: ") + Whole(game.OverUnderTrueCount);
    else out[7] = {QStringLiteral("O/U count: "), false};
    return out;
}

std::array<QString, 2> CountGridRow(const QString& caption) {
    const qsizetype colon = caption.indexOf(QLatin1Char(':'));
    if (colon < 0) return {caption, QStringLiteral("-")};
    const QString rest = caption.mid(colon + 1);
    // A switched-off line such as "True count: " has only a blank after the colon and becomes a
    // dash. A real value keeps its leading space.
    return {caption.left(colon), rest.trimmed().isEmpty() ? QStringLiteral("-") : rest};
}

void UpdateCountDisplay() {
    StopAutoDealTimer();
    TableForm* w = TableWindow().Peek();
    CountPanels* panels = CountPanelsOf(w);
    std::array<QString, 8> captions;
    // Without a window the previous captions stay empty.
    if (panels)
        for (int i = 0; i < 8; ++i) captions[i] = panels->pnlPeekA(i).Caption();
    const std::array<CountPanelLine, 8> lines = CountPanelLines(captions);
    for (int i = 0; i < 8; ++i) captions[i] = lines[i].caption;
    // Set before the early return, so the state records the counts as shown even when there is no
    // window to draw on.
    game.CountPeekShown = true;
    if (!panels) return;
    // A zero or negative denominator or twips value falls back to a usable one, which keeps the
    // division below valid.
    const double num = game.TableScaleNum, den = game.TableScaleDen > 0 ? game.TableScaleDen : 1;
    const double twips = game.TwipsPerPixel > 0 ? game.TwipsPerPixel : 15;
    const double scale = game.ScreenScale.ToDouble();
    for (int i = 0; i < 8; ++i) {
        Panel3D& p = panels->pnlPeekA(i);
        p.SetCaption(lines[i].caption);
        p.SetEnabled(lines[i].enabled);
        // At table scale 1 and 15 twips per pixel the width is (171 - 8) * 15 = 2445.
        const float width = static_cast<float>((171 * num / den - 8) * twips);
        // At scale 1 the first panel sits at 60 and each next one 130 * 12 / 7.6, about 205,
        // lower.
        const float top = static_cast<float>(scale * (130 * i * num / den * 12 / 7.6 + 5 * num / den * 12));
        p.Move(p.Left(), top, width, p.Height());
        p.SetFontSize(game.SmallFontSize);
        p.Refresh();
    }
    if (PopupPanelControls* popups = PopupPanelsOf(w)) {
        Grid& grid = popups->GN(3);
        // The lines go into rows 1 to 8, so nine rows are needed; row 0 is left untouched. A
        // larger grid is not shrunk.
        if (grid.Rows() < 9) grid.SetRows(9);
        if (grid.Cols() < 2) grid.SetCols(2);
        for (int i = 0; i < 8; ++i) {
            const std::array<QString, 2> row = CountGridRow(captions[i]);
            grid.SetTextMatrix(i + 1, 0, row[0]);
            grid.SetTextMatrix(i + 1, 1, row[1]);
        }
    }
}

void RefreshCountDisplay() { UpdateCountDisplay(); }

}  // namespace dmbj
