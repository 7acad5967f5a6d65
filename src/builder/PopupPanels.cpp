// The popup panels of the table window and the mouse-over areas that open them.
#include "builder/PopupPanels.h"

#include <algorithm>

#include "builder/PopupPanelControls.h"
#include "builder/WindowPlace.h"
#include "geometry/DesignUnits.h"
#include "platform/Form.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {

namespace {

using geo::Round;

// Far off every window: where the tray panel of a standard Heads-Up table waits.
constexpr int Away = -10000;

bool DealerTopFormat(int f) { return f == 0 || f == 3 || (f >= 11 && f <= 13); }
bool DealerLeftFormat(int f) { return f == 1 || f == 4; }
bool DealerRightFormat(int f) { return f == 2 || f == 5; }

std::array<int, 4> AreaOf(const QRectF& r) {
    return {Round(r.left()), Round(r.left() + r.width()), Round(r.top()), Round(r.top() + r.height())};
}

// The place nearest to `at` where a panel of `size` lies wholly inside the client area (its top-left corner
// when it is larger than the area).
QPointF Inside(QPointF at, QSizeF size, double clientWidth, double clientHeight) {
    const double x = std::max(0.0, std::min(at.x(), clientWidth - size.width()));
    const double y = std::max(0.0, std::min(at.y(), clientHeight - size.height()));
    return {x, y};
}

double TwipsPerPixel() { return game.TwipsPerPixel > 0 ? game.TwipsPerPixel : 15; }

QRectF RectOf(const Control& c) { return QRectF(c.Left(), c.Top(), c.Width(), c.Height()); }

// The colour scheme's back and control colours: the program's own, or the plain greys.
bool PlainScheme() { return GetOption(OptWindowsColors) || game.LowColorDisplay; }
ColorRef SchemeBackColor() { return PlainScheme() ? RGB(192, 192, 192) : RGB(240, 232, 208); }
ColorRef SchemeControlColor() { return PlainScheme() ? RGB(192, 192, 192) : RGB(255, 224, 192); }

// The window's size, its error box and its panels, when the window is there.
void ReadPopupPanelsFromWindow(PopupPanelInputs& in) {
    Form* form = LoadedTableWindow();
    PopupPanelControls* c = PopupPanelsOf(form);
    if (!c) return;
    in.outerWidth = form->Width() / TwipsPerPixel();
    in.clientWidth = form->ScaleWidth();
    in.clientHeight = form->ScaleHeight();
    if (const Control* err = form->FindControl(QStringLiteral("pnlerr"))) in.errorBox = RectOf(*err);
    for (int t = 0; t < 5; ++t) in.panels[t] = RectOf(c->pnlPeekN(t));
}

void ApplyPopupPanelsToWindow(const PopupPanelPlaces& out) {
    PopupPanelControls* c = PopupPanelsOf(LoadedTableWindow());
    if (!c) return;
    for (int t = 0; t < 4; ++t) {
        // A label column of three fifths and a value column, the title row merged, the values centred.
        Grid& grid = c->GN(t);
        const double width = grid.Width();
        grid.SetMergeRow(0, true);
        grid.SetColWidth(0, geo::Round(3 * width / 5));
        grid.SetColWidth(1, std::max(0, geo::Round(2 * width / 5 - 24 * TwipsPerPixel())));
        grid.SetColAlignment(0, GridAlignLeft);
        grid.SetColAlignment(1, GridAlignCenter);
        Command3D& button = c->cmdAlter(t);
        button.Move(195, 1800, 2490, 390);
        button.SetFontSize(8);
        c->pnlPeekN(t).ZOrder(0);
    }
    c->pnlPeekN(4).ZOrder(0);
    for (int t = 0; t < 5; ++t) c->pnlPeekN(t).Move(out.panels[t].left(), out.panels[t].top());
    for (int t = 0; t < 8; ++t) {
        c->opts(t).SetValue(game.CurrentPlayer.ShuffleTrackOptions[t] != 0);
        c->opts(t).SetBackColor(SchemeControlColor());
    }
    c->SSPanel1(1).SetBackColor(SchemeControlColor());
    c->SSPanel1(1).SetFontSize(8);
    c->SPKeys(1).SetValue(game.CurrentPlayer.Block6794);
    c->pnlPeekN(4).SetBackColor(SchemeBackColor());
}

}  // namespace

QRectF DesignPopupPanel(int t) {
    // Panels 0 to 3 hold a grid above a button; panel 4 the eight shuffle-tracking check boxes and a spinner.
    return t == 4 ? QRectF(0, 0, 186, 172) : QRectF(0, 0, 200, 146);
}

PopupPanelPlaces LayOutPopupPanels(const PopupPanelInputs& in) {
    PopupPanelPlaces out;
    out.panels = in.panels;
    auto& p = out.panels;
    const double u = in.u;
    const double ww = in.outerWidth;
    const auto w = [&](int t) { return p[t].width(); };
    const auto h = [&](int t) { return p[t].height(); };
    const auto move = [&](int t, double x, double y) {
        p[t].moveTo(Inside({x, y}, p[t].size(), in.clientWidth, in.clientHeight));
    };
    const double errRight = in.errorBox.left() + in.errorBox.width();
    const double errBottom = in.errorBox.top() + in.errorBox.height();
    const auto rackX = [&] { return in.rackX - w(0) + 1.8 * in.chipWidth; };
    const auto rackY = [&] { return in.rackY - h(0) + 15 * u; };
    const bool small = in.tableSize == 0;

    // Shoe, bankroll and errors panels by format; a format without a case keeps them where they are.
    const int f = in.format;
    if (DealerTopFormat(f)) {
        if (in.lifelike) move(0, ww - 0.9 * u * w(0), 12 * u);
        else if (small) move(0, ww - w(0) - 4, 0);
        else move(0, ww - 0.7 * u * w(0), 0);
        move(1, rackX(), rackY());
        move(2, errRight - w(2), errBottom - h(2));
    } else if (DealerLeftFormat(f)) {
        move(0, 0, 0);
        if (small) move(1, ww - w(0) - 4, in.rackY - h(0) + 17);
        else move(1, rackX(), rackY());
        move(2, errRight - w(2), errBottom - h(2));
    } else if (DealerRightFormat(f)) {
        if (small) move(0, ww - w(0) - 4, 0);
        else move(0, ww - 0.7 * u * w(0), 0);
        move(1, 0, rackY());
        if (small) move(2, 0, errBottom - h(2));
        else move(2, errRight - w(2), errBottom - h(2));
    } else if (f == 99) {
        if (small) move(0, 0, 0);
        else move(0, 0.2 * w(0), 0);
        move(1, rackX(), rackY());
        move(2, errRight - w(2), errBottom - h(2));
    }
    // The shuffle-tracking options in the bottom-right corner.
    move(4, in.clientWidth - w(4), in.clientHeight - h(4));

    for (int t = 0; t < 5; ++t) out.hover[t] = AreaOf(p[t]);
    // The bankroll area starts at the rack.
    out.hover[1][0] = Round(in.rackX - 0.2 * in.chipWidth);
    out.hover[1][2] = in.rackY;

    // The tray area, and the tray panel at its corner.
    auto& a3 = out.hover[3];
    const auto sized = [&](int x1, int y1, int width, int height) { a3 = {x1, x1 + width, y1, y1 + height}; };
    if (in.lifelike) {
        if (in.tableSize == 1) sized(Round(84.0 * 800 / 1024), Round(0.6 * in.chipHeight), 109, 151);
        else sized(84, Round(0.6 * in.chipHeight), 140, 193);
    } else if (DealerRightFormat(f)) {
        sized(Round(ww - w(0) - 4), out.hover[2][2], 109, 151);
    } else if (DealerTopFormat(f) || DealerLeftFormat(f)) {
        sized(0, out.hover[2][2], 109, 151);
        if (in.headsUp) {
            a3 = {Away, Away, Away, Away};
            p[3].moveTo(Away, Away);
            return out;
        }
    }
    // Panel and area move together, so that the panel opens where its area is.
    const QPointF at = Inside(QPointF(a3[0], a3[2]), p[3].size(), in.clientWidth, in.clientHeight);
    const int dx = Round(at.x()) - a3[0], dy = Round(at.y()) - a3[2];
    a3 = {a3[0] + dx, a3[1] + dx, a3[2] + dy, a3[3] + dy};
    move(3, a3[0], a3[2]);
    return out;
}

PopupPanelInputs CurrentPopupPanelInputs() {
    PopupPanelInputs in;
    in.format = game.TableFormat;
    in.tableSize = game.TableSize;
    in.u = geo::U(1);
    const double tpp = game.TwipsPerPixel > 0 ? game.TwipsPerPixel : 15;
    in.outerWidth = game.TableWindowWidth / tpp;
    in.clientWidth = game.TableClientWidth;
    in.clientHeight = game.TableClientHeight;
    in.rackX = game.RackX;
    in.rackY = game.RackY;
    in.chipWidth = game.ChipWidth;
    in.chipHeight = game.ChipHeight;
    in.lifelike = GetOption(OptLifelike);
    in.headsUp = GetOption(OptHeadsUp);
    // Without a window: the error box where the layout puts it on a table of this dealer side.
    double errLeft = geo::U(200);
    if (in.lifelike) errLeft = 0;
    else if (game.CurrentDealerSide == DealerSide::Left) errLeft = game.TableWidth - geo::U(170);
    else if (game.CurrentDealerSide == DealerSide::Right) errLeft = geo::U(110);
    in.errorBox = QRectF(errLeft, game.TableHeight - geo::U(24), geo::U(70), geo::U(24));
    for (int t = 0; t < 5; ++t) in.panels[t] = DesignPopupPanel(t);
    ReadPopupPanelsFromWindow(in);
    return in;
}

void PlacePopupPanels() {
    const PopupPanelInputs in = CurrentPopupPanelInputs();
    const PopupPanelPlaces out = LayOutPopupPanels(in);
    for (int t = 0; t < 5; ++t) game.HoverRect[t] = out.hover[t];
    if (game.CurrentPlayer.Block6794 == 0) game.CurrentPlayer.Block6794 = 3;
    ApplyPopupPanelsToWindow(out);
}

}  // namespace dmbj
