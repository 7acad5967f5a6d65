#pragma once
// The hidden picture holders the table build loads its pictures into. Each is made when first referred to and
// emptied by its unload; the next reference makes it afresh.
//  - `frm1024`: `back7am` takes each picture loaded from a file (its size becomes the picture's; its outer size
//    counts a 2-pixel frame on each side), `hubmp` holds the Heads-Up table's built-in sign.
//  - `frmall0`: `back5a`, `back4a`, `back9a`, the edge pictures.
//  - `frmcust2`: `backpic`, the picture a custom backdrop shows behind the table (see `CustomBackdrop`); the
//    table window's paint copies it into `destpic`.
#include <QImage>

#include "platform/PictureSurface.h"

namespace dmbj {

struct PictureHolder1024 {
    PictureSurface back7am;
    PictureSurface hubmp;
    // Outer size of `back7am`: the picture and its frame.
    int Back7amOuterWidth() const { return back7am.Width() + 4; }
    int Back7amOuterHeight() const { return back7am.Height() + 4; }
};

struct PictureHolderAll0 {
    PictureSurface back5a;
    PictureSurface back4a;
    PictureSurface back9a;
};

PictureHolder1024& Frm1024();
void UnloadFrm1024();
bool Frm1024Loaded();

PictureHolderAll0& Frmall0();
void UnloadFrmall0();

// `backpic` of `frmcust2`; it lives for the whole run.
PictureSurface& CustomBackdropPicture();

// The Heads-Up sign: 164 x 123 pixels, "Head-On Mode" in red on black, in the 16 colours of the basic palette.
QImage HeadsUpSignPicture();

}  // namespace dmbj
