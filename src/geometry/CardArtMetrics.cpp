/*
 * Turns the table size, format, options and image scale held in `game` into the pixel measures
 * that the card drawing reads back from `game`. `ComputeCardArtMeasures` fixes the flags, scales
 * and sprite positions and has to run before `ComputeFaceLayout`, which places the marks by the
 * card set and card size it leaves. `LifelikeActive` is only read here, so the caller settles it
 * first, as `RegenerateCardImages` does.
 */
#include "geometry/CardArtMetrics.h"

#include <algorithm>

#include "platform/Currency.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {

namespace {

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Nearest(double v) { return static_cast<int>(RoundHalfEven(v)); }

// k units of the scale n / d.
int Units(double k, int n, int d) { return d == 0 ? 0 : Nearest(k * n / d); }

int TableSizeNumber() { return game.CurrentPlayer.TableSize; }

}  // namespace

// The stored scale comes first, the realistic tables replace it (25/20 up to size 3, 16/10 above),
// and the last test keeps a zero or negative denominator from reaching the divisions of the
// callers.
void CardImageScale(int& num, int& den) {
    num = game.CardImageScaleNum;
    den = game.CardImageScaleDen;
    if (game.RealisticTable) {
        num = 25;
        den = 20;
        if (TableSizeNumber() > 3) {
            num = 16;
            den = 10;
        }
    }
    if (den <= 0) {  // a scale that was never set reads as the design size
        num = 20;
        den = 20;
    }
}

bool LifelikeCardArtWanted() { return GetOption(OptLifelike) || game.RealisticTable; }

void ComputeCardArtMeasures() {
    const int format = game.CurrentPlayer.TableFormat;
    const int size = TableSizeNumber();
    const bool headsUp = GetOption(OptHeadsUp);

    // Set before `CardImageScale` is called below, because that function chooses its scale by this
    // flag.
    game.RealisticTable = format >= 11 && format <= 13;
    game.LifelikeOnStandard = GetOption(OptLifelike) && !game.RealisticTable;
    // Size 3 shares set 2 and larger tables take set 3. Realistic tables go one set lower, so size
    // 4 there gives 2.
    game.CardSetNumber = size == 3 ? 2 : (size > 3 ? 3 : size);
    if (game.RealisticTable) game.CardSetNumber -= 1;

    int a = 20, b = 20;
    CardImageScale(a, b);

    game.MarkerSize = size > 3 ? 51 : Units(32, a, b);
    game.ChipWidth = Units(33, a, b);
    game.ChipHeight = Units(25, a, b);
    // Taken from the chip height already rounded: at 20/20 that is 25 x 0.45 = 11.25, so 11.
    game.ChipEdgeHeight = Nearest(game.ChipHeight * 0.45);

    // Card scale c = cn / cd; Heads-Up tables use a card size of their own.
    int cn = a, cd = b;
    // Heads-Up replaces the card size as well as the scale: at 1024 wide 67 x 2.5 = 167.5 rounds
    // to 168 and 92 x 2.5 is 230; other widths give 107 x 147. Without Heads-Up the card size
    // already in `game` stays.
    if (headsUp) {
        if (game.TableWidth == 1024) {
            cn = 25;
            cd = 10;
            game.CardWidth = Nearest(67 * 2.5);
            game.CardHeight = Nearest(92 * 2.5);
        } else {
            cn = 16;
            cd = 10;
            game.CardWidth = Nearest(67 * 1.6);
            game.CardHeight = Nearest(92 * 1.6);
        }
    }
    // The cast keeps the fraction; in whole numbers 25 / 20 would be 1.
    const double ab = static_cast<double>(a) / b;
    const double c = static_cast<double>(cn) / cd;

    // Outcome labels: always in the image scale.
    const int h17 = Units(17, a, b), h11 = Units(11, a, b), h13 = Units(13, a, b);
    // The parts are rounded before they are added. At 20/20 this gives s = 10 + 34 + 22 + 1 = 67,
    // then `OutcomeArtBase` = 12 + 67 + 52 + 1 = 132 and `OutcomeArtLeft` = 11 + 132 + 78 = 221,
    // one more for card sets 1 and 3.
    const int s = Nearest(10 * ab + 2 * h17 + 2 * h11 + 1);
    const int t = Units(78, a, b);
    game.OutcomeArtTop = 0;
    game.OutcomeArtHeight = Units(37, a, b) - (game.TableWidth == 1024 ? 1 : 0);
    game.OutcomeArtBase = Nearest(12 * ab + s + 4 * h13 + 1);
    game.OutcomeArtLeft = Nearest(11 * ab + game.OutcomeArtBase + t) + (game.CardSetNumber == 1 ? 1 : 0) +
                          (game.CardSetNumber == 3 ? 1 : 0);
    game.OutcomeArtWidth = Units(87, a, b);
    // Narrowed before `ChipArtRow2` is worked out below, which uses this width at sizes 0 and 2.
    if (game.LifelikeActive) game.OutcomeArtWidth = Nearest(0.7 * game.OutcomeArtWidth);

    // Mark picture: in the card scale.
    game.TurnedMarksLeft = Units(78, cn, cd);
    game.PipWidth = Units(16, cn, cd);
    game.PipHeight = Units(17, cn, cd);
    game.CornerSuitWidth = Units(12, cn, cd);
    game.CornerSuitHeight = Units(11, cn, cd);
    game.RankStripTop = Nearest(10 * c + 2 * game.PipHeight + 2 * game.CornerSuitHeight + 1);
    game.RankGlyphHeight = Units(13, cn, cd);
    game.RankGlyphWidth = Units(10, cn, cd) - (headsUp && game.TableWidth == 1024 ? 1 : 0);

    game.CardBackTop = 0;
    game.MarkerSpriteTop = 1;
    game.CourtArtTurnedTop = 0;

    game.CourtArtHeight = Units(72, cn, cd);
    game.CourtArtWidth = Units(41, cn, cd) + (game.CardSetNumber == 3 ? 1 : 0);
    // Centres the court picture on the card, so the card size must be final by now: 67 less 41
    // leaves 13 on each side.
    game.CourtArtX = Nearest((game.CardWidth - game.CourtArtWidth) / 2.0);
    game.CourtArtY = Nearest((game.CardHeight - game.CourtArtHeight) / 2.0);

    game.ChipArtLeft = 1;
    game.ChipArtRow2 = 6 * game.OutcomeArtHeight - 1;
    // At 20/20 and a width of 87 this is 132 + 87 + 3 = 222, where the rule by label height gives
    // 6 x 37 - 1 = 221.
    if (size == 0 || size == 2) game.ChipArtRow2 = game.OutcomeArtBase + game.OutcomeArtWidth + 3;

    game.ChipFaceTop = 1;
    game.ChipStep = Units(3, a, b);

    game.CourtArtTurnedLeft = 0;
    game.CourtArtTop = 0;
}

// Each place is a share of the 67 x 92 card, rounded once. On a Heads-Up card of 168 x 230, x(13)
// is 32.6, so 33, and y(10) is 25.
void ComputeFaceMarkPlaces() {
    const double w = game.CardWidth, h = game.CardHeight;
    auto x = [&](double k) { return Nearest(k * w / 67); };
    auto y = [&](double k) { return Nearest(k * h / 92); };

    game.PipX13 = x(13);
    game.PipX26 = x(26);
    game.PipX39 = x(39);
    game.PipY10 = y(10);
    game.PipY19 = y(19);
    game.PipY29 = y(29);
    game.PipY38 = y(38);
    game.PipY48 = y(48);
    game.PipY57 = y(57);
    game.PipY67 = y(67);
    game.PipY25 = y(25);
    game.PipY51 = y(51);
    game.CourtPipX14 = x(14);
    // Tests the stored numerator, not the 25 that `CardImageScale` may substitute for a realistic
    // table.
    game.CourtPipX37 = game.CardImageScaleNum == 25 ? x(39) : x(37);
    game.CourtPipY12 = y(12);
    game.CourtPipY64 = y(64);
    game.CornerSuitX1 = x(1);
    game.CornerSuitX2 = x(54.5);
    game.CornerSuitY1 = y(17);
    game.CornerSuitY2 = y(65);
    game.CornerRankX1 = x(2.5);
    game.CornerRankX2 = x(55.5);
    game.CornerRankY1 = y(4);
    game.CornerRankY2 = y(76);
}

// The proportional places are computed afresh first, so the relative shifts below do not add up
// when this runs again.
void ComputeFaceLayout() {
    const double w = game.CardWidth, h = game.CardHeight;
    ComputeFaceMarkPlaces();
    game.CardSpacing = game.CardWidth;

    if (game.LifelikeActive) {
        game.CornerRankY1 = Nearest(4 * h / 92 + 1);
        game.CornerRankY2 = Nearest(76 * h / 92 - 3);
        game.CornerRankX1 -= 2;
        game.CornerRankX2 += 1;
        game.CourtPipX14 = Nearest(14 * w / 67 - 4);
        game.CourtPipX37 = Nearest(37 * w / 67 + 5);
        game.CourtPipY12 = Nearest(12 * h / 92 + 1);
        game.CourtPipY64 = Nearest(64 * h / 92 - 1);
        // Lifelike cards are spaced by fixed distances for the card set instead of by the card
        // width.
        game.CardSpacing = game.CardSetNumber == 1 ? 73 : (game.CardSetNumber == 3 ? 118 : 93);
    } else if (game.CardSetNumber == 1) {
        game.CourtPipX14 -= 1;
        game.CourtPipX37 -= 2;
    }
}

}  // namespace dmbj
