#pragma once
// The card-image build: for the current table size and mode it loads the card set's pictures, fills the
// graphics slots of the card art (0 to 3, 8, 11), the picture holders of the hidden card-set window and the
// table window's work pictures, and computes the card-art measures.
#include "platform/PictureSurface.h"

namespace dmbj {

// The picture holders of the hidden card-set window `frmset0` and the table window's work pictures that the
// build sizes. They live for the whole run; "unloading" the card-set window empties its holders.
struct CardArtHolders {
    // frmset0
    PictureSurface set0bmpx;   // loading holder, emptied after each build
    PictureSurface set0bmpb;   // upright court pictures (`CourtImageDC`)
    PictureSurface set0bmpbx;  // turned court pictures (`CourtImageSidewaysDC`)
    PictureSurface set0bmpch;  // chip strip (`ChipImageDC`)
    PictureSurface set0bmpd;   // classic discard tray picture
    // frmtable
    PictureSurface cardarea;   // card faces are composed here, CardHeight square
    PictureSurface cardareah;  // edges of the upright card back (Lifelike: the whole back)
    PictureSurface cardareav;  // edges of the crosswise card back (Lifelike: its left CardWidth columns)
    PictureSurface savearea2;  // the table under the active-spot marker
};
CardArtHolders& CardArtPictures();

// Empties every holder of the card-set window, as its unload does.
void UnloadCardSetWindow();

// The load handler of the hidden build window `codegensuitset`: one whole build.
void BuildCardImages();

// Builds the card images while `RegenerateCards` is set; otherwise does nothing.
void GenerateCardImages();

// Frees the card art, takes the Lifelike state of the options and builds again.
void RegenerateCardImages();

// Frees the card-image slots 3, 8, 2, 1, 0 and 11, in this order. Freeing an empty slot does nothing.
void ReleaseCardImages();

}  // namespace dmbj
