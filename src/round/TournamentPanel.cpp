#include "round/TournamentPanel.h"

#include <QFontMetrics>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/TablePictures.h"
#include "geometry/TableWindow.h"
#include "input/WindowCommands.h"
#include "platform/PictureSurface.h"
#include "presentation/BackBuffer.h"
#include "presentation/Chips.h"
#include "presentation/PlayTools.h"
#include "presentation/StatusLine.h"
#include "round/RoundCommon.h"
#include "geometry/TableControls.h"
#include "round/Tournament.h"

namespace dmbj {

namespace {

int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }

// The pause overlay of the window: made with the panel's wiring, gone with the window.
struct PauseOverlay {
    QPointer<Panel3D> pnlPause;
    QPointer<Command3D> cmdRestart;
    QPointer<Command3D> cmdLeave;  // ends the program: the menus that hold Exit are hidden in a tournament
};
PauseOverlay& Overlay() {
    static PauseOverlay overlay;
    return overlay;
}

// The stretch of the table each seat's label last covered, cleared again by the next label.
std::array<std::pair<int, int>, 8>& LabelExtents() {
    static std::array<std::pair<int, int>, 8> extents{};
    return extents;
}

void SetCaptionIfChanged(Panel3D& p, const QString& text) {
    if (p.Caption() != text) p.SetCaption(text);
}

// Every click of the panel shows what it changed.
template <class Handler>
std::function<void()> Shown(Handler handler) {
    return [handler] {
        handler();
        ShowTournamentPanel();
    };
}

// The Go button hands the keyboard back to the table: a key meant for the table (Enter deals) must not click the
// button that kept the focus.
void FocusTable() {
    if (TableForm* w = TableWindow().Peek()) w->frmtableX->setFocus();
}

void PlacePauseOverlay(TableForm& w) {
    Panel3D* pause = Overlay().pnlPause;
    Command3D* restart = Overlay().cmdRestart;
    Command3D* leave = Overlay().cmdLeave;
    if (!pause || !restart || !leave) return;
    const int twips = std::max(1, game.TwipsPerPixel);
    pause->Move(0, 0, std::max(1, game.TableWidth), std::max(1, game.TableHeight));
    pause->SetFontSize(12);
    restart->SetFontSize(8);
    const double innerWidth = w.ScaleWidth() * twips, innerHeight = w.ScaleHeight() * twips;
    restart->Move((innerWidth - restart->Width()) / 2, (innerHeight - restart->Height()) / 2 + 400);
    leave->SetFontSize(8);
    leave->Move(restart->Left(), restart->Top() + restart->Height() + 150, restart->Width(), restart->Height());
}

}  // namespace

void WireTournamentPanel(TableForm& w) {
    w.cmdGo->OnClick = Shown([] {
        FocusTable();
        TournamentGoClick();
    });
    w.cmdStop->OnClick = Shown([] { TournamentStopClick(); });
    w.cmdSBet->OnClick = Shown([] { SitOutButtonClick(); });
    for (int k = 0; k < 6; ++k) {
        w.cmdChips2(k).OnMouseDown = [k](int, int, double, double) { ChipPanelPress(k); };
        w.cmdChips2(k).OnMouseUp = [k](int, int, double, double) { ChipPanelRelease(k); };
    }

    // "Tournament Paused" over the whole table, with the button that goes on with the round.
    auto* pause = new Panel3D(&w, QStringLiteral("pnlPause"));
    pause->SetBackColor(RGB(0, 0, 128));
    pause->SetForeColor(RGB(255, 255, 255));
    pause->SetCaption(QStringLiteral("Tournament Paused"));
    pause->SetVisible(false);
    auto* restart = new Command3D(pause, QStringLiteral("cmdRestart"));
    restart->Move(0, 0, 1200, 375);
    restart->SetCaption(QStringLiteral("Restart"));
    restart->OnClick = Shown([] {
        FocusTable();
        TournamentRestartClick();
    });
    auto* leave = new Command3D(pause, QStringLiteral("cmdLeave"));
    leave->Move(0, 0, 1200, 375);
    leave->SetCaption(QStringLiteral("E&xit"));
    leave->OnClick = [] { ExitTableWindow(); };
    Overlay() = {pause, restart, leave};
    LabelExtents().fill({0, 0});
}

void ShowTournamentPanel() {
    TableForm* w = TableWindow().Peek();
    if (!w) return;
    const bool tournament = game.TournamentMode;
    if (!tournament) {
        if (Overlay().pnlPause && Overlay().pnlPause->Visible()) Overlay().pnlPause->SetVisible(false);
        return;
    }
    if (w->cmdGo->Caption() != game.GoButtonCaption) {
        w->cmdGo->SetCaption(game.GoButtonCaption);
        // The strip offers its deal and plays only while the round runs: its tools follow the button at once.
        ShowPlayToolsNow();
    }
    w->cmdGo->SetEnabled(ToolEnabled(QStringLiteral("Tournament"), QStringLiteral("cmdGo")));
    w->cmdStop->SetEnabled(ToolEnabled(QStringLiteral("Tournament"), QStringLiteral("cmdStop")));
    SetCaptionIfChanged(w->pnltour(6), game.RoundCounterText);
    SetCaptionIfChanged(w->pnltour(7), game.TournamentProgressText);
    if (!game.ProgressLabel.isEmpty()) SetCaptionIfChanged(w->Panel3D1(7), game.ProgressLabel);
    // The seats' chips, in the counters' font: the rows are as high as the counters, too low for the table's.
    for (int seat = 1; seat <= 6; ++seat) {
        Panel3D& chips = w->pnltour(seat - 1);
        if (chips.FontSize() != w->pnltour(6).FontSize()) chips.SetFontSize(w->pnltour(6).FontSize());
        SetCaptionIfChanged(chips, QString::number(RoundHalfEven(SeatChipsOnThePanel(seat).ToDouble())));
    }
    w->cmdSBet->SetVisible(game.SitOutButtonVisible);
    const bool chipCounts = game.TournamentPanelVisible && GetOption(OptHideOtherBankrolls);
    if (w->pnlt1(2).Visible() != chipCounts) {
        w->pnlt1(2).SetVisible(chipCounts);
        // The chip counts stay for a wait that runs no event: they are painted now.
        if (chipCounts) w->pnlt1(2).Refresh();
    }

    Panel3D* pause = Overlay().pnlPause;
    if (pause && pause->Visible() != game.PausePanelVisible) {
        if (game.PausePanelVisible) {
            PlacePauseOverlay(*w);
            pause->SetVisible(true);
            pause->ZOrder(0);
            pause->SetFocus();
        } else {
            pause->SetVisible(false);
        }
    }
    w->pnlTourn->SetVisible(game.TournamentPanelShown);
}

QSize LayOutTournamentPanel(TableForm& w) {
    // Measures in pixels; the panel's controls take twips.
    constexpr double tw = TwipsPerPixelUnit;
    const auto move = [](Control& c, int left, int top, int width, int height) {
        c.Move(left * tw, top * tw, width * tw, height * tw);
    };
    // The counters' and the seats' chips rows, the seats' chips in the counters' font (the table's would need rows
    // twice as high): the text straight inside the bevel, so that a row low enough for the panel's place on the
    // felt holds its text whole.
    std::vector<Panel3D*> rows = {&w.pnltour(6), &w.pnltour(7), &w.Panel3D1(6), &w.Panel3D1(7)};
    for (int seat = 0; seat < 6; ++seat) {
        Panel3D& chips = w.pnltour(seat);
        if (chips.FontSize() != w.pnltour(6).FontSize()) chips.SetFontSize(w.pnltour(6).FontSize());
        rows.push_back(&chips);
    }
    for (Panel3D* p : rows) p->SetBorderWidth(0);
    const QFontMetrics counter(w.pnltour(6).font()), label(w.Panel3D1(6).font()), seatButton(w.cmdChips2(0).font()),
        clear(w.cmdChipsx->font()), sitOut(w.cmdSBet->font()), go(w.cmdGo->font());
    const int inset = w.pnltour(6).Inset();
    const int rowHeight = std::max({16, counter.height() + 2 * inset, label.height() + 2 * inset,
                                    seatButton.height() + 2, clear.height() + 2, sitOut.height() + 2});
    const auto textWidth = [](const QFontMetrics& m, std::initializer_list<const char*> samples) {
        int most = 0;
        for (const char* s : samples) most = std::max(most, m.horizontalAdvance(QString::fromLatin1(s)));
        return most;
    };
    // Room for the longest texts the counters, the seats' chips and the buttons show.
    const int left = std::max({70, textWidth(counter, {"999 of 999"}) + 2 * inset + 4,
                               textWidth(label, {"Round", "Minutes", "Hand"}) + 2 * inset + 4,
                               textWidth(clear, {"Clear"}) + 12, textWidth(sitOut, {"Bet"}) + 12,
                               textWidth(go, {"Continue", "Start", "Pause", "Next"}) + 18});
    const int button = std::max(20, textWidth(seatButton, {"6"}) + 12);
    const int count = std::max(49, textWidth(counter, {"999999"}) + 2 * inset + 4);
    const int goHeight = std::max(19, go.height() + 6);

    const int margin = 4, gap = 2, rowsTop = 3 + goHeight + 2, pitch = rowHeight + 1;
    const int right = margin + left + gap, width = right + button + 1 + count + margin;
    const int height = rowsTop + 6 * pitch - 1 + 2;
    w.pnlTourn->SetWidth(width);
    w.pnlTourn->SetHeight(height);
    move(*w.cmdGoP, margin, 3, left, goHeight);
    move(*w.cmdGo, 3, 3, left - 6, goHeight - 6);
    move(*w.cmdStopP, right, 3, button + 1 + count, goHeight);
    move(*w.cmdStop, 3, 3, button + 1 + count - 6, goHeight - 6);
    for (int i = 0; i < 6; ++i) {
        move(w.pnltour(i), right + button + 1, rowsTop + pitch * i, count, rowHeight);
        move(w.cmdChips2(i), right, rowsTop + pitch * i, button, rowHeight);
    }
    move(w.Panel3D1(6), margin, rowsTop, left, rowHeight);
    move(w.pnltour(6), margin, rowsTop + pitch, left, rowHeight);
    move(w.Panel3D1(7), margin, rowsTop + 2 * pitch, left, rowHeight);
    move(w.pnltour(7), margin, rowsTop + 3 * pitch, left, rowHeight);
    move(*w.cmdSBet, margin, rowsTop + 4 * pitch, left, rowHeight);
    move(*w.cmdChipsx, margin, rowsTop + 5 * pitch, left, rowHeight);
    move(w.pnlt1(2), right + button + 1, rowsTop, count, 6 * pitch - 1);
    return QSize(width, height);
}

QRect SeatChipLabelBox(int seat) {
    const auto s = static_cast<std::size_t>(seat);
    const QPoint place = game.BetPlace[s * 6];
    const int cw = game.ChipWidth, ch = game.ChipHeight;
    int x = Round(place.x() - cw / 4.0);
    if (game.LifelikeActive || game.RealisticTable) x = game.SeatLabelX[s];
    const int y = Round(place.y() + ch + 20.0 * game.TableScaleNum / std::max(1, game.TableScaleDen));
    return QRect(x, y, Round(2.2 * cw), Round(0.68 * ch));
}

void DrawSeatChipLabel(int seat) {
    if (seat < 1 || seat > 6) return;
    PictureSurface* back = TableTargets().BackSurface;
    if (back == nullptr) return;
    const auto s = static_cast<std::size_t>(seat);
    const QRect box = SeatChipLabelBox(seat);
    const QString field = game.SeatChipLabel[s];
    const double textWidth = back->TextWidth(field.trimmed());
    PaintSeatLabelText(box.left(), Round(box.left() - textWidth / 2 + game.ChipWidth * 1.1), box.top(), field,
                       textWidth, LabelExtents()[s]);
}

}  // namespace dmbj
