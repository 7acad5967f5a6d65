#pragma once
// The real table window built offscreen (800 x 550, dealer at the top, the user at one spot, no computer
// players), played with synthetic mouse events sent to the table picture, with a scripted shoe, the instant
// clock and no pace delays.
#include <QApplication>
#include <QMouseEvent>
#include <vector>

#include "play/PlayButtons.h"
#include "platform/Pointer.h"
#include "presentation/Chips.h"
#include "tablewindow/TableWindowFixture.h"

namespace dmbj::test {

// A left click on the middle of the control, as the player makes it: the control must be on the table and
// enabled for the click to reach it.
inline void ClickOn(Control& c) {
    QWidget* w = c.Widget();
    ASSERT_TRUE(c.Visible()) << c.Name().toStdString() << " is hidden";
    ASSERT_TRUE(w->isEnabled()) << c.Name().toStdString() << " is disabled";
    const QPointF at = QRectF(w->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}


class MouseTableTest : public TableWindowTest {
public:
    static constexpr int Spot = 18;  // the user's spot (seat 3)
    static int Code(int rank, int suit = 0) { return suit * 13 + rank; }

    void SetUp() override {
        TableWindowTest::SetUp();
        ResetPointer();
        auto& p = game.CurrentPlayer;
        p.ComputerPlayers = 0;
        p.BurnCards = 0;
        p.KeyMap = {};
        Set(OptOneSeatOnly);
        ASSERT_TRUE(Build(0, 1));
        ASSERT_EQ(game.UserSpot1, Spot);
        game.TableMinBet = Currency(5);
        game.TableMaxBet = Currency(500);
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
        game.CurrentPlayer.SessionMinBankroll = Currency(99999999);
        game.TableInPlay = true;
        game.TableReady = 1;
        game.NewRoundPending = true;
        game.Bankroll = Currency(1000);
        UpdateChipRack(-1, 0);
    }
    void TearDown() override {
        ResetPointer();
        TableWindowTest::TearDown();
    }

    // --- Mouse events on the table picture (table pixels) ---
    static void Send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, double x, double y) {
        QWidget* target = W().frmtableX;
        const QPointF local(x, y);
        QMouseEvent e(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    static void Press(double x, double y, Qt::MouseButton b = Qt::LeftButton) {
        Send(QEvent::MouseButtonPress, b, b, x, y);
    }
    static void Move(double x, double y, Qt::MouseButtons held = Qt::LeftButton) {
        Send(QEvent::MouseMove, Qt::NoButton, held, x, y);
    }
    static void Release(double x, double y, Qt::MouseButton b = Qt::LeftButton) {
        Send(QEvent::MouseButtonRelease, b, Qt::NoButton, x, y);
    }
    // A press, moves in a few steps, and the release at the end point.
    static void Drag(double x0, double y0, double x1, double y1, Qt::MouseButton b = Qt::LeftButton) {
        Press(x0, y0, b);
        for (int i = 1; i <= 4; ++i) Move(x0 + (x1 - x0) * i / 4, y0 + (y1 - y0) * i / 4, b);
        Release(x1, y1, b);
    }

    // --- Places on the table ---
    // The press point on rack stack s that takes `count` chips off its top.
    static QPointF RackPoint(int s, int count) {
        const QPoint c = game.RackStackPos[s];
        const int chips = game.RackChips[s];
        return {static_cast<double>(c.x() + game.ChipWidth / 2),
                static_cast<double>(c.y() + game.ChipHeight - (chips - count + 1) * game.ChipStep)};
    }
    // A point inside the main betting box of a hand (and clear of its surrender zone).
    static QPointF BoxPoint(int hand) {
        const QPoint b = game.BetPlace[hand];
        const double top = game.SeatSpotY[hand / 6] + game.ChipHeight, bottom = b.y() + 1.8 * game.ChipHeight;
        return {static_cast<double>(b.x() + game.ChipWidth / 2), static_cast<double>(qRound((top + bottom) / 2))};
    }
    // A point on the insurance line of a hand.
    static QPointF InsurancePoint(int hand) {
        return {static_cast<double>(game.CardPlace[hand * 10].x() + game.ChipWidth),
                static_cast<double>(game.SeatSpotY[hand / 6] + game.ChipHeight)};
    }
    // A point of the felt away from the rack, the spots and the cards, where a press starts a gesture.
    static QPointF Felt() {
        return {static_cast<double>(game.TableWidth / 5), static_cast<double>(game.TableHeight * 11 / 20)};
    }

    // Gestures from the felt point: a vertical scratch and a horizontal wave.
    static void Scratch() {
        const QPointF f = Felt();
        Drag(f.x(), f.y(), f.x() + 3, f.y() + 30);
    }
    static void Wave() {
        const QPointF f = Felt();
        Drag(f.x(), f.y(), f.x() + 30, f.y() + 3);
    }

    // Carries `count` chips of rack stack s to a point and lets them go.
    static void CarryChips(int s, int count, QPointF to) {
        const QPointF from = RackPoint(s, count);
        Drag(from.x(), from.y(), to.x(), to.y());
    }

    // --- The round ---
    // The next cards come in this order; the user's two cards are the first and the third.
    static void ScriptShoe(const std::vector<int>& codes) {
        game.ShoeCards.fill(0);
        for (std::size_t i = 0; i < codes.size(); ++i) game.ShoeCards[i] = static_cast<std::int16_t>(codes[i]);
        game.CardsDealt = 0;
        game.ShoeInOrder = true;
    }
    // A click on the deal strip.
    static void Deal() { W().cmdcont->OnMouseUp(1, 0, 10, 10); }

    static bool Waiting() {
        return game.RoundInProgress && (IsPlayButtonEnabled(PlayButton::Stand) || IsPlayButtonEnabled(PlayButton::Hit));
    }
    // The user's money: the rack plus everything on the user's hands (tips left out).
    static Currency UserMoney() {
        Currency sum = game.Bankroll;
        for (int h = Spot; h < Spot + 6; ++h)
            for (int k = 0; k < BetKindCount; ++k)
                if (k != Tip && k != TipWinnings) sum += game.MoneyTable[h][k];
        return sum;
    }
    static int CardsOf(int hand) {
        int n = 0;
        for (int s = hand * 10; s < hand * 10 + 10; ++s)
            if (game.CardValues[s] > 0) ++n;
        return n;
    }
    // The first rack stack from s up that holds chips.
    static int StackWithChips(int s) {
        while (s < 6 && game.RackChips[s] == 0) ++s;
        return s;
    }
};

}  // namespace dmbj::test
