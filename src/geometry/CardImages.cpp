#include "geometry/CardImages.h"

#include <QSize>
#include <algorithm>

#include "geometry/CardArtMetrics.h"
#include "geometry/PictureFiles.h"
#include "geometry/TablePictures.h"
#include "platform/GraphicsSlots.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {

namespace {

QString SetFile(int set, const char* part) {
    return QStringLiteral("set") + QString::number(set) + QLatin1String(part);
}

// The size of the stand-in for a card-set picture that cannot be loaded: large enough for every cut the
// drawers make from a card-set picture (card faces and back, sprites, label art, chip strip).
QSize CardSetPlaceholderSize() {
    return {std::max({game.TableWidth / 2, 14 * (game.CardWidth + 1) + 2, 64}),
            std::max({4 * game.CardHeight + 24, game.ChipArtRow2 + game.ChipHeight + 40, 64})};
}

bool LoadIntoLoadingHolder(const QString& name) {
    return LoadTablePicture(CardArtPictures().set0bmpx, game.DataPath, name, CardSetPlaceholderSize());
}

// Makes slot k for the memory image `dc` from the loading holder.
void MakeSlotFromLoadingHolder(int k, GdiHandle& dc) {
    const PictureSurface& x = CardArtPictures().set0bmpx;
    MakeGraphicsSlot(game.DCBitmaps, game.SavedObjects, k, dc, TableTargets().Screen, x.hDC(), x.Width(),
                     x.Height());
}

void EmptyHolder(PictureSurface& p) {
    p.ClearPicture();
    p.Resize(0, 0, p.BackColor());
}

}  // namespace

CardArtHolders& CardArtPictures() {
    static CardArtHolders holders;
    return holders;
}

void UnloadCardSetWindow() {
    CardArtHolders& h = CardArtPictures();
    for (PictureSurface* p : {&h.set0bmpx, &h.set0bmpb, &h.set0bmpbx, &h.set0bmpch, &h.set0bmpd}) EmptyHolder(*p);
}

void ReleaseCardImages() {
    FreeGraphicsSlots(game.DCBitmaps, game.SavedObjects,
                      {{3, &game.MarkerImageDC}, {8, &game.HeadOnMarksDC}, {2, &game.PipImageDC},
                       {1, &game.CardFaceSidewaysDC}, {0, &game.CardFaceDC}, {11, &game.XxImageDC}});
}

void BuildCardImages() {
    CardArtHolders& h = CardArtPictures();
    const bool lifelike = game.LifelikeActive;
    const bool headsUp = GetOption(OptHeadsUp);

    // Measures fixed before the pictures: flags, card set, scales, marker, chips, Heads-Up card.
    ComputeCardArtMeasures();
    const int cw = game.CardWidth, ch = game.CardHeight;

    // Work pictures of the table window.
    h.savearea2.SetPixelSize(game.MarkerSize, game.MarkerSize);
    h.cardarea.SetPixelSize(ch, ch);
    if (lifelike) {
        h.cardareav.SetPixelSize(cw, cw);
        h.cardareah.SetPixelSize(cw, ch);
    } else {
        h.cardareav.SetPixelSize(12, cw);
        h.cardareah.SetPixelSize(cw, 12);
    }

    // The typed-bet box.
    game.BetBoxFontSize = game.LargeFontSize;
    game.BetBoxWidth = 2 * game.ChipWidth;
    game.BetBoxHeight = 0.9 * game.ChipHeight;

    // Fresh holders and slots.
    UnloadCardSetWindow();
    game.TrayPictureLoaded = false;
    ReleaseCardImages();

    const int m = game.CardSetNumber;
    const int f = headsUp ? (game.TableWidth >= 1024 ? 3 : 2) : m;
    const int caw = game.CourtArtWidth, cah = game.CourtArtHeight;

    // Court pictures: one column of the strip (two in Lifelike mode) and its turned copy.
    LoadIntoLoadingHolder(SetFile(f, "b.bmp"));
    h.set0bmpb.SetPixelSize(lifelike ? 2 * caw + 2 : caw + 2, 3 * cah + 4);
    if (lifelike)
        BitBlt(h.set0bmpb.hDC(), 0, 0, 2 * caw + 1, 3 * cah + 4, h.set0bmpx.hDC(), f == 3 ? 105 : caw + 2, 0,
               SRCCOPY);
    else  // column 0 (face set 3 has the same strip layout, so its upright courts come from there too)
        BitBlt(h.set0bmpb.hDC(), 0, 0, caw + 1, 3 * cah + 4, h.set0bmpx.hDC(), 1, 0, SRCCOPY);
    h.set0bmpbx.SetPixelSize(3 * cah + 4, caw + 2);
    BitBlt(h.set0bmpbx.hDC(), 0, 0, 3 * cah + 4, caw + 2, h.set0bmpx.hDC(), 5 * caw + 6, 4 * (caw + 1), SRCCOPY);

    // Chips.
    LoadIntoLoadingHolder(SetFile(m, "ch.bmp"));
    h.set0bmpch.SetPixelSize(h.set0bmpx.Width(), h.set0bmpx.Height());
    BitBlt(h.set0bmpch.hDC(), 0, 0, h.set0bmpx.Width(), h.set0bmpx.Height(), h.set0bmpx.hDC(), 0, 0, SRCCOPY);

    // Marks, Heads-Up marks, extra sprites, card faces and markers into their slots.
    LoadIntoLoadingHolder(SetFile(f, lifelike ? "amz.bmp" : "am.bmp"));
    MakeSlotFromLoadingHolder(2, game.PipImageDC);
    if (headsUp) {
        LoadIntoLoadingHolder(game.TableWidth == 1024 ? QStringLiteral("set2am.bmp") : QStringLiteral("set1am.bmp"));
        MakeSlotFromLoadingHolder(8, game.HeadOnMarksDC);
    }
    if (f >= 1 && f <= 3) {
        LoadIntoLoadingHolder(SetFile(f, "xx.bmp"));
        MakeSlotFromLoadingHolder(11, game.XxImageDC);
    }
    LoadIntoLoadingHolder(SetFile(f, "c1m.bmp"));
    MakeSlotFromLoadingHolder(1, game.CardFaceSidewaysDC);
    LoadIntoLoadingHolder(SetFile(f, lifelike ? "c2mz.bmp" : "c2m.bmp"));
    MakeSlotFromLoadingHolder(0, game.CardFaceDC);
    LoadIntoLoadingHolder(SetFile(m == 3 ? 2 : m, GetOption(OptHalfSizeBuffer) ? "c3m.bmp" : "c3.bmp"));
    MakeSlotFromLoadingHolder(3, game.MarkerImageDC);

    EmptyHolder(h.set0bmpx);

    // Card-back edges (Lifelike: the whole back) from the card-face pictures just made.
    const int y0 = 2 * (ch + 1) + 1, y1 = 2 * (cw + 1) + 1;
    BitBlt(h.cardareah.hDC(), 0, 0, cw, 6, game.CardFaceDC, 1, y0, SRCCOPY);
    BitBlt(h.cardareah.hDC(), 0, 6, cw, 6, game.CardFaceDC, 1, y0 + ch - 6, SRCCOPY);
    BitBlt(h.cardareav.hDC(), 0, 0, 6, cw, game.CardFaceSidewaysDC, game.CardBackTop, y1, SRCCOPY);
    BitBlt(h.cardareav.hDC(), 6, 0, 6, cw, game.CardFaceSidewaysDC, game.CardBackTop + ch - 6, y1, SRCCOPY);
    if (lifelike) {
        BitBlt(h.cardareah.hDC(), 0, 0, cw, ch, game.CardFaceDC, 1, y0, SRCCOPY);
        BitBlt(h.cardareav.hDC(), 0, 0, cw, cw, game.CardFaceSidewaysDC, game.CardBackTop, y1, SRCCOPY);
    }

    // Heads-Up court pictures at 1024 wide and more: whole pictures of their own.
    if (headsUp && game.TableWidth >= 1024) {
        const QSize courtSize(3 * cah + 4, 3 * cah + 4);
        LoadTablePicture(h.set0bmpb, game.DataPath, QStringLiteral("set3b.bmp"), courtSize);
        LoadTablePicture(h.set0bmpbx, game.DataPath, QStringLiteral("set3bx.bmp"), courtSize);
    }

    game.CourtImageDC = h.set0bmpb.hDC();
    game.CourtImageSidewaysDC = h.set0bmpbx.hDC();
    game.ChipImageDC = h.set0bmpch.hDC();

    ComputeFaceLayout();
}

void GenerateCardImages() {
    if (game.RegenerateCards) BuildCardImages();
}

void RegenerateCardImages() {
    ReleaseCardImages();
    game.LifelikeActive = LifelikeCardArtWanted();
    GenerateCardImages();
}

}  // namespace dmbj
