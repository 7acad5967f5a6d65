#include "windows/PauseBanner.h"

#include <QFontMetrics>
#include <algorithm>
#include <optional>
#include <vector>

#include "geometry/TableWindow.h"
#include "platform/Desktop.h"
#include "platform/Units.h"
#include "presentation/Chips.h"
#include "round/TournamentPanel.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

constexpr double Tpp = TwipsPerPixelUnit;
// The banner is never thinner than this (pixels), whatever frame the desktop gives the table window.
constexpr double LeastBannerHeight = 32;
// The room (pixels) the turn sign leaves between its text and its button.
constexpr int TextMargin = 8;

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

// What the players look at and click while they bet and play, in screen coordinates: the signs, panels and
// buttons on the table, the cards lying there, the places the next cards of the hand whose turn it is take, the
// seats' spots with the chips on them and the labels under them.
std::vector<QRect> InSightOfThePlayers(const TableForm& table) {
    std::vector<QRect> seen;
    const QWidget* picture = table.frmtableX;
    for (const QWidget* c : picture->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c != picture && c->isVisible()) seen.emplace_back(c->mapToGlobal(QPoint(0, 0)), c->size());
    const QPoint origin = picture->mapToGlobal(QPoint(0, 0));
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    const QSize card(game.CardWidth, game.CardHeight);
    const auto slot = [&](int s) { return QRect(origin + game.CardPlace[at(s)], card); };
    // The burn slots hold a card only for a moment of the deal.
    for (int s = 0; s < static_cast<int>(game.TableCards.size()); ++s)
        if (game.TableCards[at(s)] != 0 && (s < 40 || s > 59)) seen.push_back(slot(s));
    const int spot = game.TurnSeat * 6;
    if (spot >= 6 && spot <= 42)
        for (int n = 0; n < game.HandCardLimit[at(spot)]; ++n) seen.push_back(slot(spot * 10 + n));
    // Every seat's spot, where its bet lies or comes, and the chips of every hand.
    const int cw = game.ChipWidth, ch = game.ChipHeight;
    for (int h = 6; h <= 47; ++h) {
        const auto& drawn = game.DrawnMoney[at(h)];
        const bool seated = h % 6 == 0 && static_cast<int>(game.HandOwner[at(h)]) > 0;
        if (!seated && std::all_of(drawn.begin(), drawn.end(), [](std::int32_t n) { return n == 0; })) continue;
        const QPoint bet = game.BetPlace[at(h)];
        const int top = std::min(game.HandStackTopY[at(h)], bet.y() - ch);
        seen.emplace_back(origin + QPoint(bet.x(), top), QSize(3 * cw, bet.y() + ch - top));
    }
    // The labels under the spots of the seats in play: the bets, and at a tournament the chips each seat holds.
    for (int seat = 1; seat <= 6; ++seat)
        if (static_cast<int>(game.HandOwner[at(seat * 6)]) > 0) {
            seen.push_back(SeatLabelBox(seat).translated(origin));
            seen.push_back(SeatChipLabelBox(seat).translated(origin));
        }
    return seen;
}

// The widest stretch, left and right, of the rows of `band` that no rectangle of `seen` reaches into.
std::pair<int, int> WidestFreeStretch(const QRect& band, const std::vector<QRect>& seen) {
    std::vector<std::pair<int, int>> taken;
    for (const QRect& r : seen)
        if (r.intersects(band)) taken.emplace_back(r.left(), r.right());
    std::sort(taken.begin(), taken.end());
    std::pair<int, int> widest{0, -1};
    const auto offer = [&widest](int left, int right) {
        if (right - left > widest.second - widest.first) widest = {left, right};
    };
    int from = band.left();
    for (const auto& [left, right] : taken) {
        if (left > from) offer(from, std::min(left - 1, band.right()));
        from = std::max(from, right + 1);
    }
    if (from <= band.right()) offer(from, band.right());
    return widest;
}

// Where a turn sign `height` twips high and at least `leastWidth` pixels wide lies. It stays up while the players
// bet and play, so it hides nothing they look at or click then. Its own place is over the window's top edge, over
// the title area the desktop draws there, as wide as the window but for what the table shows along that edge (the
// limit sign in its top corner). Where that would hide some of the table (a desktop that draws no title area, a
// table whose cards or signs lie along its top edge), it lies over the first rows of the table, from the top down,
// that it hides nothing of, as wide as they are free; where there are none, at its own place.
QRect TurnSignPlace(const TableForm& table, double height, int leastWidth) {
    const int heightPx = TwipsToPixels(height);
    const QRect frame = table.frameGeometry();
    const std::vector<QRect> seen = InSightOfThePlayers(table);
    const auto freeAt = [&](int top) -> std::optional<QRect> {
        const auto [left, right] = WidestFreeStretch(QRect(frame.left(), top, frame.width(), heightPx), seen);
        if (right - left + 1 < leastWidth) return std::nullopt;
        return QRect(QPoint(left, top), QPoint(right, top + heightPx - 1));
    };
    if (const auto place = freeAt(frame.top())) return *place;
    const int tableTop = table.frmtableX->mapToGlobal(QPoint(0, 0)).y();
    for (int top = tableTop; top + heightPx <= tableTop + game.TableHeight; ++top)
        if (const auto place = freeAt(top)) return *place;
    return QRect(frame.topLeft(), QSize(frame.width(), heightPx));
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
    // The sign's text on the left; the button in the middle, or just after the text where the middle would cover it.
    const int text = LastHandPause ? 0
                                   : QFontMetrics(Panel3D1->Widget()->font()).horizontalAdvance(Panel3D1->Caption()) +
                                         TextMargin;
    const int button = TwipsToPixels(Command3D1->Width());
    const QRect place =
        LastHandPause ? ClearOfTheTable(*table, height) : TurnSignPlace(*table, height, text + button + TextMargin);
    const double width = place.width() * Tpp;
    Move(place.left() * Tpp, place.top() * Tpp, width, height);
    Command3D1->SetTop((height - Command3D1->Height()) / 2);
    Command3D1->SetLeft(std::max((width - Command3D1->Width()) / 2, text * Tpp));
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
