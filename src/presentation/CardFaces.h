#pragma once
// Composition of a card's back or face in the card work picture `cardarea` from the pieces of the card art:
// backs, the blank face, the code-1 ace, court pictures, pips, corner marks and rank glyphs. Each call leaves the
// composed card at (0, 0) of `cardarea`: W x H upright, H x W crosswise (W, H the card size in force).

namespace dmbj {

// The back of an upright card.
void ComposeUprightBack();
// The back of a card about to be turned over (a Lifelike dealer card takes the dealer's own back).
void ComposeBackBeforeTurn(bool lifelikeDealerCard, int rowUnit);
// The face of an upright card in `slot` with the card code; `rowUnit` is the row unit of the Lifelike dealer
// art (used only for a Lifelike dealer card).
void ComposeUprightFace(int slot, int code, bool lifelikeDealerCard, int rowUnit);
// The back and the face of a crosswise card.
void ComposeCrosswiseBack();
void ComposeCrosswiseFace(int slot, int code);

// The mark positions on a face of the card size in force (the rules of the design card).
void ComputeFaceGeometry();
// On a Lifelike table: the card size of a dealer card (slots below 11) or of a player card, its face geometry
// with the Lifelike corrections, and the row unit of the dealer art (0 for a player card).
int SetLifelikeCardSize(bool dealerCard);
// The card size that sets, and the row unit: width, height, unit.
struct LifelikeCardMeasures {
    int width, height, unit;
};
LifelikeCardMeasures LifelikeCardSize(bool dealerCard);

}  // namespace dmbj
