// The limit sign and the active-spot marker.
#include "presentation/LimitSign.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <algorithm>

#include "geometry/CardImages.h"
#include "geometry/TablePictures.h"
#include "platform/Controls3D.h"
#include "platform/Timer.h"
#include "presentation/BackBuffer.h"
#include "presentation/StatusLine.h"
#include "presentation/TableControls.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }

struct SignColours {
    ColorRef back, text;
};

SignColours ColoursFor(Currency minimum) {
    if (minimum <= Currency(4)) return {16776960, 0};
    if (minimum <= Currency(20)) return {255, 0};
    if (minimum <= Currency(50)) return {65280, 0};
    if (minimum <= Currency(100)) return {0, 16777215};
    if (minimum <= Currency(500)) return {16711935, 0};
    return {65535, 0};
}

// The sign shows the caption's parts on lines of their own (parts that stand apart by a wide blank, as the
// square signs' caption has them; a plain caption is one line), centred, in the layout's font or a smaller one
// that fits every line into the sign: a part is never broken and no line falls below the sign's edge.
void LayOutLimitSign(Panel3D& sign, const QString& caption) {
    QStringList lines;
    for (const QString& part : caption.trimmed().split(QRegularExpression(QStringLiteral(" {4,}")), Qt::SkipEmptyParts))
        lines << part.simplified();
    // A sign much wider than tall has room for one line only.
    if (sign.Width() > 2 * sign.Height() && lines.size() > 1) lines = QStringList{lines.join(QLatin1Char(' '))};
    sign.SetCaption(lines.join(QLatin1Char('\n')));
    sign.SetAlignment(7);
    const int in = sign.Inset();
    const double width = sign.Width() - 2.0 * in - 2, height = sign.Height() - 2.0 * in;
    const auto fits = [&] {
        const QFontMetrics m(sign.font());
        for (const QString& line : lines)
            if (m.horizontalAdvance(line) > width) return false;
        return m.lineSpacing() * lines.size() <= height + m.leading() + 1;
    };
    while (!fits() && sign.FontSize() > 6) sign.SetFontSize(std::max(6.0, sign.FontSize() - 0.5));
}

}  // namespace

void ApplyTableLimits(int entry) {
    const auto& p = game.CurrentPlayer;
    QString caption;
    if (p.PlayMode != static_cast<int>(GameMode::Normal)) {
        game.TableMinBet = Currency(p.RoundMinBet);
        game.TableMaxBet = Currency(p.RoundMaxBet);
        caption = QStringLiteral("Limit $%1-$%2").arg(p.RoundMinBet).arg(p.RoundMaxBet);
    } else {
        // The entry comes from the player record: one outside 0..5 leaves the limits as they are.
        if (entry < 0 || entry > 5) return;
        const int minimum = p.TableLimits[static_cast<std::size_t>(2 * entry)];
        const int maximum = p.TableLimits[static_cast<std::size_t>(2 * entry + 1)];
        game.TableMinBet = Currency(minimum);
        game.TableMaxBet = Currency(maximum);
        if (game.CurrentDealerSide == DealerSide::Top && !GetOption(OptLifelike))
            caption = QStringLiteral("Limit $%1-$%2").arg(minimum).arg(maximum);
        else
            caption = QStringLiteral("   Limit     $%1  -  $%2  ").arg(minimum).arg(maximum);
    }
    const SignColours c = ColoursFor(game.TableMinBet);
    game.LimitCaption = caption;
    game.LimitBackColor = c.back;
    game.LimitTextColor = c.text;
    const TablePresentationControls& controls = TableControls();
    if (controls.cmdlimit) LayOutLimitSign(*controls.cmdlimit, caption);
    if (controls.cmdlimitback) controls.cmdlimitback->SetBackColor(c.back);
    if (controls.cmdlimit) {
        controls.cmdlimit->SetBackColor(c.back);
        controls.cmdlimit->SetForeColor(c.text);
    }
}

namespace {

// Puts the square saved under the marker back into the back buffer and onto the screen.
void RestoreUnderMarker() {
    if (game.MarkerX <= 0) return;
    const int size = game.MarkerSize;
    BitBlt(TableTargets().Back, game.MarkerX, game.MarkerY, size, size, CardArtPictures().savearea2.hDC(), 0, 0,
           SRCCOPY);
    CopyRectToScreen(game.MarkerX, game.MarkerY, size, size);
}

}  // namespace

void MarkActiveSpot(int position) {
    game.MarkerPosition = position;
    game.LastMarkedSlot = position;
    Timer& t = MarkerTimer();
    t.SetEnabled(false);
    game.MarkerTimerArmed = position != 0;
    if (position != 0) {
        t.SetInterval(4000);
        t.SetEnabled(true);
    }
    if (position == 0) {
        RestoreUnderMarker();
        game.MarkerX = 0;
        return;
    }
    const GdiHandle back = TableTargets().Back;
    if (back == 0 || position < 1 || position > 480) return;
    const int seat = position / 60;
    const int kind = game.SeatLayoutKind[static_cast<std::size_t>(seat)];
    const QPoint corner = game.CardPlace[static_cast<std::size_t>(position)];
    const int cx = corner.x(), cy = corner.y();
    const int size = game.MarkerSize, w = game.CardWidth, h = game.CardHeight;
    int x = 0, y = 0;
    switch (kind) {
        case 3:
            x = Round(cx + w / 2.0 - size / 2.0);
            y = cy + h;
            break;
        case 1:
        case 2:
            x = Round(cx + (h + w) / 2.0);
            if (kind == 2) x = x - size - h - 1;
            y = Round(cy + h - w + (w - size) / 2.0);
            break;
        default:
            x = Round(cx + w / 2.0 - size / 2.0);
            y = cy - size;
            break;
    }
    RestoreUnderMarker();
    game.MarkerX = x;
    game.MarkerY = y;
    CardArtHolders& pictures = CardArtPictures();
    if (pictures.savearea2.Width() < size || pictures.savearea2.Height() < size) pictures.savearea2.SetPixelSize(size, size);
    BitBlt(pictures.savearea2.hDC(), 0, 0, size, size, back, x, y, SRCCOPY);
    if (game.MarkerImageDC == 0) {
        CopyRectToScreen(x, y, size, size);
        return;
    }
    const GdiHandle work = pictures.cardarea.hDC();
    const auto spriteY = [&](int row) { return game.MarkerSpriteTop + row * (size + 1); };
    BitBlt(work, 0, 0, size, size, game.MarkerImageDC, 1, spriteY(kind + 4), SRCCOPY);
    BitBlt(back, x, y, size, size, work, 0, 0, SRCAND);
    BitBlt(work, 0, 0, size, size, game.MarkerImageDC, 1, spriteY(kind), SRCCOPY);
    BitBlt(back, x, y, size, size, work, 0, 0, SRCINVERT);
    CopyRectToScreen(x, y, size, size);
}

}  // namespace dmbj
