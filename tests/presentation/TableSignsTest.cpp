// The status box's place, the limit sign, the active-spot marker and the outcome labels.
#include "ChipFixture.h"
#include "geometry/CardImages.h"
#include "presentation/LimitSign.h"
#include "presentation/OutcomeLabels.h"
#include "presentation/StatusLine.h"
#include "platform/Timer.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj::test {
namespace {

// The chip table plus a sheet of art that serves the marker and the outcome labels alike. No two
// pixels of the sheet share a colour, so a single pixel read from the table proves which part of
// the sheet was copied there.
class TableSigns : public ChipTable {
public:
    void SetUp() override {
        ChipTable::SetUp();
        game.TableWindowWidth = 640 * 15;
        // Sprite and label art whose every pixel tells where it lies.
        marks = std::make_unique<PictureSurface>(400, 400);
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; x += 1) marks->Line(x, y, x, y, Art(x, y));
        CardArtPictures().cardarea.SetPixelSize(200, 200);
        CardArtPictures().savearea2.SetPixelSize(40, 40);
    }
    void TearDown() override {
        // The game state is global and outlives the fixture, while these handles belong to a sheet
        // that is freed with it. Cleared here, they cannot lead the next test to a picture that is
        // gone.
        game.MarkerImageDC = game.PipImageDC = game.HeadOnMarksDC = 0;
        ChipTable::TearDown();
    }
    // Red and green repeat after 256 pixels, so blue tells the quarter of the sheet: 100 at the
    // top left, 150 to the right, 120 below, 170 for both. The pixel at (300, 10) is RGB(44, 10,
    // 150).
    static ColorRef Art(int x, int y) { return RGB(x % 256, y % 256, 100 + (x / 256) * 50 + (y / 256) * 20); }
    std::unique_ptr<PictureSurface> marks;
};

TEST_F(TableSigns, TheStatusBoxIsCentredAndPlacedByTheDealersSide) {
    struct Case {
        const char* name;
        DealerSide side;
        int shift;
        double top;
    };
    // The box is centred first and then moved 55 pixels towards the dealer's side. For a text 100
    // wide the left edge is (640 - 100) / 2 = 270 with the dealer at the top, 215 on the left and
    // 325 on the right. The top is 156 in the first case and 180 in the others.
    const Case cases[] = {
        {"dealer at the top", DealerSide::Top, 0, 220 - 64},
        {"dealer on the left", DealerSide::Left, -55, 220 - 40},
        {"dealer on the right", DealerSide::Right, 55, 220 - 40},
    };
    const QString text = QStringLiteral(" Shuffling ");
    const int w = static_cast<int>(RoundHalfEven(back->TextWidth(text)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.CurrentDealerSide = c.side;
        ShowStatusMessage(QString(), 0);
        ShowStatusMessage(text, 16777215.0f);
        EXPECT_EQ(game.StatusLeft, static_cast<int>(RoundHalfEven((640 - w) / 2.0)) + c.shift);
        EXPECT_EQ(game.StatusTop, c.top);
        EXPECT_EQ(game.StatusWidth, w);
    }
}

TEST_F(TableSigns, TheStatusTextKeepsItsFirstColourAndLifelikeTablesNeverAskForBets) {
    ShowStatusMessage(QStringLiteral(" Insurance? "), 16777215.0f);
    ShowStatusMessage(QStringLiteral(" Insurance? "), 255.0f);
    EXPECT_EQ(game.StatusColor, 16777215.0f);
    SetOption(OptLifelike, true);
    ShowStatusMessage(QStringLiteral(" Place your bets "), 16777215.0f);
    EXPECT_EQ(game.StatusText, QStringLiteral(" Insurance? "));
    EXPECT_TRUE(game.StatusVisible);
    // An empty text hides the box and shows the table under it at once.
    const int x = game.StatusLeft + 3, y = static_cast<int>(game.StatusTop) + 3;
    // The dot goes on the screen alone. If the box were hidden without copying the table back, the
    // dot would stay and differ from the back buffer.
    Dot(*screen, x, y, RGB(1, 2, 3));
    ShowStatusMessage(QString(), 0);
    EXPECT_FALSE(game.StatusVisible);
    EXPECT_EQ(OnScreen(x, y), At(x, y));
}

TEST_F(TableSigns, TheLimitSignShowsTheLimitsInTheColoursOfTheMinimum) {
    struct Case {
        int minimum, maximum;
        ColorRef back, text;
    };
    // Colours keep red in the lowest byte, so 255 is red, 65280 green and 65535 yellow. The
    // minimums include the edges of bands: 4 and 5 differ, 5 and 20 share red, and 500 and 501
    // differ again.
    const Case cases[] = {
        {4, 200, 16776960, 0},      {5, 500, 255, 0},      {20, 1000, 255, 0},        {50, 2000, 65280, 0},
        {100, 5000, 0, 16777215},   {500, 10000, 16711935, 0}, {501, 10000, 65535, 0},
    };
    for (const Case& c : cases) {
        // Entry n of the limits is the pair at 2n and 2n + 1, so entry 2 reads places 4 and 5.
        game.CurrentPlayer.TableLimits[4] = static_cast<std::int16_t>(c.minimum);
        game.CurrentPlayer.TableLimits[5] = static_cast<std::int16_t>(c.maximum);
        ApplyTableLimits(2);
        EXPECT_EQ(game.TableMinBet, Currency(c.minimum));
        EXPECT_EQ(game.TableMaxBet, Currency(c.maximum));
        EXPECT_EQ(game.LimitBackColor, c.back) << c.minimum;
        EXPECT_EQ(game.LimitTextColor, c.text) << c.minimum;
    }
    EXPECT_EQ(game.LimitCaption, QStringLiteral("Limit $501-$10000"));
    game.CurrentDealerSide = DealerSide::Left;
    ApplyTableLimits(2);
    EXPECT_EQ(game.LimitCaption, QStringLiteral("   Limit     $501  -  $10000  "));
    // A tournament round's limits, whatever the side.
    game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::HandsTournament);
    game.CurrentPlayer.RoundMinBet = 25;
    game.CurrentPlayer.RoundMaxBet = 1000;
    ApplyTableLimits(0);
    EXPECT_EQ(game.LimitCaption, QStringLiteral("Limit $25-$1000"));
    EXPECT_EQ(game.TableMinBet, Currency(25));
    // An entry outside the table leaves the limits as they are.
    game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::Normal);
    ApplyTableLimits(9);
    EXPECT_EQ(game.TableMinBet, Currency(25));
}

TEST_F(TableSigns, TheMarkerStandsBesideTheSlotByTheSeatsLayout) {
    game.MarkerImageDC = marks->hDC();
    game.MarkerSize = 32;
    game.MarkerSpriteTop = 1;
    game.CardWidth = 67;
    game.CardHeight = 92;
    game.CardPlace[180] = QPoint(100, 200);
    struct Case {
        int kind;
        QPoint place;
    };
    // For kind 0 the marker is centred on the card's width, 100 + (67 - 32) / 2 = 117.5, rounded
    // to 118, and stands above the card at 200 - 32 = 168. Kind 3 puts it below, at 200 + 92 =
    // 292. Kind 4 shares the place of kind 0 but takes other rows of the art.
    const Case cases[] = {{0, {118, 168}}, {3, {118, 292}}, {1, {180, 242}}, {2, {55, 242}}, {4, {118, 168}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        game.SeatLayoutKind[3] = c.kind;
        const ColorRef before = At(c.place.x() + 5, c.place.y() + 5);
        MarkActiveSpot(180);
        EXPECT_EQ(game.MarkerX, c.place.x());
        EXPECT_EQ(game.MarkerY, c.place.y());
        // Mask row kind + 4 then image row kind, combined with the table.
        const int sy = 1 + c.kind * 33 + 5, my = 1 + (c.kind + 4) * 33 + 5;
        // Rows are 33 pixels apart: for kind 0 the image pixel lies at y = 6 and its mask pixel at
        // 1 + 4 * 33 + 5 = 138. The mask is combined with the table by AND, then the image by XOR;
        // the last AND keeps just the 24 colour bits.
        const ColorRef expected = static_cast<ColorRef>(((before & Art(6, my)) ^ Art(6, sy)) & 0xFFFFFF);
        EXPECT_EQ(At(c.place.x() + 5, c.place.y() + 5), expected);
        EXPECT_EQ(OnScreen(c.place.x() + 5, c.place.y() + 5), expected);
        EXPECT_TRUE(MarkerTimer().Enabled());
        MarkActiveSpot(0);
        EXPECT_EQ(At(c.place.x() + 5, c.place.y() + 5), before);
        EXPECT_EQ(OnScreen(c.place.x() + 5, c.place.y() + 5), before);
        EXPECT_EQ(game.MarkerX, 0);
        EXPECT_EQ(game.LastMarkedSlot, 0);
        EXPECT_FALSE(MarkerTimer().Enabled());
    }
}

TEST_F(TableSigns, MarkingTheSameSpotAgainChangesNothingOnScreen) {
    game.MarkerImageDC = marks->hDC();
    game.SeatLayoutKind[3] = 0;
    game.CardPlace[180] = QPoint(100, 200);
    MarkActiveSpot(180);
    const QImage once = back->Image().copy(90, 150, 60, 60);
    // Mask and image combined again with a table that already carries the marker could give other
    // pixels, so a repeated mark has to come out the same as a single one.
    MarkActiveSpot(180);
    EXPECT_EQ(back->Image().copy(90, 150, 60, 60), once);
    EXPECT_EQ(game.LastMarkedSlot, 180);
}

TEST_F(TableSigns, OutcomeLabelsLieOnTheHandsCards) {
    game.PipImageDC = game.HeadOnMarksDC = marks->hDC();
    game.OutcomeArtTop = 2;
    game.OutcomeArtHeight = 37;
    game.OutcomeArtWidth = 87;
    game.OutcomeArtBase = 132;
    game.OutcomeArtLeft = 221;
    game.CardWidth = 67;
    game.CardHeight = 92;
    game.CardPlace[180] = QPoint(100, 200);
    game.CardPlace[181] = QPoint(100, 220);
    game.CardValues[180] = 10;
    game.CardValues[181] = 7;
    struct Case {
        const char* name;
        int kind;
        const char* outcome;
        int option;
        QPoint at;          // OutcomeLabelX, OutcomeLabelY (0: none drawn)
        QPoint drawnAt;     // where the picture lies
        QPoint source;      // its top-left in the art
    };
    const int row4 = 2 + 4 * 37, row1 = 2 + 1 * 37;
    // Upright labels come from turned art, where the outcome picks the column (Win: 2 + 4 * 37 =
    // 150); crosswise ones pick a row (Bust: 2 + 37 = 39). An upright label is 37 wide and centred
    // on the card: 100 + (67 - 37) / 2 = 115. Heads-Up draws it 30 pixels further right while
    // OutcomeLabelX stays 115.
    const Case cases[] = {
        {"upright win", 0, " Win ", -1, {115, 210}, {115, 210}, {row4, 132}},
        {"crosswise bust", 1, " Bust ", -1, {96, 240}, {96, 240}, {221, row1}},
        {"Heads-Up upright", 0, " Win ", OptHeadsUp, {115, 210}, {145, 210}, {row4, 132}},
        {"surrender", 0, " Surrender ", -1, {0, 0}, {0, 0}, {0, 0}},
        {"hand signs hidden", 0, " Win ", OptHideHandSigns, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.SeatLayoutKind[3] = c.kind;
        SetOption(OptHeadsUp, c.option == OptHeadsUp);
        SetOption(OptHideHandSigns, c.option == OptHideHandSigns);
        RestoreBackgroundRect(0, 150, 300, 200);
        DrawOutcomeLabel(QString::fromLatin1(c.outcome), 18);
        EXPECT_EQ(game.OutcomeLabelX, c.at.x());
        if (c.at.x() == 0) {
            EXPECT_EQ(At(116, 211), Clean(116, 211));
            continue;
        }
        EXPECT_EQ(game.OutcomeLabelY, c.at.y());
        EXPECT_EQ(At(c.drawnAt.x() + 3, c.drawnAt.y() + 4), Art(c.source.x() + 3, c.source.y() + 4));
        EXPECT_EQ(OnScreen(c.drawnAt.x() + 3, c.drawnAt.y() + 4), Art(c.source.x() + 3, c.source.y() + 4));
        // Laid again after the cards were redrawn.
        RestoreBackgroundRect(0, 150, 300, 200);
        // The call names no hand or outcome, so it works from what the last DrawOutcomeLabel left.
        // In the Heads-Up case the label must land at 145 again, not at the stored 115.
        RelayOutcomeLabel();
        EXPECT_EQ(At(c.drawnAt.x() + 3, c.drawnAt.y() + 4), Art(c.source.x() + 3, c.source.y() + 4));
    }
}

}  // namespace
}  // namespace dmbj::test
