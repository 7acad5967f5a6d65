// The typed-bet box and the table window's key-down and key-up handlers.
#include "input/TypedBets.h"

#include "geometry/TableWindow.h"
#include "input/KeyCommands.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/KeyCodes.h"
#include "play/MoneyTable.h"
#include "play/PlayActions.h"
#include "play/PlayButtons.h"
#include "presentation/Chips.h"
#include "round/DealTriggers.h"
#include "round/Rebet.h"
#include "round/SideBets.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "session/SharedUtilities.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "shared/UserSpots.h"
#include "presentation/PlayTools.h"

namespace dmbj {

namespace {

constexpr int KeyPlus = 43;
constexpr int KeyF4 = 115;
constexpr int KeyClear = 12;  // the keypad's 5 with Num Lock off
// The most digits an amount may have: more cannot be money the table holds (and would not fit a currency value).
constexpr int MaxTypedDigits = 12;

const QString NonNumeric = QStringLiteral("Non-numeric character in bet box. Please try again");
const QString NotThatMuch = QStringLiteral("You do not have that much money.");
const QString BetSomething = QStringLiteral("You must bet something.");

Currency& Money(int hand, int kind) { return game.MoneyTable[static_cast<std::size_t>(hand)][static_cast<std::size_t>(kind)]; }

bool ValidBetSeat(int b) { return b >= 6 && b + 5 < state::HandCount; }

// The digit a released key types into the box (-1 for none): the main row, the keypad with Num Lock on, and the
// keypad's (and the navigation block's) keys with Num Lock off.
int DigitOfKey(int keyCode) {
    if (keyCode >= '0' && keyCode <= '9') return keyCode - '0';
    if (keyCode >= vbKeyNumpad0 && keyCode <= vbKeyNumpad0 + 9) return keyCode - vbKeyNumpad0;
    switch (keyCode) {
        case vbKeyInsert: return 0;
        case vbKeyEnd: return 1;
        case vbKeyDown: return 2;
        case vbKeyPageDown: return 3;
        case vbKeyLeft: return 4;
        case KeyClear: return 5;
        case vbKeyRight: return 6;
        case vbKeyHome: return 7;
        case vbKeyUp: return 8;
        case vbKeyPageUp: return 9;
        default: return -1;
    }
}

// Shows the box as the state holds it on the table window (when there is one).
void ShowTypedBetBox() {
    TableForm* w = TableWindow().Peek();
    if (!w) return;
    Panel3D* box = w->pnlbet;
    box->Move(game.TypedBetLeft, game.TypedBetTop, game.BetBoxWidth, game.BetBoxHeight);
    if (game.BetBoxFontSize > 0) box->SetFontSize(game.BetBoxFontSize);
    box->SetCaption(game.TypedBetText);
    box->SetVisible(game.TypedBetShown);
    if (game.TypedBetShown) box->ZOrder(0);
}

void OpenBox(int hand) {
    game.TypedBetLeft = game.BetPlace[static_cast<std::size_t>(hand)].x();
    game.TypedBetTop = game.BetPlace[static_cast<std::size_t>(hand)].y() - 2 * game.ChipHeight;
    game.TypedBetText.clear();
    game.TypedBetShown = true;
    ShowTypedBetBox();
    SetNumLock(true);
}

void CloseBox() {
    game.TypedBetShown = false;
    ShowTypedBetBox();
    SetNumLock(false);
}

// A refused amount: the message, then an empty box that stays open.
void Refuse(const QString& message) {
    MsgBox(message, vbOKOnly);
    game.TypedBetText.clear();
    ShowTypedBetBox();
}

// The typed amount. Only digits can be typed; an empty box is not a number, and an amount of more digits than
// any bankroll or limit can reach is refused as more money than the user has.
struct TypedAmount {
    bool numeric = false;
    bool tooLong = false;
    double value = 0;
    Currency AsCurrency() const { return Currency::FromDouble(value); }
};

TypedAmount ReadTypedAmount() {
    TypedAmount t;
    const QString& text = game.TypedBetText;
    if (text.isEmpty()) return t;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return t;
    t.numeric = true;
    int digits = static_cast<int>(text.size());
    for (QChar c : text) {
        if (c != QLatin1Char('0') || digits == 1) break;
        --digits;  // leading zeros do not count
    }
    if (digits > MaxTypedDigits) {
        t.tooLong = true;
        return t;
    }
    t.value = text.toDouble();
    return t;
}

void CommitInsuranceForLess(const TypedAmount& t) {
    if (!t.numeric) return Refuse(NonNumeric);
    if (t.tooLong || t.value > game.Bankroll.ToDouble()) return Refuse(NotThatMuch);
    if (t.value < 1) return Refuse(BetSomething);
    int s = 0;
    for (int spot : {game.UserSpot1, game.UserSpot2, game.UserSpot3, game.UserSpot4, game.UserSpot5, game.UserSpot6,
                     game.UserSpot7}) {
        if (MayTakeInsurance(spot)) {
            s = spot;
            break;
        }
    }
    if (s == 0) return;  // nothing to insure: the box stays open with its amount
    if (static_cast<float>(t.value) > static_cast<float>(Money(s, BetKind::MainBet).ToDouble() / 2))
        return Refuse(QStringLiteral("You have bet higher than half your original bet."));
    game.CurrentHand = s;
    Money(s, BetKind::Insurance) = t.AsCurrency();
    CloseBox();
    DoEvents();
    Currency& insurance = Money(s, BetKind::Insurance);
    insurance = TrimQuarter(insurance);
    game.Bankroll -= insurance;
    DrawSpotBets(s, 5);
    UpdateChipRack(-1, 0);
    ShowPlayToolsNow();  // the strip offers what is left to insure or to give up at once
    if (s == game.UserSpot1) {
        game.UserHandTurn += 1;
        if (!MayTakeInsurance(game.UserSpot2)) game.WaitState = DecisionWaitState::Decided;
    } else {
        game.WaitState = DecisionWaitState::Decided;
    }
}

void CommitDoubleForLess(const TypedAmount& t) {
    if (!t.numeric) return Refuse(NonNumeric);
    if (t.tooLong || t.value > game.Bankroll.ToDouble()) return Refuse(NotThatMuch);
    const int h = game.CurrentHand;
    const double mainBet = (h >= 0 && h < state::HandCount) ? Money(h, BetKind::MainBet).ToDouble() : 0.0;
    if (t.value > mainBet) return Refuse(QStringLiteral("You have bet higher than your original bet."));
    if (t.value < 1) return Refuse(BetSomething);
    game.DoubleForLess = t.AsCurrency();
    CloseBox();
    DoEvents();
    // Events that ran meanwhile may have ended the hand's turn: the double is made only while it is offered.
    if (IsPlayButtonEnabled(PlayButton::Double))
        CmdDoubleClick();
    else
        game.DoubleForLess = Currency{};
}

void CommitMainBet(const TypedAmount& t) {
    const int b = KeyBetSeat();
    if (!ValidBetSeat(b)) {
        CloseBox();
        return;
    }
    Currency available = game.Bankroll;
    for (int p = b; p <= b + 5; ++p) {
        for (int k = 0; k <= 4; ++k) available += Money(p, k);
        for (int k = 10; k <= 17; ++k) available += Money(p, k);
    }
    if (!t.numeric) return Refuse(NonNumeric);
    // The amount goes into each box the table draws: the rack and the seat's stake must hold them all.
    const int boxes = BoxesPerSeat();
    if (t.tooLong || t.value * boxes > available.ToDouble()) return Refuse(NotThatMuch);
    if (t.value > game.TableMaxBet.ToDouble())
        return Refuse(QStringLiteral(
            "You have bet higher than the table limit. You can raise the limit by clicking on the limit sign."));
    if (t.value < game.TableMinBet.ToDouble()) return Refuse(QStringLiteral("You have bet below the table minimum."));
    const Currency amount = t.AsCurrency();
    CloseBox();
    TakeBackSeatBets(b);
    for (int box = 0; box < boxes; ++box) {
        Money(b, BoxKindBases[static_cast<std::size_t>(box)] + 2) += amount;
        game.Bankroll -= amount;
    }
    for (int p = b; p <= b + 4; ++p) DrawSpotBets(p, 0);
    UpdateChipRack(-1, 0);
    DoEvents();
    game.UserHandTurn += 1;
    // The deal is asked for once the user has no spot after this one; a player taking turns has his one seat.
    if (game.HumanCount > 1 || UserSpotNumber(game.UserHandTurn) <= 0) ClickControlStrip();
}

}  // namespace

bool TypedBetBoxShown() { return game.TypedBetShown; }

void OpenTypedBetOnPlus(int keyAscii) {
    if (keyAscii != KeyPlus) return;
    // The box opens over one of the user's spots only, the one the keys' bets have reached.
    const int b = KeyBetSeat();
    if (!ValidBetSeat(b)) return;
    if (!game.RoundInProgress && GetOption(OptKeypadBetting)) {
        StopAutoDealTimer();
        OpenBox(b);
    }
    const bool doubleForLess = GetOption(OptKeypadDoubleForLess) && IsPlayButtonEnabled(PlayButton::Double);
    const bool insureForLess = game.InsuranceOffered != 0 && GetOption(OptKeypadInsureForLess);
    if (doubleForLess || insureForLess) {
        OpenBox(b);
        if (game.InsuranceOffered != 0) game.WaitState = DecisionWaitState::Hold;
    }
}

void CommitTypedBet() {
    if (!game.TypedBetShown) return;
    const TypedAmount t = ReadTypedAmount();
    if (game.InsuranceOffered != 0) return CommitInsuranceForLess(t);
    if (IsPlayButtonEnabled(PlayButton::Double)) return CommitDoubleForLess(t);
    // During a round a main bet would take the bets of a hand in play back: the box only closes.
    if (game.RoundInProgress) return CloseBox();
    CommitMainBet(t);
}

void CloseTypedBetBox() {
    if (!game.TypedBetShown) return;
    CloseBox();
    // The insurance wait held open for the amount runs again from its start, so the offer always ends.
    if (game.InsuranceOffered != 0 && game.WaitState == DecisionWaitState::Hold)
        game.WaitState = DecisionWaitState::RestartWait;
}

void TableKeyDown(int& keyCode, int shift) {
    (void)shift;  // the toolbar takes no keys of its own
    if (keyCode != vbKeyEscape) return;
    // Esc closes the box at once: once the window is minimised its key-up may never come.
    CloseTypedBetBox();
    if (TableForm* w = TableWindow().Peek()) w->SetWindowState(1);
}

void TableKeyUp(int& keyCode, int shift) {
    (void)shift;
    if (game.TypedBetShown) {
        if (keyCode == vbKeyBack || keyCode == vbKeyDelete || keyCode == vbKeyDecimal) {
            if (!game.TypedBetText.isEmpty()) game.TypedBetText.chop(1);
            ShowTypedBetBox();
            return;
        }
        if (keyCode == vbKeyEscape) {
            CloseTypedBetBox();
        } else if (const int digit = DigitOfKey(keyCode); digit >= 0) {
            game.TypedBetText.append(QChar(QLatin1Char(static_cast<char>('0' + digit))));
            ShowTypedBetBox();
        }
        keyCode = 0;
    }
    if (keyCode == KeyF4) RepeatLastBets();
}

}  // namespace dmbj
