// The layout of the table window's controls: fonts, fixed sizes, the places of the signs, panels and play buttons
// by the dealer's side, and the toolbar's tools by game mode and table size.
#include "geometry/TableControls.h"

#include <QFontMetrics>

#include "builder/PopupPanelControls.h"
#include "geometry/DesignUnits.h"
#include "geometry/TableWindow.h"
#include "presentation/StatusLine.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {

namespace {

using geo::U;

bool IsNormalPlay() { return game.CurrentPlayer.PlayMode == static_cast<std::int16_t>(GameMode::Normal); }

// The values of the layout that other code reads, with or without a window.
void SetSharedValues() {
    const bool lifelike = GetOption(OptLifelike);
    game.ErrorBoxBackColor = lifelike ? game.DarkRedColor : 0;
    game.ErrorBoxForeColor = 0xFFFFFF;
    const TableFontSizes fonts = FontSizesForWidth(game.TableWidth, game.ScreenScale.ToDouble());
    game.SmallFontSize = fonts.Small;
    game.LargeFontSize = fonts.Large;
    game.TournamentMode = !IsNormalPlay();
    game.ShoeArtTop = geo::S(84);
    game.ShoeArtWidth = geo::S(70);
    game.ShoeArtX = 0;
    if (game.CurrentDealerSide == DealerSide::Right && GetOption(OptDiscardTray))
        game.ShoeArtX = game.TableWidth - game.ShoeArtWidth;
    game.ControlStripWidth = U(160);
    game.ControlStripHeight = U(29);
    // The Foul tools claim nothing while the dealer makes no errors.
    if (!GetOption(OptDealerErrorsOn)) {
        SetTool(QStringLiteral("Controls"), QStringLiteral("Foul"), QStringLiteral(" "), false);
        EnableTool(QStringLiteral("PopB"), QStringLiteral("Foul"), false);
    }
}

// Lowers a control's font, half a point at a time down to 6 points, until its caption fits inside it on one line
// with `margin` pixels to spare across ("&" marks no letter).
template <typename C>
void FitCaptionFont(C& c, QString caption, double margin) {
    caption.remove(QLatin1Char('&'));
    const auto fits = [&] {
        const QFontMetrics m(c.font());
        return m.horizontalAdvance(caption) + margin <= c.Width() && m.height() <= c.Height() - margin / 2;
    };
    while (!fits() && c.FontSize() > 6) c.SetFontSize(std::max(6.0, c.FontSize() - 0.5));
}

void SetBox(Control* c, double left, double top) {
    c->SetLeft(left);
    c->SetTop(top);
}

// Places of the signs, panels and play buttons by the dealer's side.
void PlaceByDealerSide(TableForm& w, double R) {
    const double TW = game.TableWidth, TH = game.TableHeight;
    const DealerSide side = game.CurrentDealerSide;
    const bool headsUp = GetOption(OptHeadsUp);
    const bool lifelike = GetOption(OptLifelike);
    const bool multiAction = GetOption(OptMultiAction);
    const bool tray = GetOption(OptDiscardTray);
    Panel3D* B = w.cmdlimitback;
    Panel3D* sign = w.cmdlimit;
    const auto i = [B] { return static_cast<double>(B->Inset()); };

    if (side == DealerSide::Left || side == DealerSide::Right) {
        B->SetWidth(U(70));
        B->SetHeight(B->Width());
        B->SetTop(TH - B->Width());
        B->SetLeft(0);
        sign->SetWidth(B->Width() - 2 * i());
        sign->SetHeight(U(63) - 2 * i());
        sign->SetLeft(i());
        sign->SetTop(B->Top() + U(10));
        SetBox(w.cmdCam, 0, 0);
        w.cmdcont->Move(0, 0, U(160), U(29));
        w.statbox->SetTop(TH / 2 - U(40));
        w.pnlerr->SetLeft(side == DealerSide::Left ? TW - U(170) : U(110));
        const double x = side == DealerSide::Left ? geo::Round(TW - w.cmdstand->Width()) : 0;
        SetBox(w.cmdsurrender, x, 0);
        SetBox(w.cmdSplit, x, R);
        SetBox(w.cmddouble, x, 2 * R);
        SetBox(w.cmdhit, x, 3 * R);
        SetBox(w.cmdstand, x, 4 * R);
        SetBox(w.cmdmarker, TW - w.cmdmarker->Width() - U(10), TH - U(40));
    } else {
        if (headsUp) {
            sign->SetLeft(329);
            sign->SetTop(419);
            sign->SetHeight(70);
            B->Move(HeadsUpSignPlace::Left, HeadsUpSignPlace::Top, HeadsUpSignPlace::Width, HeadsUpSignPlace::Height);
            sign->SetWidth(142);
        } else {
            sign->SetLeft(i());
            sign->SetTop(U(7));
            sign->SetHeight(U(15));
            if (!lifelike) B->Move(0, 0, U(160), U(29));
            sign->SetWidth(B->Width() - 2 * i());
        }
        w.cmdCam->SetTop(w.cmdq->Top());
        w.cmdCam->SetLeft((TW - w.cmdCam->Width()) / 2);
        w.cmdcont->Move(0, 0, U(160), U(29));
        w.cmdcont->SetLeft(TW - w.cmdcont->Width());
        w.statbox->SetTop(TH / 2 - U(64));
        if (multiAction) {
            w.statbox->SetTop(B->Height());
            w.statbox->SetLeft(0);
            w.statbox->SetWidth(B->Width());
        }
        if (headsUp) {
            w.statbox->SetTop(B->Top() + B->Height() + 6);
            w.statbox->SetLeft(B->Left());
            w.statbox->SetWidth(B->Width());
            if (TW < 1024) {
                w.statbox->SetTop(TH - U(HeadsUpNarrowStatusRise));
                B->SetLeft(2);
                B->SetTop(0);
                B->SetWidth(146);
                sign->SetWidth(B->Width() - 2 * i());
                sign->SetHeight(B->Height() - 2 * i());
                sign->SetLeft(B->Left() + 5);
                sign->SetTop(B->Top() + 5);
            }
        }
        SetBox(w.cmdsurrender, 0, TH - 2 * R);
        SetBox(w.cmdSplit, 2 * R, TH - R);
        SetBox(w.cmddouble, 4 * R, TH - R);
        SetBox(w.cmdhit, 0, TH - R);
        SetBox(w.cmdstand, 2 * R, TH - 2 * R);
        SetBox(w.cmdmarker, TW - U(88), TH - U(40));
        if (lifelike) {
            w.pnlerr->SetLeft(0);
            w.PnlErrB->SetLeft(0);
        } else {
            w.pnlerr->SetLeft(U(200));
        }
        if (headsUp && TW < 1024) w.pnlerr->SetLeft(w.statbox->Left());
    }

    if (side == DealerSide::Right) {
        B->SetLeft(TW - B->Width());
        sign->SetLeft(B->Left() + i());
        w.cmdCam->SetLeft(TW - w.cmdCam->Width());
        w.cmdcont->SetLeft(TW - w.cmdcont->Width());
        w.cmdmarker->SetLeft(U(10));
    }

    w.cmdq->SetLeft(w.pnlerr->Left() + w.pnlerr->Width());

    // The Foul button joins the play buttons: right of the bottom row with the dealer at the top, under the column
    // at a side (the discard tray below moves it under the sign instead).
    if (side == DealerSide::Top)
        SetBox(w.cmderror, 6 * R, TH - R);
    else
        SetBox(w.cmderror, w.cmdstand->Left(), 5 * R);

    // Beside a side dealer the discard tray takes the bottom corner: the sign moves to a top corner and the Foul
    // button stands under it.
    if (side != DealerSide::Top && tray) {
        B->SetWidth(U(70));
        B->SetHeight(B->Width());
        sign->SetWidth(B->Width() - 2 * i());
        sign->SetHeight(U(63) - 2 * i());
        B->SetTop(0);
        B->SetLeft(TW - B->Width());
        sign->SetTop(B->Top() + U(10));
        if (side == DealerSide::Right) B->SetLeft(0);
        // With seven seats the far column's first circle reaches into that corner: the sign lies on one line along
        // the top edge instead, between that circle and the circle of the nearer top seat.
        if (game.SeatCount == 7) {
            B->Move(side == DealerSide::Left ? U(398) : TW - U(518), 0, U(120), U(29));
            sign->SetHeight(B->Height() - 2 * i());
            sign->SetWidth(B->Width() - 2 * i());
            sign->SetTop(B->Top() + i());
        }
        sign->SetLeft(B->Left() + i());
        if (side == DealerSide::Left)
            SetBox(w.cmderror, TW - w.cmderror->Width(), B->Height());
        else
            SetBox(w.cmderror, 0, B->Height());
    }

    // The Foul tools.
    if (!GetOption(OptDealerErrorsOn)) {
        Tool& foul = w.BBar->Bands(QStringLiteral("Controls")).Tools(QStringLiteral("Foul"));
        foul.SetCaption(QStringLiteral(" "));
        foul.SetEnabled(false);
        w.BBar->Bands(QStringLiteral("PopB")).Tools(QStringLiteral("Foul")).SetEnabled(false);
    }

    if (headsUp) {
        // In the bottom-left corner, clear of the Head-On sign painted on the larger tables.
        SetBox(w.cmdTray, 5, TH - 33);
        w.cmdTray->SetWidth(TW < 1024 ? 100 : w.pnlerr->Width());
        FitCaptionFont(*w.cmdTray, w.cmdTray->Caption(), 2 * w.cmdTray->Inset() + 2);
    }
    w.cmdTray->SetVisible(headsUp);

    w.pnlpeek->SetTop(headsUp ? 0 : w.statbox->Top());
    w.pnlpeek->SetLeft(multiAction ? 0 : (TW - U(171)) / 2);

    // The sign's back panel shows no outer frame.
    B->SetBevelOuter(BevelNone);
    if (lifelike) {
        sign->SetLeft(6);
        sign->SetTop(6);
        sign->SetHeight(68);
        B->Move(0, 0, 80, 80);
        sign->SetWidth(68);
        sign->SetFontSize(6 * game.ScreenScale.ToDouble());
        if (game.TableSize == 1) {
            sign->SetHeight(sign->Height() - 9);
            sign->SetWidth(sign->Width() - 9);
            B->SetHeight(B->Height() - 9);
            B->SetWidth(B->Width() - 9);
        }
    } else {
        sign->SetFontSize(game.SmallFontSize);
    }

    if (!(side == DealerSide::Top && lifelike && !headsUp)) w.PnlErrB->SetVisible(false);

    if (headsUp) w.cmdCam->SetLeft(w.cmdq->Left() + 1 + w.cmdq->Width());
}

// Widths and spacers of the control band by table size.
void FitControlBand(TableForm& w) {
    Band& controls = w.BBar->Bands(QStringLiteral("Controls"));
    const auto tool = [&controls](const char* name) -> Tool& { return controls.Tools(QString::fromLatin1(name)); };
    const char* play[] = {"cmdhit", "cmdstand", "cmdsplit", "cmddouble", "cmdinsure"};
    tool("Menu").SetWidth(69);
    for (const char* name : play) tool(name).SetWidth(49);
    tool("cmdsurrender").SetWidth(51);
    for (const char* name : {"Dummy", "Dummy3", "Dummy2", "Cards"}) tool(name).SetVisible(true);

    struct Spacers {
        int dummy, dummy3, dummy2;  // 0: hidden
    };
    static constexpr Spacers bySize[6] = {{0, 0, 0}, {7, 13, 0}, {36, 98, 102}, {56, 156, 147}, {70, 216, 202},
                                          {128, 340, 340}};
    const int size = game.TableSize;
    if (size < 0 || size > 5) return;
    const Spacers& s = bySize[size];
    const std::pair<const char*, int> spacers[] = {{"Dummy", s.dummy}, {"Dummy3", s.dummy3}, {"Dummy2", s.dummy2}};
    for (const auto& [name, width] : spacers) {
        if (width == 0)
            tool(name).SetVisible(false);
        else
            tool(name).SetWidth(width);
    }
    if (size == 0) {
        tool("Cards").SetVisible(false);
        tool("Menu").SetWidth(55);
        for (const char* name : play) tool(name).SetWidth(39);
        tool("cmdsurrender").SetWidth(46);
    }
}

void SetMenuByGameMode(TableForm& w) {
    // The drop-down band "Menu2" offers what the menu bar offers.
    Band* const menus[] = {&w.BBar->Bands(QStringLiteral("Menu")), &w.BBar->Bands(QStringLiteral("Menu2"))};
    if (IsNormalPlay()) {
        w.pnlt1(2).SetVisible(false);
        w.cmdGoP->SetVisible(false);
        w.cmdStopP->SetVisible(false);
        for (Band* menu : menus)
            for (const char* name : {"File", "History", "Web", "Options"})
                menu->Tools(QString::fromLatin1(name)).SetVisible(true);
        Tool& menuTool = w.BBar->Bands(QStringLiteral("Controls")).Tools(QStringLiteral("Menu"));
        menuTool.SetCaption(QStringLiteral("&Menu"));
        menuTool.SetEnabled(true);
        return;
    }
    w.cmdGoP->SetVisible(true);
    w.cmdStopP->SetVisible(true);
    w.cmdStopP->ZOrder(0);
    // The frames of the two buttons take the colour scheme's back colour, as the other panels do.
    const auto schemeBack = static_cast<ColorRef>(game.SchemeBackColor);
    w.cmdStopP->SetBackColor(schemeBack);
    w.cmdGoP->SetBackColor(schemeBack);
    for (Band* menu : menus)
        for (const char* name : {"File", "Strategies", "History", "Web", "Options", "Tools", "Casino DB"})
            menu->Tools(QString::fromLatin1(name)).SetVisible(false);
    if (GetOption(OptHideOtherBankrolls)) {
        w.pnlt1(2).SetVisible(true);
        w.pnlt1(2).ZOrder(0);
    } else {
        w.pnlt1(2).SetVisible(false);
    }
    w.cmdSBet->ZOrder(0);
    w.cmdSBet->SetFontSize(10);
}

}  // namespace

TableFontSizes FontSizesForWidth(int tableWidth, double screenScale) {
    const auto n = [screenScale](int points) { return static_cast<int>(RoundHalfEven(points * screenScale)); };
    switch (tableWidth) {
        case 800: return {n(10), n(12)};
        case 1024: case 1152: return {n(12), n(15)};
        case 1280: case 1600: return {n(15), n(15)};
        default: return {n(8), n(10)};
    }
}

void LayOutTableWindow(TableForm& w) {
    SetSharedValues();
    w.SizeBackBuffer();
    const double TH = game.TableHeight;
    const int small = game.SmallFontSize;

    w.pnlerr->SetBackColor(static_cast<ColorRef>(game.ErrorBoxBackColor));
    w.pnlerr->SetForeColor(static_cast<ColorRef>(game.ErrorBoxForeColor));
    // The popup panels are made with the window's first table, before their font is set with the others'.
    PopupPanelsOf(&w);
    for (Control* c : w.Controls())
        if (dynamic_cast<Panel3D*>(c) || dynamic_cast<Command3D*>(c)) c->SetFontSize(small);

    for (int k : {6, 7}) {
        w.pnltour(k).SetFontSize(8);
        w.Panel3D1(k).SetFontSize(8);
    }
    w.cmdStop->SetFontSize(8);
    w.cmdGo->SetFontSize(8);
    w.pnlTourn->SetVisible(game.TournamentMode);
    SetMenuByGameMode(w);

    w.cmdmarker->SetWidth(U(72));
    for (Panel3D* p : {w.pnlerr, w.PnlErrB}) {
        p->SetHeight(U(24));
        p->SetWidth(U(70));
        p->SetFontSize(small);
    }
    w.cmdq->SetHeight(24);
    w.cmdq->SetWidth(27);
    w.cmdq->SetFontSize(game.LargeFontSize);
    w.pnlpeek->SetHeight(U(146));
    w.pnlpeek->SetWidth(U(171));
    w.statbox->SetHeight(U(30));
    w.statbox->SetFontSize(small);
    w.cmdlimit->SetFontSize(small);
    w.SetFontSize(small);
    w.theback->Surface().SetFontSize(small);
    w.cmdCam->SetHeight(24);
    w.cmdCam->SetWidth(27);
    w.cmdCam->SetFontSize(small);
    for (Command3D* b : {w.cmdhide, w.cmdcust}) {
        b->SetWidth(70);
        b->SetHeight(23);
        b->SetFontSize(8.25);
    }
    w.pnlerr->SetTop(TH - U(24));
    w.PnlErrB->SetTop(TH - U(48));
    // The question mark stands level with the error box; on the two largest tables it is centred on its height.
    static constexpr int questionDrop[6] = {0, 3, 7, 12, 12, 18};
    if (game.TableSize >= 0 && game.TableSize <= 5) w.cmdq->SetTop(w.pnlerr->Top() + questionDrop[game.TableSize]);
    const double R = geo::S(24);
    // The play buttons keep their design size; their font is no larger than their caption fits into.
    for (Command3D* b : {w.cmdhit, w.cmdstand, w.cmdSplit, w.cmddouble, w.cmdsurrender, w.cmderror})
        FitCaptionFont(*b, b->Caption(), 4);

    PlaceByDealerSide(w, R);
    FitControlBand(w);
    for (int k = 0; k < 6; ++k) w.cmdChips2(k).SetFontSize(10);
    w.cmdChipsx->SetFontSize(10);
    w.BBar->Bands(QStringLiteral("Controls")).Tools(QStringLiteral("Cards")).SetCaption(QString());

    // The strip's drawing size is the size it really has.
    game.ControlStripWidth = w.cmdcont->ScaleWidth();
    game.ControlStripHeight = w.cmdcont->ScaleHeight();
    w.AttachDrawTargets();
}

void LayOutTableControls() {
    if (TableForm* w = TableWindow().Peek())
        LayOutTableWindow(*w);
    else
        SetSharedValues();
}

void SetTableControlVisible(const QString& name, bool visible) {
    TableForm* w = TableWindow().Peek();
    if (!w) return;
    if (Control* c = w->FindControl(name)) c->SetVisible(visible);
}

void HideCustomizeControls() {
    if (GetOption(OptHeadsUp)) return;
    for (const char* name : {"cmdhide", "cmdcust", "destpic", "picBox"})
        SetTableControlVisible(QString::fromLatin1(name), false);
}

}  // namespace dmbj
