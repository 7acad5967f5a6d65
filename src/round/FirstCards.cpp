// The first cards of the deal: a new shoe when due, the burn card, the hand charge and two passes of cards.
#include <algorithm>

#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/DealPhase.h"
#include "round/RoundCommon.h"
#include "round/Shoe.h"

namespace dmbj {

namespace {

Currency MainBetOf(int hand) { return game.MoneyTable[hand][BetKind::MainBet]; }

struct Faces {
    int neighbourPeekBefore = 0;
    int neighbourPeekAfter = 0;
};

// Face of a player's card in a face-down game: the neighbours of a human seat may be seen.
int PlayerCardFace(int h, const Faces& faces) {
    if (!GetOption(OptCardsFaceDown)) return 1;
    int face = 0;
    // For hand 18, before asks whether hand 24 is human and after whether hand 12 is. A human's
    // own hand fails both tests, so it stays face down here. The test on 42 comes first so that
    // the last seat does not look up hand 48.
    bool before = h != 42 && game.HandOwner[h + 6] == SpotState::Human && game.HandOwner[h] != SpotState::Human;
    bool after = h != 0 && game.HandOwner[h - 6] == SpotState::Human && game.HandOwner[h] != SpotState::Human;
    bool peekBefore = GetOption(OptPeekNeighbourBefore), peekAfter = GetOption(OptPeekNeighbourAfter);
    bool random = GetOption(OptRandomNeighbourPeeks), roundRandom = GetOption(OptRoundRandomNeighbourPeeks);
    if (!random && !roundRandom) {
        if (peekBefore && before) face = 1;
        if (peekAfter && after) face = 1;
    }
    // Rolled anew at each call, separately for the two sides, so one card of a neighbour may show
    // while his other stays down.
    if (random) {
        if (Rnd() > 0.5f && peekBefore && before) face = 1;
        if (Rnd() > 0.5f && peekAfter && after) face = 1;
    }
    // These lines assign instead of only raising the face, so the round's roll replaces a per-card
    // result. With humans on both sides and both peeks on, the second line decides.
    if (roundRandom) {
        if (peekBefore && before) face = faces.neighbourPeekBefore;
        if (peekAfter && after) face = faces.neighbourPeekAfter;
    }
    return face;
}

// Moves the rotating first seat of a tournament deal on to the next seat (hands 6..36) with a bet. When no seat
// has bet the search stops at the first seat.
void NextFirstDealSpot() {
    // Steps at least once before testing, so the seat that began last time comes up again only
    // after the others: 36 becomes 42, which wraps to 6. Seven tries cover the six seats.
    for (int tries = 0; tries < 7; ++tries) {
        if (game.FirstDealSpot == 42) game.FirstDealSpot = 0;
        game.FirstDealSpot += 6;
        if (game.FirstDealSpot >= 42 || game.FirstDealSpot < 6) game.FirstDealSpot = 6;
        if (MainBetOf(game.FirstDealSpot) != Currency{}) return;
    }
    game.FirstDealSpot = 6;
}

// Deals one card of the given pass to the seats from first to last. The current hand and seat are
// set and the split count cleared before the bet is tested, so seats without a bet get this too.
void DealToSeats(int first, int last, int pass, const Faces& faces) {
    bool sevenAndAHalf = GetOption(OptSevenAndAHalf);
    for (int h = first; h <= last; h += 6) {
        game.CurrentHand = h;
        game.CurrentSeat = h / 6;
        game.SeatSplitCount[game.CurrentSeat] = 0;
        if (game.HandOwner[h] == SpotState::Empty || MainBetOf(h) <= Currency{}) continue;
        if (sevenAndAHalf) {
            // Each hand has ten slots, so hand 18 starts at slot 180. This game deals a single
            // open card, in the first pass.
            if (pass == 0) DealCardToSlot(h * 10, 1, game.DealDelay);
            continue;
        }
        int face = PlayerCardFace(h, faces);
        // Applies to a lone human: his first spot shows, or his second when the first has no bet.
        bool keepVisible = GetOption(OptKeepFirstHandVisible) && game.HumanCount < 2 &&
                           (h == game.UserSpot1 || (h == game.UserSpot2 && MainBetOf(game.UserSpot1) == Currency{}));
        DealCardToSlot(h * 10 + pass, keepVisible ? 1 : face, game.DealDelay);
    }
}

}  // namespace

// Returns false when the deal stops after the shuffle, before any charge is taken or card dealt;
// true once both passes and the dealer's cards are done.
bool DealFirstCards() {
    if (game.NewShoeDue) {
        ShuffleShoe();
        if (GetOption(OptPauseAfterShuffle)) {
            game.RoundInProgress = false;
            return false;
        }
    }
    SetMenuTool(QStringLiteral(" "), false);
    // No further card is burned while the count dealt still equals BurnCards.
    if (GetOption(OptBurnCardEachRound) && game.CardsDealt != game.CurrentPlayer.BurnCards) DealBurnCards(1);
    if (game.CurrentPlayer.HandCharge > Currency{} && !InTournament()) {
        // Charged per human hand with a bet, and never below an empty rack: with a charge of 5 and
        // 3 left, 3 is taken; a negative bankroll pays nothing.
        for (int h = 6; h <= 42; h += 6)
            if (game.HandOwner[h] == SpotState::Human && MainBetOf(h) > Currency{})
                game.Bankroll -= std::min(game.CurrentPlayer.HandCharge, std::max(game.Bankroll, Currency{}));
        UpdateChipRack(-1, 0);
    }

    bool bothUp = GetOption(OptDealerCardsBothUp), exposes = GetOption(OptDealerExposesSecondCard);
    bool multiAction = GetOption(OptMultiAction), noHole = GetOption(OptNoHoleCard);
    bool simple = GetOption(OptSimpleDealerCards), animate = GetOption(OptAnimateDealerCards);
    bool sevenAndAHalf = GetOption(OptSevenAndAHalf);
    int dealerFace = (bothUp || exposes) ? 1 : 0;
    game.DealerBlackjackShown = false;
    Faces faces;
    // Rolled once before the passes, so both cards of a neighbour share the result.
    faces.neighbourPeekBefore = Rnd() <= 0.5f ? 1 : 0;
    faces.neighbourPeekAfter = Rnd() <= 0.5f ? 1 : 0;

    bool rotate = InTournament() && game.CurrentPlayer.RotateFirstSeat != 0;
    int rememberedFirst = game.FirstDealSpot;
    for (int pass = 0; pass <= 1; ++pass) {
        if (pass == 1 && exposes) dealerFace = 0;
        game.RotationWrapped = 0;
        game.CurrentHand = 0;
        int first = 6, last = game.SeatCount * 6;
        if (rotate) {
            // The second pass must start at the same seat as the first. If the spot was 12 and the
            // next bet is at 18, both passes search from 12 and find 18; without the reset the
            // second would move past it.
            if (pass == 0) rememberedFirst = game.FirstDealSpot;
            else game.FirstDealSpot = rememberedFirst;
            NextFirstDealSpot();
            first = game.FirstDealSpot;
            last = 36;
        }
        if (pass == 0) game.FirstPlayHand = first;
        DealToSeats(first, last, pass, faces);
        // The first call ran from the starting seat to 36; this one deals the seats before it.
        // Starting at 18, it covers 6 and 12; starting at 6, nothing is left.
        if (rotate && game.RotationWrapped == 0) {
            game.RotationWrapped = 1;
            if (first - 6 >= 6) DealToSeats(6, first - 6, pass, faces);
        }
        if (sevenAndAHalf) {
            if (pass == 0) DealCardToSlot(0, 1, game.DealDelay);
        } else if (pass == 0 || (!multiAction && !noHole)) {
            // Only the dealer's first card is drawn one card spacing aside. The place is put back
            // right after the deal, so the offset does not build up from round to round.
            bool shift = pass == 0 && game.CurrentDealerSide == DealerSide::Top && animate && !bothUp &&
                         !multiAction && !noHole && !simple;
            if (shift) game.CardPlace[0].rx() += game.CardSpacing;
            DealCardToSlot(pass, dealerFace, game.DealDelay);
            if (shift) game.CardPlace[0].rx() -= game.CardSpacing;
        }
    }

    // Slot 0 is the up card in every variant, even where it was dealt face down and is turned only
    // below.
    game.DealerUpCard = game.CardValues[0];
    float glimpse1 = 100.0f * Rnd(), glimpse2 = 100.0f * Rnd();
    // A roll must exceed its threshold to count: at 25, a roll of 40 counts and one of 10 does
    // not.
    bool firstCounts = glimpse1 > game.CurrentPlayer.Block4550[0], secondCounts = glimpse2 > game.CurrentPlayer.Block4550[1];
    bool dealerChecks = (game.DealerUpCard == 1 && GetOption(OptDealerPeeksOnAce)) ||
                        (game.DealerUpCard == 10 && GetOption(OptDealerPeeksOnTen));
    if (!multiAction && !noHole && !bothUp &&
        ((GetOption(OptFlashHoleCard) && firstCounts) ||
         (GetOption(OptPeekHoleCardOnCheck) && secondCounts && dealerChecks))) {
        // Shows the hole card for half a second and covers it again; the card itself does not
        // change.
        DrawCardAtSlot(1, game.TableCards[1], 1);
        WaitSeconds(0.5f);
        DrawCardAtSlot(1, game.TableCards[1], 0);
    }
    if (animate && !multiAction && !noHole && !simple && !bothUp) game.CardMotion = 1;
    if (!bothUp) DrawCardAtSlot(0, game.TableCards[0], 1);
    if (!simple) {
        // Must follow the drawing of slot 0 above, which still uses the old place; later drawing
        // of slots 0 and 1 uses the places of slots 10 and 11.
        game.CardPlace[0] = game.CardPlace[10];
        game.CardPlace[1] = game.CardPlace[11];
    }
    if (GetOption(OptDealerShowsHoleOnTen) && game.CardValues[0] == 10) {
        WaitSeconds(game.DealDelay);
        RevealDealerHoleCard();
    }
    return true;
}

}  // namespace dmbj
