/*
 * Draws four dealer handling options at random and lays the dealer's cards out again only if the
 * simple display ended up different from before.
 */
#include "geometry/DealerStyle.h"

#include "builder/BuilderSteps.h"
#include "platform/Random.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {

void VaryDealerStyle() {
    if (!GetOption(OptVaryCardHandling)) return;
    const bool simpleBefore = GetOption(OptSimpleDealerCards);
    for (int option : {OptDoubleCardFaceUp, OptFlipCardsInPlace, OptSimpleDealerCards, OptCardsFaceDown})
        SetOption(option, Rnd() > 0.5f);
    // Heads-Up overrules the draw before the comparison, so a discarded value causes no new
    // layout.
    if (GetOption(OptHeadsUp)) SetOption(OptSimpleDealerCards, false);
    if (GetOption(OptSimpleDealerCards) == simpleBefore) return;
    build::LayOutDealerCards();
}

}  // namespace dmbj
