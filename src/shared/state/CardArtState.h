#pragma once
// The card art and the shoe and tray displays: the measures each build of the card images computes, the card
// scales, the drawing surfaces of the picture holders, the picture adjustments of the Lifelike shoe and tray and
// what the shoe, tray and gauge displays last drew.
#include <QStringList>

#include "platform/Gdi.h"
#include "shared/records/PictureAdjustRecord.h"

namespace dmbj::state {

struct CardArtState {
    // Mode flags and card set, fixed by each build of the card images (and by the table builder).
    bool RealisticTable = false;      // table formats 11..13
    bool LifelikeOnStandard = false;  // Lifelike mode on a format that is not a realistic one
    bool LifelikeActive = false;      // the Lifelike option as it was when the table graphics were built
    int CardSetNumber = 0;            // 0..3 by table size, one less on a realistic format
    bool RegenerateCards = true;      // every call of GenerateCardImages builds while this is set

    // Scales set with the table scale: card art and card size, numerator / denominator.
    int CardImageScaleNum = 20;
    int CardImageScaleDen = 20;
    int CardSizeScaleNum = 20;
    int CardSizeScaleDen = 20;

    // Card, chips and marker.
    int CardSpacing = 67;
    int CardBackTop = 0;
    int MarkerSize = 32;
    int ChipEdgeHeight = 11;
    int ChipStep = 3;
    int ChipArtLeft = 1;
    int ChipFaceTop = 1;
    int MarkerSpriteTop = 1;
    // Mark picture.
    int PipWidth = 16;
    int PipHeight = 17;
    int CornerSuitWidth = 12;
    int CornerSuitHeight = 11;
    int RankStripTop = 67;
    int RankGlyphWidth = 10;
    int RankGlyphHeight = 13;
    int TurnedMarksLeft = 78;
    // Outcome labels and the control strip's art.
    int OutcomeArtTop = 0;
    int OutcomeArtBase = 132;
    int OutcomeArtLeft = 221;
    int OutcomeArtHeight = 37;
    int OutcomeArtWidth = 87;
    int ChipArtRow2 = 222;
    // Court pictures.
    int CourtArtTop = 0;
    int CourtArtWidth = 41;
    int CourtArtHeight = 72;
    int CourtArtX = 13;
    int CourtArtY = 10;
    int CourtArtTurnedTop = 0;
    int CourtArtTurnedLeft = 0;
    // Face layout: design positions on the 67 x 92 card scaled to the card.
    int PipX13 = 0, PipX26 = 0, PipX39 = 0;
    int PipY10 = 0, PipY19 = 0, PipY29 = 0, PipY38 = 0, PipY48 = 0, PipY57 = 0, PipY67 = 0, PipY25 = 0, PipY51 = 0;
    int CourtPipX14 = 0, CourtPipX37 = 0, CourtPipY12 = 0, CourtPipY64 = 0;
    int CornerSuitX1 = 0, CornerSuitX2 = 0, CornerSuitY1 = 0, CornerSuitY2 = 0;
    int CornerRankX1 = 0, CornerRankX2 = 0, CornerRankY1 = 0, CornerRankY2 = 0;

    // The typed-bet box `pnlbet` as the card-image build sizes it (pixels; the height is not rounded).
    int BetBoxFontSize = 10;
    int BetBoxWidth = 66;
    double BetBoxHeight = 22.5;

    // Drawing surfaces of the court and chip holders, taken afresh at every build (never deleted).
    GdiHandle CourtImageDC = 0;
    GdiHandle CourtImageSidewaysDC = 0;
    GdiHandle ChipImageDC = 0;

    // Picture files that failed to load, each reported once.
    QStringList PictureLoadFailures;

    // Lifelike shoe and tray: the shifts of "adjfile.bbb" and the level each display holds (a value that matches
    // no level, -5 after a shuffle, -999 after the quick start wizard, makes the next drawing load afresh).
    PictureAdjustRecord PictureAdjust{};
    int TrayLevelShown = -5;
    int ShoeLevelShown = -5;

    // Classic tray: the tray picture is held while this is set; the geometry of the control layout and of the
    // last frame drawn.
    bool TrayPictureLoaded = false;
    int ShoeArtTop = 84;
    int ShoeArtWidth = 70;
    int ShoeArtX = 0;
    int ShoeArtHeight = 0;
    int ShoeArtY = 0;

    // Classic shoe gauge in the control strip: its geometry (set by the table builder) and the last drawing.
    int GaugeTop = 3;
    int GaugeInset = 13;
    int GaugeRight = 0;
    int GaugeMaxLength = 0;
    int GaugeHeight = 0;
    int GaugeValueShown = -1;
    int GaugeWidthShown = -1;
    float HeadsUpGaugeShown = -1.0f;  // last share reported to the Heads-Up gauge (percent)
};

}  // namespace dmbj::state
