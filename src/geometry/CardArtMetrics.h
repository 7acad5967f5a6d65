#pragma once
// The measures of the card art: mode flags, card set, chip and marker sizes, the card size of Heads-Up tables,
// where each sprite lies in the card-set pictures, and where the marks go on a card face. Pure arithmetic on the
// shared state; every value is kept in `game` until the next build of the card images.

namespace dmbj {

// The measures fixed before any picture is loaded: mode flags, card set, image and card scales, marker and
// chip sizes, the Heads-Up card size and every position in the card-set pictures.
void ComputeCardArtMeasures();

// Where the pips, court marks and corner marks go on a face of the card size in force, in proportion to the
// 67 x 92 design card.
void ComputeFaceMarkPlaces();

// The face layout for the card size in force, the card spacing and the Lifelike corrections.
void ComputeFaceLayout();

// The image scale a / b of the card art for the current table size and format.
void CardImageScale(int& num, int& den);

// Whether the table draws the Lifelike card art: with the Lifelike option, and on the realistic tables in any
// case, whose card places and card size are laid out for the Lifelike cards (the classic faces do not fit them).
// `RealisticTable` must be set for the table first.
bool LifelikeCardArtWanted();

}  // namespace dmbj
