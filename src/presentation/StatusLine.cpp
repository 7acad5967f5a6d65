#include "presentation/StatusLine.h"

#include <QFontMetrics>
#include <algorithm>

#include "geometry/TableControls.h"
#include "geometry/TablePictures.h"
#include "geometry/TableWindow.h"
#include "platform/Controls3D.h"
#include "platform/PictureSurface.h"
#include "presentation/BackBuffer.h"
#include "presentation/TableControls.h"
#include "round/RoundCommon.h"
#include "round/Timers.h"

namespace dmbj {

namespace {

int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }

// The status box's place and size in window pixels, as the box itself holds them or, without a window, as last
// placed (the box's designed height is 495 twips).
struct BoxPlace {
    int left, top, width, height;
};
BoxPlace StatusBoxPlace() {
    if (Panel3D* box = TableControls().statbox)
        return {Round(box->Left()), Round(box->Top()), Round(box->Width()), Round(box->Height())};
    return {game.StatusLeft, Round(game.StatusTop), game.StatusWidth, 495 / std::max(1, game.TwipsPerPixel)};
}

// The tournament panel stands on the felt beside the middle of the table: a long text centred there would run
// under it, which hides the text's end. The box moves along its line to end in front of the panel, and where the
// line has no room for it there, below the panel.
void KeepClearOfTournamentPanel(int& left, double& top, int width) {
    TableForm* window = TableWindow().Peek();
    if (!game.TournamentMode || !window || !window->pnlTourn || !game.TournamentPanelShown) return;
    const Panel3D& panel = *window->pnlTourn;
    const QRect beside(Round(panel.Left()), Round(panel.Top()), Round(panel.Width()), Round(panel.Height()));
    constexpr int gap = 4;
    if (!QRect(left, Round(top), width + gap, StatusBoxPlace().height).intersects(beside)) return;
    if (beside.left() - gap - width >= 0)
        left = beside.left() - gap - width;
    else
        top = beside.bottom() + 1 + gap;
}

const QString PausedText = QStringLiteral(" Game Paused ");
const QString CallForBetsText = QStringLiteral(" Place your bets ");

void ShowStatusText(const QString& text, float colour) {
    Panel3D* box = TableControls().statbox;
    if (text.isEmpty()) {
        game.StatusText.clear();
        game.StatusVisible = false;
        if (box) {
            box->SetVisible(false);
            box->SetCaption(QStringLiteral(" "));
            box->Refresh();
        }
        // The table under the box shows again at once.
        const BoxPlace p = StatusBoxPlace();
        CopyRectToScreen(p.left - 1, p.top - 1, p.width + 1, p.height + 1);
        return;
    }
    if (game.StatusVisible && game.StatusText == text) return;
    if (text == CallForBetsText &&
        (GetOption(OptLifelike) || (InTournament() && game.GoButtonCaption == QStringLiteral("Start"))))
        return;
    game.StatusText = text;
    game.StatusColor = colour;
    game.StatusVisible = true;

    // The box is as wide as the text in the back buffer's font, centred on the window, and placed by the layout.
    const PictureSurface* back = TableTargets().BackSurface;
    int w = back ? Round(back->TextWidth(text)) : 0;
    // The box writes in its own bold font inside its bevels: never narrower than that text needs, or the text
    // would break onto a second line below the box's edge.
    if (box) w = std::max(w, QFontMetrics(box->font()).horizontalAdvance(text) + 2 * box->Inset() + 2);
    const double s = static_cast<double>(game.TableScaleNum) / std::max(1, game.TableScaleDen);
    const double outer = game.TableWindowWidth / std::max(1, game.TwipsPerPixel);
    int x = Round((outer - w) / 2.0);
    if (game.CurrentDealerSide == DealerSide::Left) x = Round(x - 55 * s);
    else if (game.CurrentDealerSide == DealerSide::Right) x = Round(x + 55 * s);
    if (box) {
        box->SetCaption(QStringLiteral(" "));
        box->SetForeColor(static_cast<ColorRef>(static_cast<std::uint32_t>(colour)));
        box->SetWidth(w);
        box->SetCaption(text);
        box->SetVisible(true);
        box->Refresh();
    }
    int left = x, width = w;
    double top = game.TableHeight / 2.0 - 64 * s;
    Panel3D* sign = TableControls().cmdlimitback;
    const double signLeft = sign ? sign->Left() : 0, signTop = sign ? sign->Top() : 0;
    const double signWidth = sign ? sign->Width() : 0, signHeight = sign ? sign->Height() : 0;
    if (GetOption(OptMultiAction)) {
        top = signHeight;
        left = 0;
        width = Round(signWidth);
    }
    if (GetOption(OptHeadsUp)) {
        top = signTop + signHeight + 6;
        left = Round(signLeft);
        width = Round(signWidth);
        // The narrow table's sign stands in the top left corner, where the box would lie on the insurance line:
        // the box keeps the place the table's layout gives it, low in the middle, and a longer text widens it to
        // the left, away from the seat's money labels.
        if (game.TableWidth < 1024) {
            top = game.TableHeight - HeadsUpNarrowStatusRise * s;
            width = std::max(HeadsUpSignPlace::Width, std::min(w, game.TableWidth));
            left = std::max(0, HeadsUpSignPlace::Left + HeadsUpSignPlace::Width - width);
        }
    }
    if (game.CurrentDealerSide != DealerSide::Top) top = game.TableHeight / 2.0 - 40 * s;
    // A box set under the sign keeps the sign's width unless the text needs more: the box holds one line, and
    // a second one would fall below its edge.
    if (width < w) width = std::max(width, std::min(w, game.TableWidth - left));
    KeepClearOfTournamentPanel(left, top, width);
    game.StatusLeft = left;
    game.StatusTop = top;
    game.StatusWidth = width;
    if (box) {
        box->SetLeft(left);
        box->SetTop(top);
        box->SetWidth(width);
        box->Refresh();
    }
}

}  // namespace

void ShowStatusMessage(const QString& text, float colour, int /*kind*/) {
    // While the pause holds the next deal the box says so, wherever it would otherwise be hidden or call for bets.
    if (AutoDealPaused() && (text.isEmpty() || text == CallForBetsText))
        ShowStatusText(PausedText, state::ColorYellow);
    else
        ShowStatusText(text, colour);
}

void ShowPauseInStatus() {
    if (AutoDealPaused())
        ShowStatusText(PausedText, state::ColorYellow);
    else if (game.StatusVisible && game.StatusText == PausedText)
        ShowStatusText(QString(), state::ColorWhite);
}

void HideStatusBox() { ShowStatusText(QString(), state::ColorWhite); }

namespace {
std::function<void(const QString&)> messageWindow;
}  // namespace

std::function<void(const QString&)> SetMessageWindowHook(std::function<void(const QString&)> show) {
    std::swap(messageWindow, show);
    return show;
}

void ShowMessageWindow(const QString& text) {
    double now = NowSeconds();
    if (text == game.MessageWindowLastText && now - game.MessageWindowLastClose < 0.4) return;
    game.MessageWindowLastText = text;
    game.MessageWindowCount += 1;
    if (messageWindow) messageWindow(text);
    game.MessageWindowLastClose = NowSeconds();
}

namespace {
QString ToolKey(const QString& band, const QString& name) { return band + QLatin1Char('/') + name.toLower(); }
}  // namespace

void SetTool(const QString& band, const QString& name, const QString& caption, bool enabled) {
    auto& t = game.Tools[ToolKey(band, name)];
    t.Caption = caption;
    t.Enabled = enabled;
}

void EnableTool(const QString& band, const QString& name, bool enabled) {
    game.Tools[ToolKey(band, name)].Enabled = enabled;
}

QString ToolCaption(const QString& band, const QString& name) {
    auto it = game.Tools.find(ToolKey(band, name));
    return it == game.Tools.end() ? QString() : it->second.Caption;
}

bool ToolEnabled(const QString& band, const QString& name) {
    auto it = game.Tools.find(ToolKey(band, name));
    return it == game.Tools.end() || it->second.Enabled;
}

}  // namespace dmbj
