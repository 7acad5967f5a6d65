#include "input/RightClickMenus.h"

#include <algorithm>

#include "geometry/TableWindow.h"
#include "platform/Currency.h"
#include "presentation/StatusLine.h"
#include "round/DealPhase.h"
#include "round/Rebet.h"
#include "round/Timers.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

const QString Blank = QStringLiteral(" ");

// Captions of the control strip's tools, as the round keeps them.
QString ControlsCaption(const char* tool) {
    const QString name = QString::fromLatin1(tool);
    static const char* play[] = {"cmdhit", "cmdstand", "cmddouble", "cmdsplit", "cmdsurrender"};
    for (int i = 0; i < PlayButtonCount; ++i)
        if (name == QLatin1String(play[i])) return game.PlayToolCaption[static_cast<std::size_t>(i)];
    if (name == QLatin1String("cmdinsure")) return game.InsuranceOffered != 0 ? QStringLiteral("&Insure") : Blank;
    if (name == QLatin1String("Foul")) return game.FoulToolCaption;
    return Blank;
}

// The card seen face up under the pointer, searched from the last slot down; -1 for none.
int CardUnderPointer(float x, float y) {
    for (int v = static_cast<int>(game.CardPlace.size()) - 1; v >= 0; --v) {
        const QPoint& p = game.CardPlace[static_cast<std::size_t>(v)];
        if (p.x() < x && x < p.x() + game.CardWidth && p.y() < y && y < p.y() + game.CardHeight &&
            game.CardCounted[static_cast<std::size_t>(v)] == 'Y' && game.CardValues[static_cast<std::size_t>(v)] > 0)
            return v;
    }
    return -1;
}

// A bet code as the table takes it, held as the bet advice is (WithinTableLimits), in whole betting units: up to
// the minimum, down to the maximum. 0 when no whole number of units lies between the two.
int CodeWithinTableLimits(int code) {
    if (code <= 0) return code;
    const int hands = code / 1000 + 1;
    const long long unit = std::max<long long>(1, game.CurrentPlayer.BettingUnit);
    const long long wanted = code % 1000 * unit;
    const long long held = WithinTableLimits(wanted, hands);
    const long long units = held > wanted ? (held + unit - 1) / unit : held / unit;
    if (units < 1 || units > 999 || WithinTableLimits(units * unit, hands) != units * unit) return 0;
    return (hands - 1) * 1000 + static_cast<int>(units);
}

// The bet codes of the betting strategy for the bet menu: the first-round bet, then the ramps' cells, each as the
// table takes it, no value twice, at most 15. A ramp's column 0 is no bet of the strategy (bets are looked up by
// the previous bet, one unit and up): the loader only seeds it with one unit for the empty cells to its right.
void FillBetMenuAmounts() {
    auto& list = game.BetMenuAmounts;
    list.fill(0);
    int count = 0;
    const auto take = [&](int code) {
        code = CodeWithinTableLimits(code);
        if (code == 0 || count >= 15) return;
        if (std::find(list.begin(), list.begin() + count, code) != list.begin() + count) return;
        list[static_cast<std::size_t>(count++)] = code;
    };
    take(game.BetStratFirstBet);
    for (const auto* ramp : {&game.BetRamp, &game.BetRamp2})
        for (const auto& row : *ramp)
            for (std::size_t column = 1; column < row.size(); ++column) take(row[column]);
}

}  // namespace

QString RightClickMenu(float x, float y) {
    StopAutoDealTimer();
    TableForm* w = TableWindow().Peek();
    if (!w) return QString();
    Toolbar& bar = *w->BBar;

    game.MarkedCardSlot = -1;
    for (const char* band : {"Pop", "PopI", "PopM"})
        for (const char* tool : {"marked", "keycard"}) bar.Bands(QString::fromLatin1(band)).Tools(QString::fromLatin1(tool)).SetVisible(false);
    if (game.CurrentPlayer.ShuffleTrackingOn != 0) game.MarkedCardSlot = CardUnderPointer(x, y);
    const bool markable = game.MarkedCardSlot != -1;

    QString band;
    if (ControlsCaption("cmdhit") == QStringLiteral("&Hit")) {
        Band& pop = bar.Bands(QStringLiteral("Pop"));
        for (const char* tool : {"cmdstand", "cmddouble", "cmdsplit", "cmdsurrender"})
            pop.Tools(QString::fromLatin1(tool)).SetVisible(ControlsCaption(tool) != Blank);
        pop.Tools(QStringLiteral("mark")).SetVisible(markable);
        band = QStringLiteral("Pop");
    } else if (ControlsCaption("cmdinsure") == QStringLiteral("&Insure")) {
        bar.Bands(QStringLiteral("PopI")).Tools(QStringLiteral("mark")).SetVisible(markable);
        band = QStringLiteral("PopI");
    } else if (ToolEnabled(QStringLiteral("Tournament"), QStringLiteral("cmdGo")) && !game.RoundInProgress) {
        Band& popB = bar.Bands(QStringLiteral("PopB"));
        for (int i = 1; i <= 15; ++i) popB.Tools(QStringLiteral("bet%1").arg(i)).SetVisible(false);
        FillBetMenuAmounts();
        if (!game.TournamentMode)
            for (int i = 0; i < 15; ++i) {
                const int code = game.BetMenuAmounts[static_cast<std::size_t>(i)];
                if (code <= 0) continue;
                Tool& tool = popB.Tools(QStringLiteral("bet%1").arg(i + 1));
                tool.SetVisible(true);
                tool.SetCaption(ConvBet(code));
            }
        popB.Tools(QStringLiteral("Foul")).SetVisible(ControlsCaption("Foul") != Blank);
        band = QStringLiteral("PopB");
    } else {
        bar.Bands(QStringLiteral("PopM")).Tools(QStringLiteral("mark")).SetVisible(markable);
        return QString();
    }
    const QPoint corner = w->frameGeometry().topLeft();
    bar.PopupMenu(band, corner.x() + static_cast<int>(RoundHalfEven(x)) - 45,
                  corner.y() + static_cast<int>(RoundHalfEven(y)) + 24);
    return band;
}

}  // namespace dmbj
