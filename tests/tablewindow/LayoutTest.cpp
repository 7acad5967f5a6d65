// The table window's controls after a build: the worked places by dealer side, fonts, the toolbar by table size and
// game mode, and every control inside the table at every format and size.
#include <QRectF>

#include "TableWindowFixture.h"
#include "geometry/TableControls.h"
#include "presentation/StatusLine.h"

namespace dmbj::test {
namespace {

// The control's own coordinates, kept as doubles because many places fall on fractions of a pixel;
// the overlay test uses whole-pixel PixelRect instead.
QRectF Rect(const Control* c) { return QRectF(c->Left(), c->Top(), c->Width(), c->Height()); }

// Adds nothing to the fixture except the suite name. A test sets its options and play mode first
// and then calls Build(format, size), because the build turns them into positions, captions and
// visibility; W() is the window that was built.
class Layout : public TableWindowTest {};

// Places at 640 x 440 with the dealer at the top (no Heads-Up, Lifelike or Multi-Action).
TEST_F(Layout, DealerAtTheTopAt640) {
    // Format 3 is seven seats with the dealer at the top, size 0 the smallest table.
    ASSERT_TRUE(Build(3, 0));
    TableForm& w = W();
    struct Case {
        const char* name;
        Control* c;
        double left, top;
    };
    // The play buttons stand in two rows 24 apart, at 392 and 416, and the lower row starts 24
    // above the table's bottom edge of 440. Columns are 48 apart: 0, 48, 96, with the Foul button
    // next at 144.
    const Case cases[] = {
        {"cmdhit", w.cmdhit, 0, 416},       {"cmdSplit", w.cmdSplit, 48, 416},     {"cmddouble", w.cmddouble, 96, 416},
        {"cmdsurrender", w.cmdsurrender, 0, 392}, {"cmdstand", w.cmdstand, 48, 392}, {"cmdmarker", w.cmdmarker, 552, 400},
        {"pnlerr", w.pnlerr, 200, 416},     {"cmdq", w.cmdq, 270, 416},            {"cmdcont", w.cmdcont, 480, 0},
        {"cmdlimitback", w.cmdlimitback, 0, 0}, {"cmderror", w.cmderror, 144, 416},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(c.c->Left(), c.left);
        EXPECT_DOUBLE_EQ(c.c->Top(), c.top);
    }
    EXPECT_DOUBLE_EQ(w.statbox->Top(), 156);
    EXPECT_EQ(Rect(w.cmdcont).size(), QSizeF(160, 29));
    EXPECT_EQ(Rect(w.cmdlimitback).size(), QSizeF(160, 29));
    // The sign is narrower than its back panel by the inset on both sides. Vertically it is
    // centred: 7 above, 15 of sign and 7 below make up the panel's 29.
    const double i = w.cmdlimitback->Inset();
    EXPECT_EQ(Rect(w.cmdlimit), QRectF(i, 7, 160 - 2 * i, 15));
    // Centring a width of 27 on 640 gives 306.5, so the half pixel has to survive; whole-number
    // division would give 306.
    EXPECT_DOUBLE_EQ(w.cmdCam->Left(), (640 - 27) / 2.0);
    EXPECT_DOUBLE_EQ(w.cmdCam->Top(), w.cmdq->Top());
    EXPECT_FALSE(w.PnlErrB->Visible());
}

// 1024 x 704 with the dealer at a side, with and without the discard tray.
TEST_F(Layout, DealerAtASideAt1024) {
    // The field sign is the top left corner of the sign's back panel, and buttonsX is the left
    // edge shared by all five play buttons.
    struct Case {
        const char* name;
        int format;
        bool tray;
        QPointF sign;
        double buttonsX, errorLeft, marker;
        int shoeArtX;
    };
    // 985.6 rounds to 986, the left edge of the button column when it stands at the right of the
    // table.
    const double column = RoundHalfEven(1024 - 38.4);
    // The sign is 112 square, so 592 is 704 - 112 (bottom corner) and 912 is 1024 - 112 (right
    // corner). With the tray the sign moves to the diagonally opposite corner, while the buttons,
    // the error panel and the marker stay where they were.
    const Case cases[] = {
        {"left", 1, false, {0, 592}, column, 752, 1024 - 115.2 - 16, 0},
        {"right", 2, false, {912, 592}, 0, 176, 16, 0},
        {"left, tray", 1, true, {912, 0}, column, 752, 1024 - 115.2 - 16, 0},
        {"right, tray", 2, true, {0, 0}, 0, 176, 16, 912},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The option is written on every pass, true or false, since all four cases share one
        // fixture and a tray left on would carry over into the next case.
        Set(OptDiscardTray, c.tray);
        ASSERT_TRUE(Build(c.format, 2));
        TableForm& w = W();
        EXPECT_EQ(Rect(w.cmdlimitback), QRectF(c.sign, QSizeF(112, 112)));
        const double i = w.cmdlimitback->Inset();
        // The height starts from 100.8, which is 112 x 0.9, before the inset is taken off twice;
        // the width starts from the full 112.
        EXPECT_EQ(Rect(w.cmdlimit), QRectF(c.sign.x() + i, c.sign.y() + 16, 112 - 2 * i, 100.8 - 2 * i));
        double top = 0;
        // The list is in order from top to bottom, so its order is part of the test: surrender at
        // 0, split at 38, double at 76, hit at 114, stand at 152. The casts give the braced list a
        // single element type.
        for (Control* b : {static_cast<Control*>(w.cmdsurrender), static_cast<Control*>(w.cmdSplit),
                           static_cast<Control*>(w.cmddouble), static_cast<Control*>(w.cmdhit),
                           static_cast<Control*>(w.cmdstand)}) {
            EXPECT_EQ(b->Left(), c.buttonsX) << b->Name().toStdString();
            EXPECT_EQ(b->Top(), top) << b->Name().toStdString();
            top += 38;
        }
        EXPECT_DOUBLE_EQ(w.statbox->Top(), 288);
        EXPECT_DOUBLE_EQ(w.pnlerr->Left(), c.errorLeft);
        EXPECT_DOUBLE_EQ(w.pnlerr->Top(), 704 - 38.4);
        EXPECT_DOUBLE_EQ(w.cmdmarker->Left(), c.marker);
        EXPECT_DOUBLE_EQ(w.cmdmarker->Top(), 704 - 64);
        EXPECT_EQ(game.ShoeArtX, c.shoeArtX);
        if (c.tray) {
            // The Foul button stands under the sign at the dealer's edge.
            EXPECT_DOUBLE_EQ(w.cmderror->Top(), 112);
            // Flush with the right edge for format 1 and with the left edge for format 2, the same
            // side as the sign in the tray cases.
            EXPECT_DOUBLE_EQ(w.cmderror->Left(), c.format == 1 ? 1024 - w.cmderror->Width() : 0);
        } else {
            // Under the play buttons.
            EXPECT_EQ(w.cmderror->Left(), c.buttonsX);
            // Five buttons at 38 each end at 190, the next free place in the column.
            EXPECT_EQ(w.cmderror->Top(), 190);
        }
        EXPECT_FALSE(w.PnlErrB->Visible());
    }
}

TEST_F(Layout, HeadsUpAt800) {
    Set(OptHeadsUp);
    ASSERT_TRUE(Build(3, 1));
    TableForm& w = W();
    // The box spans 319 to 482, centred within half a pixel on the 800 wide table, and the error
    // panel below shares its left edge.
    EXPECT_DOUBLE_EQ(w.statbox->Left(), 319);
    EXPECT_DOUBLE_EQ(w.statbox->Width(), 163);
    EXPECT_DOUBLE_EQ(w.statbox->Top(), 475);
    EXPECT_EQ(Rect(w.cmdlimitback), QRectF(2, 0, 146, 80));
    EXPECT_EQ(Rect(w.cmdlimit).topLeft(), QPointF(7, 5));
    EXPECT_DOUBLE_EQ(w.pnlerr->Left(), 319);
    EXPECT_DOUBLE_EQ(w.cmdq->Left(), 406.5);
    EXPECT_DOUBLE_EQ(w.cmdCam->Left(), 434.5);
    EXPECT_EQ(Rect(w.cmdTray).topLeft(), QPointF(5, 517));
    EXPECT_DOUBLE_EQ(w.cmdTray->Width(), 100);
    EXPECT_TRUE(w.cmdTray->Visible());
    EXPECT_DOUBLE_EQ(w.pnlpeek->Top(), 0);
}

TEST_F(Layout, LifelikeSignAt800) {
    Set(OptLifelike);
    ASSERT_TRUE(Build(3, 1));
    TableForm& w = W();
    // The sign is square here and has an even margin: 6 + 59 + 6 gives the back panel's 71.
    EXPECT_EQ(Rect(w.cmdlimit), QRectF(6, 6, 59, 59));
    EXPECT_EQ(Rect(w.cmdlimitback), QRectF(0, 0, 71, 71));
    EXPECT_DOUBLE_EQ(w.cmdlimit->FontSize(), 7.5);
    // Checked at both ends: the build chooses the colour in the game state, and the panel must
    // then have taken it.
    EXPECT_EQ(game.ErrorBoxBackColor, game.DarkRedColor);
    EXPECT_EQ(w.pnlerr->BackColor(), static_cast<ColorRef>(game.DarkRedColor));
    EXPECT_DOUBLE_EQ(w.pnlerr->Left(), 0);
    EXPECT_DOUBLE_EQ(w.PnlErrB->Left(), 0);
}

TEST_F(Layout, FontSizesByTableWidth) {
    struct Case {
        int width;
        double scale;
        int small, large;
    };
    // The expected pairs fit a base pair multiplied by the scale and rounded half to even: at 700,
    // 8 and 10 times 1.25 give 10 and 12.5, which becomes 12; at 1152, 12 and 15 give 15 and
    // 18.75, which becomes 19. The width 700 belongs to none of the table sizes and shows what
    // happens between them.
    const Case cases[] = {{640, 1, 8, 10},     {800, 1.25, 12, 15}, {1024, 1, 12, 15}, {1152, 1.25, 15, 19},
                          {1280, 1.25, 19, 19}, {1600, 1, 15, 15},  {700, 1.25, 10, 12}};
    // No table is built here; the function depends on its two arguments alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const TableFontSizes f = FontSizesForWidth(c.width, c.scale);
        EXPECT_EQ(f.Small, c.small);
        EXPECT_EQ(f.Large, c.large);
    }
}

TEST_F(Layout, EveryPanelAndButtonTakesTheSmallFontUnlessTheLayoutNamesIt) {
    ASSERT_TRUE(Build(3, 4));
    TableForm& w = W();
    // At size 4 both fonts are 19, far from the design sizes 8, 8.25 and 10 checked below, so a
    // control that wrongly took or missed the table font stands out.
    EXPECT_EQ(game.SmallFontSize, 19);
    EXPECT_EQ(game.LargeFontSize, 19);
    for (Control* c : {static_cast<Control*>(w.pnlbet), static_cast<Control*>(w.picBox),
                       static_cast<Control*>(&w.pnltour(0)), static_cast<Control*>(w.statbox)})
        EXPECT_EQ(c->FontSize(), 19) << c->Name().toStdString();
    // The play buttons and the Foul button keep their small design size: the small font, or a smaller one that
    // their caption fits into (TableLooks.PlayButtonCaptionsFitTheirButtons).
    for (Control* c : {static_cast<Control*>(w.cmdhit), static_cast<Control*>(w.cmderror)}) {
        EXPECT_LE(c->FontSize(), 19) << c->Name().toStdString();
        EXPECT_GE(c->FontSize(), 6) << c->Name().toStdString();
    }
    // Exemption goes by element, not by control array: pnltour(0) takes the small font above while
    // pnltour(6) keeps its 8.
    EXPECT_EQ(w.pnltour(6).FontSize(), 8);
    EXPECT_EQ(w.cmdGo->FontSize(), 8);
    EXPECT_EQ(w.cmdhide->FontSize(), 8.25);
    EXPECT_EQ(w.cmdChips2(5).FontSize(), 10);
    EXPECT_EQ(w.cmdq->FontSize(), game.LargeFontSize);
}

TEST_F(Layout, ControlBandBySize) {
    ASSERT_TRUE(Build(3, 0));
    struct Case {
        int size;
        int dummy, dummy3, dummy2;  // 0 hidden
        bool cards;
        int hit, surrender, menu;
    };
    // From size 1 upwards the tools keep their widths and only the spacers change.
    const Case cases[] = {{0, 0, 0, 0, false, 39, 46, 55},       {1, 7, 13, 0, true, 49, 51, 69},
                          {2, 36, 98, 102, true, 49, 51, 69},    {3, 56, 156, 147, true, 49, 51, 69},
                          {4, 70, 216, 202, true, 49, 51, 69},   {5, 128, 340, 340, true, 49, 51, 69}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Each size is built over the previous one with no teardown, so a spacer hidden at size 0
        // must be shown again once a larger size gives it a width.
        ASSERT_TRUE(Build(3, c.size));
        Band& band = W().BBar->Bands("Controls");
        const std::pair<const char*, int> spacers[] = {{"Dummy", c.dummy}, {"Dummy3", c.dummy3}, {"Dummy2", c.dummy2}};
        for (const auto& [name, width] : spacers) {
            // A width of 0 stands for a hidden spacer, whose actual width is then left unchecked.
            EXPECT_EQ(band.Tools(name).Visible(), width != 0) << name;
            if (width) {
                EXPECT_EQ(band.Tools(name).Width(), width) << name;
            }
        }
        EXPECT_EQ(band.Tools("Cards").Visible(), c.cards);
        EXPECT_EQ(band.Tools("Cards").Caption(), "");
        for (const char* play : {"cmdhit", "cmdstand", "cmdsplit", "cmddouble", "cmdinsure"})
            EXPECT_EQ(band.Tools(play).Width(), c.hit) << play;
        EXPECT_EQ(band.Tools("cmdsurrender").Width(), c.surrender);
        EXPECT_EQ(band.Tools("Menu").Width(), c.menu);
    }
}

TEST_F(Layout, TournamentHidesTheMenuEntriesAndNormalPlayBringsFourBack) {
    // The mode must be in place before Build, which derives TournamentMode and the visible panels
    // from it.
    game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::HandsTournament);
    Set(OptHideOtherBankrolls);
    ASSERT_TRUE(Build(3, 1));
    TableForm& w = W();
    Band& menu = w.BBar->Bands("Menu");
    const char* entries[] = {"File", "Strategies", "History", "Web", "Options", "Tools", "Casino DB"};
    for (const char* e : entries) EXPECT_FALSE(menu.Tools(e).Visible()) << e;
    EXPECT_TRUE(game.TournamentMode);
    EXPECT_TRUE(w.pnlTourn->Visible());
    EXPECT_TRUE(w.cmdGoP->Visible());
    EXPECT_TRUE(w.pnlt1(2).Visible());
    EXPECT_EQ(w.cmdSBet->FontSize(), 10);

    // Back to normal play in the same window. The references w and menu from the first build are
    // used again, so the window and its bands must outlive a rebuild.
    game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::Normal);
    ASSERT_TRUE(Build(3, 1));
    for (const char* e : {"File", "History", "Web", "Options"}) EXPECT_TRUE(menu.Tools(e).Visible()) << e;
    for (const char* e : {"Strategies", "Tools", "Casino DB"}) EXPECT_FALSE(menu.Tools(e).Visible()) << e;
    EXPECT_FALSE(game.TournamentMode);
    EXPECT_FALSE(w.pnlTourn->Visible());
    EXPECT_FALSE(w.pnlt1(2).Visible());
    EXPECT_EQ(w.BBar->Bands("Controls").Tools("Menu").Caption(), "&Menu");
}

TEST_F(Layout, FoulToolsTakeNoClaimWithoutDealerErrors) {
    Set(OptDealerErrorsOn);
    ASSERT_TRUE(Build(3, 1));
    // This reference is read again after the second build, which therefore has to change the
    // existing tool and not replace it.
    Tool& foul = W().BBar->Bands("Controls").Tools("Foul");
    EXPECT_TRUE(foul.Enabled());
    EXPECT_EQ(foul.Caption(), "&Foul");
    Set(OptDealerErrorsOn, false);
    ASSERT_TRUE(Build(3, 1));
    EXPECT_FALSE(foul.Enabled());
    EXPECT_EQ(foul.Caption(), " ");
    // Foul exists in two bands, and both copies must be disabled. The two lookups by band and tool
    // name must report the same state as the tools themselves.
    EXPECT_FALSE(W().BBar->Bands("PopB").Tools("Foul").Enabled());
    EXPECT_EQ(ToolCaption("Controls", "Foul"), " ");
    EXPECT_FALSE(ToolEnabled("PopB", "Foul"));
}

// Every control the layout places lies inside the table, at every format and size; the table picture and the back
// buffer are the table's size.
TEST_F(Layout, EveryPlacedControlLiesInsideTheTable) {
    // An option of -1 means that the variant sets none.
    struct Variant {
        const char* name;
        int format;
        int option;
    };
    const Variant variants[] = {
        {"six seats, top", 0, -1},  {"six seats, left", 1, -1},  {"six seats, right", 2, -1},
        {"seven seats, top", 3, -1}, {"seven seats, left", 4, -1}, {"seven seats, right", 5, -1},
        {"Multi-Action", 6, -1},     {"realistic", 11, -1},       {"left, tray", 1, OptDiscardTray},
        {"right, tray", 2, OptDiscardTray}, {"Lifelike", 3, OptLifelike},
    };
    for (const Variant& v : variants) {
        for (int size = 0; size <= 5; ++size) {
            SCOPED_TRACE(testing::Message() << v.name << " at size " << size);
            // SetUp and TearDown run by hand round each of the 66 builds (11 variants by 6 sizes),
            // so an option such as the tray does not reach the next variant. The framework's own
            // calls come on top, so the fixture must bear SetUp twice in a row, and TearDown
            // likewise.
            SetUp();
            if (v.option >= 0) Set(v.option);
            ASSERT_TRUE(Build(v.format, size));
            TableForm& w = W();
            const QRect table(0, 0, game.TableWidth, game.TableHeight);
            EXPECT_EQ(w.frmtableX->size(), QSize(game.TableWidth, game.TableHeight));
            EXPECT_EQ(w.theback->Surface().Width(), game.TableWidth);
            EXPECT_EQ(w.theback->Surface().Height(), game.TableHeight);
            // The drawing target must name the present buffer's device context after every build.
            EXPECT_EQ(TableTargets().Back, w.theback->hDC());
            std::vector<Control*> placed{w.cmdlimitback, w.cmdlimit, w.cmdcont,   w.cmdCam,   w.statbox,
                                         w.pnlpeek,      w.cmdmarker, w.pnlerr,   w.cmdq,     w.cmdhit,
                                         w.cmdstand,     w.cmdSplit,  w.cmddouble, w.cmdsurrender};
            placed.push_back(w.cmderror);
            // PixelRect is in whole pixels, and a control may touch the table's edge but not pass
            // it.
            for (Control* c : placed)
                EXPECT_TRUE(table.contains(c->PixelRect())) << c->Name().toStdString() << " at " << c->Left() << ", "
                                                     << c->Top() << ", " << c->Width() << " x " << c->Height();
            // The sign lies on its back panel.
            EXPECT_TRUE(Rect(w.cmdlimitback).contains(Rect(w.cmdlimit)));
            // The strip's measures are held in the game state and in the drawing targets as well
            // as in cmdcont, and all must agree. The width is the control's ScaleWidth, not its
            // Width.
            EXPECT_EQ(game.ControlStripWidth, w.cmdcont->ScaleWidth());
            EXPECT_EQ(TableTargets().StripScaleWidth, w.cmdcont->ScaleWidth());
            EXPECT_EQ(TableTargets().StripLeft, w.cmdcont->Left());
            TearDown();
        }
    }
}

TEST_F(Layout, CustomizeOverlayStaysOnHeadsUpTables) {
    ASSERT_TRUE(Build(3, 1));
    TableForm& w = W();
    // Shown by hand, so that the checks below see what HideCustomizeControls itself does.
    for (Control* c : {static_cast<Control*>(w.cmdhide), static_cast<Control*>(w.cmdcust),
                       static_cast<Control*>(w.destpic), static_cast<Control*>(w.picBox)})
        c->SetVisible(true);
    // No rebuild follows: the option is read at the time of the call, so the same window first
    // keeps the overlay and then, with the option off, loses all four controls.
    Set(OptHeadsUp);
    HideCustomizeControls();
    EXPECT_TRUE(w.cmdhide->Visible());
    Set(OptHeadsUp, false);
    HideCustomizeControls();
    for (Control* c : {static_cast<Control*>(w.cmdhide), static_cast<Control*>(w.cmdcust),
                       static_cast<Control*>(w.destpic), static_cast<Control*>(w.picBox)})
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
}

}  // namespace
}  // namespace dmbj::test
