#include "windows/PauseBanner.h"

#include <algorithm>

#include "geometry/TableWindow.h"
#include "platform/Desktop.h"
#include "platform/Units.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

constexpr double Tpp = TwipsPerPixelUnit;
// The banner is never thinner than this (pixels), whatever frame the desktop gives the table window.
constexpr double LeastBannerHeight = 32;

// Where the last-hand pause lays a banner `height` twips high, hiding none of the table picture, where the round's
// cards lie: over the window's top edge while the title area the desktop draws there holds it, else over the tool
// strip along the window's bottom edge, under the table (a desktop without a window manager draws no title area), and
// on the screen.
QRect ClearOfTheTable(const TableForm& table, double height) {
    const int heightPx = TwipsToPixels(height);
    const QRect frame = table.frameGeometry();
    if (table.geometry().top() - frame.top() >= heightPx) return QRect(frame.topLeft(), QSize(frame.width(), heightPx));
    // The strip begins where the window's inner area, the table's, ends.
    const int strip = table.geometry().top() + static_cast<int>(table.ScaleHeight());
    const QRect below(QPoint(frame.left(), strip), QSize(frame.width(), heightPx));
    return QRect(KeepOnScreen(below, ScreenAvailableArea()), below.size());
}

// Where a turn sign `height` twips high lies: over the window's top edge, as wide as the window but for the limit
// sign in the table's top corner, which it leaves in sight with the round's limits where no title area lies between
// them. The sign stays up while the players bet and play: no card of the round comes up there (the dealer's lie well
// below), and the tool strip they play with stays clear, unlike under the last-hand pause.
QRect TurnSignPlace(const TableForm& table, double height) {
    const QRect frame = table.frameGeometry();
    QRect place(frame.topLeft(), QSize(frame.width(), TwipsToPixels(height)));
    for (const Panel3D* sign : {table.cmdlimitback, table.cmdlimit}) {
        const QWidget* w = sign ? sign->Widget() : nullptr;
        if (!w || !w->isVisible()) continue;
        const QRect at(w->mapToGlobal(QPoint(0, 0)), w->size());
        if (!at.intersects(place)) continue;
        if (at.center().x() < place.center().x()) place.setLeft(at.right() + 1);
        else place.setRight(at.left() - 1);
    }
    return place;
}

}  // namespace

PauseForm::PauseForm() : Form(QStringLiteral("frmpause")) {
    SetCaption(QStringLiteral("Pause"));
    SetBorderStyle(0);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetBackColor(RGB(0, 0, 0));
    SetControlsFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    Move(4110, 1560, 6360, 510);
    Panel3D1 = new Panel3D(this, QStringLiteral("Panel3D1"));
    Panel3D1->Move(1680, 24, 3372, 468);
    Panel3D1->SetBackColor(RGB(0, 0, 0));
    Panel3D1->SetForeColor(RGB(255, 255, 0));
    Panel3D1->SetBevelOuter(0);
    Panel3D1->SetBevelInner(0);
    Panel3D1->SetAlignment(AlignLeftMiddle);
    Panel3D1->SetFontSize(12);
    Command3D1 = new Command3D(this, QStringLiteral("Command3D1"));
    Command3D1->Move(2220, 36, 2196, 456);
    Command3D1->SetCaption(QStringLiteral("Click to Continue"));
    Command3D1->ZOrder(0);
    Command3D1->OnClick = [this] { Hide(); };
    Timer1.SetInterval(1000);
    Timer1.OnTimer = [this] { Timer1_Timer(); };
    Timer1.SetEnabled(true);
}

void PauseForm::Form_Activate() {
    PauseBlinkPhase = true;
    TableForm* table = TableWindow().Peek();
    if (!table) return;
    const double height = std::max(table->Height() - table->ScaleHeight() * Tpp - 24 * Tpp, LeastBannerHeight * Tpp);
    const QRect place = LastHandPause ? ClearOfTheTable(*table, height) : TurnSignPlace(*table, height);
    const double width = place.width() * Tpp;
    Move(place.left() * Tpp, place.top() * Tpp, width, height);
    Command3D1->SetTop((height - Command3D1->Height()) / 2);
    Command3D1->SetLeft((width - Command3D1->Width()) / 2);
    Panel3D1->Move(0, 0, width, height);
    Command3D1->ZOrder(0);
}

void PauseForm::Timer1_Timer() {
    if (PauseBlinkPhase) {
        Command3D1->SetForeColor(RGB(128, 128, 128));
        PauseBlinkPhase = false;
    } else {
        Command3D1->SetForeColor(RGB(0, 0, 255));
        PauseBlinkPhase = true;
    }
}

FormRef<PauseForm>& PauseBanner() {
    static FormRef<PauseForm> ref;
    return ref;
}

void UpdateTurnBanner() {
    if (!TableWindow().IsLoaded()) return;
    PauseForm& banner = *PauseBanner();
    banner.Panel3D1->SetCaption(QStringLiteral(" ") + game.TurnBannerText);
    banner.Panel3D1->SetForeColor(game.TurnBannerColor);
    if (game.TurnBannerVisible) {
        banner.Panel3D1->SetVisible(true);
        if (!banner.isVisible()) {
            banner.SetTopMost(true);
            banner.Show();
        }
    } else if (banner.isVisible() && !banner.IsModal()) {
        banner.Hide();
    }
}

void RecolorTurnBanner() {
    if (PauseForm* banner = PauseBanner().Peek()) banner->Panel3D1->SetForeColor(game.TurnBannerColor);
}

void ShowLastHandPause() {
    PauseForm& banner = *PauseBanner();
    // A turn sign on screen gives way: the pause shows only the button over the black strip.
    if (banner.isVisible()) banner.Hide();
    banner.Panel3D1->SetVisible(false);
    banner.SetTopMost(true);
    banner.LastHandPause = true;
    banner.Show(vbModal);
    if (PauseForm* shown = PauseBanner().Peek()) shown->LastHandPause = false;
}

}  // namespace dmbj
