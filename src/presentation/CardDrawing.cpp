#include "presentation/CardDrawing.h"

#include "presentation/Chips.h"
#include "round/RoundCommon.h"

namespace dmbj {

void DrawCardAtSlot(int slot, int card, int face) {
    if (slot >= 0 && slot < state::CardSlotCount && game.CardValues[slot] != 0) {
        game.SlotFace[slot] = static_cast<std::int8_t>(face);
        int value = game.CardValues[slot];
        if (face == 1 && game.CardCounted[slot] == 'N' && value >= 1 && value <= 10) {
            game.CardCounted[slot] = 'Y';
            CountCard(card);
        }
    }
    // The card's flight and face are drawn by the table graphics; without them only the bookkeeping runs.
    game.CardMotion = 0;
}

void RevealDealerHoleCard() {
    game.ErrorText.clear();
    game.ErrorPanel.DetailsVisible = false;
    if (game.CardValues[1] == 0) return;
    game.CardMotion = 2;
    DrawCardAtSlot(1, game.TableCards[1], 1);
}

void TurnUpHandCards(int firstSlot, const QString& how) {
    if (!GetOption(OptCardsFaceDown)) return;
    int face = how.startsWith(QLatin1Char('U'), Qt::CaseInsensitive) ? 1 : 0;
    for (int s = firstSlot; s < firstSlot + 10 && s < state::CardSlotCount; ++s)
        if (game.CardValues[s] > 0) DrawCardAtSlot(s, game.TableCards[s], face);
}

void ClearRoundFromTable() {
    DrawSpotBets(-1, 0);
    // The round's cards are off the table: a shuffle from here on builds a whole shoe and counts none of them.
    // RoundCards keeps them for the last-hand display.
    game.CardValues.fill(0);
}

}  // namespace dmbj
