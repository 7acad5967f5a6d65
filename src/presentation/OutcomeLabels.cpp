// Outcome labels on the settled hands' cards.
#include "presentation/OutcomeLabels.h"

#include <array>

#include "geometry/CardImages.h"
#include "geometry/TablePictures.h"
#include "presentation/BackBuffer.h"
#include "presentation/CardFaces.h"
#include "session/Options.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The label last drawn: its source in the mark picture, its size and where it went.
struct LaidLabel {
    GdiHandle source = 0;
    int sourceX = 0, sourceY = 0, width = 0, height = 0;
    int drawX = 0;  // where the picture lies (the Heads-Up upright label lies right of its recorded place)
    int region = 0;
};
LaidLabel laid;

// The label each hand shows, with the y it lies at; a width of 0 for none.
struct HandLabel {
    LaidLabel label;
    int y = 0;
};
std::array<HandLabel, 49> byHand{};

int LabelIndex(const QString& outcome) {
    if (outcome == QLatin1String(" Push ")) return 0;
    if (outcome == QLatin1String(" Bust ")) return 1;
    if (outcome == QLatin1String(" 21 ")) return 2;
    if (outcome == QLatin1String(" Lose ") || outcome == QLatin1String(" Surrender ")) return 3;
    if (outcome == QLatin1String(" Win ")) return 4;
    if (outcome == QLatin1String(" Bonus ")) return 5;
    return 0;
}

// The x of the dealer's label on a Lifelike table whose row was laid out close, or -1 while the cards lie apart.
// The close row's cards each lie on their left neighbour and show only their left strips, corner index and all:
// the label goes on the right part of the last card, the one lying whole on top.
int CloseDealerRowLabelX(int labelWidth) {
    if (!game.LifelikeActive || game.CurrentDealerSide != DealerSide::Top) return -1;
    const int width = LifelikeCardSize(true).width;
    int last = -1;
    for (int s = 0; s <= 9; ++s)
        if (game.CardValues[At(s)] != 0 && (last < 0 || game.CardPlace[At(s)].x() > game.CardPlace[At(last)].x())) last = s;
    if (last < 0) return -1;
    bool close = false;
    for (int s = 0; s <= 9; ++s)
        if (s != last && game.CardValues[At(s)] != 0 && game.CardPlace[At(last)].x() - game.CardPlace[At(s)].x() < width)
            close = true;
    return close ? game.CardPlace[At(last)].x() + width - labelWidth - 3 : -1;
}

void Lay(const LaidLabel& l, int y) {
    const GdiHandle back = TableTargets().Back;
    const GdiHandle work = CardArtPictures().cardarea.hDC();
    BitBlt(work, 0, 0, l.width, l.height, l.source, l.sourceX, l.sourceY, SRCCOPY);
    BitBlt(back, l.drawX, y, l.width, l.height, work, 0, 0, SRCCOPY);
    CopyRectToScreen(l.drawX, y, l.width, l.height);
}

}  // namespace

void DrawOutcomeLabel(const QString& outcome, int hand) {
    game.OutcomeLabelX = 0;
    if (hand < 0 || hand > 48) return;
    byHand[At(hand)] = {};
    const int base = hand * 10;
    int i = base;
    while (i < base + 9 && game.CardValues[At(i)] == 0) ++i;
    const bool dealerSide = hand == 0 && game.CurrentDealerSide != DealerSide::Top;
    const bool simpleDealer = GetOption(OptSimpleDealerCards), headsUp = GetOption(OptHeadsUp);
    const auto place = [](int slot) { return game.CardPlace[At(std::min(slot, 480))]; };
    double yReal = place(i + 1).y() - (place(i + 1).y() - place(i).y()) / 2.0;
    if (dealerSide && !simpleDealer) yReal = place(2).y() - (place(2).y() - place(0).y()) / 2.0;
    int y = Round(yReal);
    int x = Round(place(i).x() + game.CardWidth / 2.0 - game.OutcomeArtHeight / 2.0);
    if (hand == 0) {
        if (game.CurrentDealerSide == DealerSide::Top && !simpleDealer && !headsUp) x -= game.CardWidth;
        if (!simpleDealer && !headsUp) {
            const int close = CloseDealerRowLabelX(game.OutcomeArtHeight - 1);
            if (close >= 0) x = close;
        }
        if (headsUp && game.CardValues[3] == 0) {
            x += 18;
            if (game.TableWidth != 1024) x -= 4;
        }
    }
    game.OutcomeArtRow = game.OutcomeArtTop + LabelIndex(outcome) * game.OutcomeArtHeight;
    if (GetOption(OptHideHandSigns) || outcome == QLatin1String(" Surrender ") || outcome.isEmpty()) return;
    // A hand without a card has nothing to lay the label on.
    if (game.CardValues[At(i)] == 0) return;
    if (TableTargets().Back == 0) return;

    const int p = game.OutcomeArtHeight - 1, b = game.OutcomeArtWidth;
    const int kind = game.SeatLayoutKind[At(std::min(hand / 6, 7))];
    LaidLabel l;
    l.region = std::min(hand / 6, 8);
    l.source = headsUp ? game.HeadOnMarksDC : game.PipImageDC;
    if (kind == 0 || kind == 3 || dealerSide) {
        l.sourceX = game.OutcomeArtRow;
        l.sourceY = game.OutcomeArtBase;
        l.width = p;
        l.height = b;
        l.drawX = headsUp ? x + 30 : x;
    } else {
        const int cardY = place(base).y();
        y = Round(cardY + game.CardHeight - game.CardWidth + (game.CardWidth - game.OutcomeArtHeight) / 2.0);
        if (kind == 1) x = Round(x - game.OutcomeArtHeight / 2.0);
        if (kind == 2) x = Round(x - game.OutcomeArtWidth / 2.0);
        if (kind == 4) y = Round(cardY + (game.CardHeight - game.OutcomeArtHeight) / 2.0);
        if (headsUp) {
            x -= 60;
            if (game.TableWidth != 1024) x += 12;
        }
        l.sourceX = game.OutcomeArtLeft;
        l.sourceY = game.OutcomeArtRow;
        l.width = b;
        l.height = p;
        l.drawX = x;
    }
    Lay(l, y);
    ExtendRegionRect(l.region, x, y, l.width, l.height);
    laid = l;
    byHand[At(hand)] = {l, y};
    game.OutcomeLabelX = x;
    game.OutcomeLabelY = y;
}

void RelayOutcomeLabel() {
    if (GetOption(OptHideHandSigns) || game.OutcomeLabelX <= 0 || TableTargets().Back == 0) return;
    Lay(laid, game.OutcomeLabelY);
}

void RelayHandOutcomeLabel(int hand) {
    if (hand < 0 || hand > 48 || TableTargets().Back == 0) return;
    const HandLabel& h = byHand[At(hand)];
    if (h.label.width > 0) Lay(h.label, h.y);
}

void ForgetOutcomeLabel(int hand) {
    if (hand < 0) byHand.fill({});
    else if (hand <= 48) byHand[At(hand)] = {};
}

}  // namespace dmbj
