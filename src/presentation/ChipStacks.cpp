// The chip breakdown, one chip of a stack and the user's chip rack with the bankroll beside it.
#include <algorithm>

#include "geometry/TablePictures.h"
#include "platform/PictureSurface.h"
#include "presentation/BackBuffer.h"
#include "presentation/Chips.h"
#include "round/Tournament.h"
#include "session/Options.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

constexpr std::int64_t One = Currency(1).Raw();
const Currency TwoFifty = Currency::FromRaw(25000);

bool IsWhole(Currency a) { return a.Raw() % One == 0; }

int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }

// The rack shows at most about 18,000: a larger amount loses whole thousands until it is no more than that.
Currency RackAmount(Currency a) {
    const Currency cap(18000);
    if (a <= cap) return a;
    const std::int64_t thousands = (a.Raw() - cap.Raw() + 1000 * One - 1) / (1000 * One);
    return Currency::FromRaw(a.Raw() - thousands * 1000 * One);
}

}  // namespace

int NextChipIndex(Currency rest, bool everyChip) {
    if (rest <= Currency{}) return -1;
    const bool twoFifty = GetOption(OptTwoFiftyChips);
    const bool whole = IsWhole(rest);
    for (int i = 0; i < 7; ++i) {
        const Currency v = game.ChipValues[static_cast<std::size_t>(i)];
        // A fractional amount at the $1 step is paid with a $2.50 chip, but never with one worth more than is left.
        if (!everyChip && !whole && i == 5 && twoFifty && game.ChipValues[6] > Currency{} &&
            rest >= game.ChipValues[6])
            return 6;
        if (v <= Currency{} || rest < v) continue;
        if (everyChip || rest - v >= TwoFifty || whole || rest < Currency(5) || !twoFifty) return i;
    }
    return -1;
}

int CountChipsForAmount(Currency amount) {
    if (amount <= Currency{}) return 0;
    const std::int64_t nearest = RoundHalfEven(amount.ToDouble()) * One;
    if (amount.Raw() - nearest == One / 4 || nearest - amount.Raw() == One / 4) amount -= Currency::FromRaw(One / 4);
    std::int64_t count = 0;
    // Whole thousands first: only the last few chips of a large amount depend on the rules for the rest.
    if (amount > Currency(1003)) {
        const std::int64_t n = (amount.Raw() - 1003 * One) / (1000 * One);
        count = n;
        amount -= Currency::FromRaw(n * 1000 * One);
    }
    for (int i = NextChipIndex(amount); i >= 0; i = NextChipIndex(amount)) {
        amount -= game.ChipValues[static_cast<std::size_t>(i)];
        ++count;
    }
    return static_cast<int>(std::min<std::int64_t>(count, 32767));
}

std::int16_t RoundBetAmount(std::int32_t& amount, int /*mode*/) {
    if (amount > 10) amount -= amount % 5;
    if (amount > 75) amount -= amount % 25;
    if (amount > 300) amount -= amount % 100;
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(amount, -32768, 32767));
}

QString ChipMoneyText(Currency amount) {
    const bool negative = amount < Currency{};
    const std::int64_t raw = negative ? -amount.Raw() : amount.Raw();
    // Two decimals, the last halves going to the even cent.
    const std::int64_t cents = RoundHalfEven(static_cast<double>(raw) / 100.0);
    QString digits = QString::number(cents / 100);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
    QString text = (negative ? QStringLiteral("-$") : QStringLiteral("$")) + digits;
    if (raw % One != 0) text += QStringLiteral(".%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
    return text;
}

int UpperRackStackInColumn(int column) {
    const auto& pos = game.RackStackPos;
    const int pitch = pos[1].x() - pos[0].x();
    if (pitch <= 0) return -1;
    const int first = (pos[0].x() - pos[2].x()) / pitch;
    if (column == first) return 0;
    if (column == first + 1) return 1;
    return column == 4 ? 6 : -1;
}

bool InUpperRackGapRight(float x) {
    const auto& pos = game.RackStackPos;
    const int pitch = pos[1].x() - pos[0].x();
    return x >= static_cast<float>(pos[1].x() + pitch) && x < static_cast<float>(pos[6].x());
}

void DrawChipInStack(int x, int y, int chip, int position) {
    const GdiHandle dc = TableTargets().Back, art = game.ChipImageDC;
    if (dc == 0 || art == 0) return;
    const int cw = game.ChipWidth, ch = game.ChipHeight;
    const bool aligned = GetOption(OptAlignChipMarks);
    int row = 0;
    if (game.TableSize != 0 && !aligned)
        row = position % 3 == 0 ? game.ChipFaceTop : game.ChipFaceTop + ch + 3 + (game.TableSize == 3 ? 1 : 0);
    int face = chip;
    if (chip == 0 && GetOption(OptTwoFiftyChips)) face = 10;
    else if (chip == 1 && GetOption(OptSilverDollars)) face = 11;
    else if (chip == 4 && GetOption(OptWhiteHundreds)) face = 12;
    else if (chip == 7) face = 0;
    const auto column = [&](int n) { return game.ChipArtLeft + n * (cw + 1); };
    if (face == 0 || position == 0) {
        BitBlt(dc, x, y, cw, ch, art, column(face == 0 ? 8 : 7), row, SRCAND);
        BitBlt(dc, x, y, cw, ch, art, column(face), row, SRCINVERT);
        return;
    }
    // Below the top only the chip's edge shows; every other chip is mirrored so that the edge marks vary.
    const int eh = game.ChipEdgeHeight, sy = row + ch - eh, dy = y + ch - eh;
    if (position % 3 == 1 || aligned) {
        BitBlt(dc, x, dy, cw, eh, art, column(7), sy, SRCAND);
        BitBlt(dc, x, dy, cw, eh, art, column(face), sy, SRCINVERT);
    } else {
        StretchBlt(dc, x + cw - 1, dy, -cw, eh, art, column(7), sy, cw, eh, SRCAND);
        StretchBlt(dc, x + cw - 1, dy, -cw, eh, art, column(face), sy, cw, eh, SRCINVERT);
    }
}

namespace {

void RecomputeRack() {
    Currency a = RackAmount(game.ShowChipPanelAmount ? Currency(game.ChipPanelAmount) : game.Bankroll);
    game.RackChips.fill(0);
    for (int i = NextChipIndex(a); i >= 0; i = NextChipIndex(a)) {
        a -= game.ChipValues[static_cast<std::size_t>(i)];
        game.RackChips[static_cast<std::size_t>(6 - i)] += 1;
    }
    // The change denomination: the largest chip below the table minimum.
    int change = 6;
    for (int i = 0; i <= 5; ++i)
        if (game.ChipValues[static_cast<std::size_t>(i)] < game.TableMinBet) {
            change = i;
            break;
        }
    if (GetOption(OptKeepTipChange) && change != 5) change += 1;
    change = std::min(change, 5);
    if (GetOption(OptSevensSideBet)) change = 5;
    // Colour down: every stack from the $500 down to the change denomination keeps chips while a larger chip can
    // be broken.
    auto& rack = game.RackChips;
    for (int j = 5; j >= 6 - change;) {
        const auto s = static_cast<std::size_t>(j);
        if (rack[s] == 0 && rack[s + 1] > 0) {
            rack[s + 1] -= 1;
            const double ratio = game.ChipValues[static_cast<std::size_t>(5 - j)].ToDouble() /
                                 game.ChipValues[static_cast<std::size_t>(6 - j)].ToDouble();
            rack[s] += Round(ratio);
            j += 1;
        } else {
            j -= 1;
        }
    }
}

// Draws the n chips of rack stack k over what lies there.
void DrawRackChips(int k, int n) {
    const QPoint at = game.RackStackPos[static_cast<std::size_t>(k)];
    for (int c = 0; c < n; ++c) DrawChipInStack(at.x(), at.y() - c * game.ChipStep, k, n - 1 - c);
}

// Erases and draws rack stack k; `before` is the count it showed (-1: unknown).
void DrawRackStack(int k, int before) {
    if (TableTargets().Back == 0) return;
    const auto& pos = game.RackStackPos;
    const bool top = game.CurrentDealerSide == DealerSide::Top;
    int h = pos[3].y() - (top ? pos[0].y() : pos[4].y());
    if (k == 6) h *= 2;
    if (k == 0 && !top) h -= Round(5.0 * game.TableScaleNum / game.TableScaleDen);
    const int x = pos[static_cast<std::size_t>(k)].x(), y = pos[static_cast<std::size_t>(k)].y();
    const int n = game.RackChips[static_cast<std::size_t>(k)];
    // A stack taller than its band is erased to its full height, so that no chip it no longer holds stays shown.
    const int tallest = std::max(n, before);
    if (tallest > 0) h = std::max(h, (tallest - 1) * game.ChipStep + game.ChipHeight);
    EraseRect(x, y + game.ChipHeight - h, game.ChipWidth, h);
    DrawRackChips(k, n);
    FlushErasedRect();
}

// The area stack k's chips cover as last drawn; empty while it shows none.
QRect RackStackArea(int k) {
    const int n = game.RackChipsShown[static_cast<std::size_t>(k)];
    if (n <= 0) return {};
    const QPoint at = game.RackStackPos[static_cast<std::size_t>(k)];
    const int top = at.y() - (n - 1) * game.ChipStep;
    return {at.x(), top, game.ChipWidth, at.y() + game.ChipHeight - top};
}

void PrintBankroll(Currency amount) {
    PictureSurface* back = TableTargets().BackSurface;
    const GdiHandle dc = TableTargets().Back;
    if (dc == 0 || back == nullptr) return;
    const int cw = game.ChipWidth, ch = game.ChipHeight;
    const int height = Round(0.75 * ch);
    const bool realistic = game.RealisticTable;
    if (realistic) back->SetFontBold(false);
    QString text = ChipMoneyText(amount);
    const bool hidden = GetOption(OptHideOtherBankrolls);
    const auto textColour = static_cast<ColorRef>(game.CurrentPlayer.ChipTextColor);
    if (game.HumanCount > 1 && game.TurnPlayer > 0) {
        const int left = game.RackX - 3 * cw;
        RestoreBackgroundClipped(dc, left, game.RackY, Round(5.33 * cw), height);
        if (!hidden) {
            if (back->ForeColor() != textColour) back->SetForeColor(textColour);
            const int seat = game.TurnPlayer;
            const QString name =
                (seat >= 1 && seat <= 6 ? RecordText(game.CurrentPlayer.SeatNames[static_cast<std::size_t>(seat)])
                                        : QString()) +
                QStringLiteral(":  ");
            if (!game.TurnsEnded) {
                const QString line = name + text;
                TextOutA(dc, game.RackX - Round(back->TextWidth(name)), game.RackY, line, static_cast<int>(line.size()));
            }
        }
        CopyRectToScreen(left, game.RackY, Round(5.3 * cw), height);
    } else {
        const int width = Round(2.33 * cw);
        RestoreBackgroundClipped(dc, game.RackX, game.RackY, width, height);
        if (!hidden) {
            if (back->ForeColor() != textColour) back->SetForeColor(textColour);
            const int x = Round((2.33 * cw - back->TextWidth(text)) / 2 + game.RackX);
            TextOutA(dc, x, game.RackY, text, static_cast<int>(text.size()));
            CopyRectToScreen(game.RackX, game.RackY, width, height);
        }
    }
    if (realistic) back->SetFontBold(true);
}

}  // namespace

void RedrawRackStacksIn(const QRect& area) {
    if (TableTargets().Back == 0) return;
    for (int k = 0; k <= 6; ++k)
        if (RackStackArea(k).intersects(area)) DrawRackChips(k, game.RackChipsShown[static_cast<std::size_t>(k)]);
}

void UpdateChipRack(int stack, int /*mode*/) {
    const bool marble = GetOption(OptMarbleBackground) && game.TableWidth == 1024;
    game.CurrentPlayer.ChipTextColor = marble ? 0 : 0xFFFFFF;
    if (stack == -1) RecomputeRack();
    for (int k = 0; k <= 6; ++k) {
        const auto s = static_cast<std::size_t>(k);
        if (game.RackChips[s] == game.RackChipsShown[s]) continue;
        const int before = game.RackChipsShown[s];
        game.RackChipsShown[s] = game.RackChips[s];
        if (stack == -1 || stack == k) DrawRackStack(k, before);
    }
    // In a tournament the seats' labels tell every seat's chips, the user's too: the rack's bar stays bare.
    if (game.TournamentMode) {
        ShowSeatChipTotals(0);
        return;
    }
    PrintBankroll(game.ShowChipPanelAmount ? Currency(game.ChipPanelAmount) : game.Bankroll);
}

}  // namespace dmbj
