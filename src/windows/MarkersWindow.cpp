/*
 * Lets the player borrow casino money in markers and pay it back. Both actions move the same
 * amount in game.Bankroll and game.MarkersOwed, so the bankroll less the debt stays the same.
 * After each change the two amounts are shown again, the debt is copied to the last hand's log
 * entry, and the Borrow and Payoff buttons are set anew from the bankroll and the next payment
 * due. Form_Load sets the same starting state each time the window loads.
 */
#include "windows/MarkersWindow.h"

#include <algorithm>
#include <limits>

#include "platform/Currency.h"
#include "builder/WindowPlace.h"
#include "session/ColorScheme.h"
#include "platform/Help.h"
#include "platform/Pointer.h"
#include "session/PlayerFile.h"
#include "session/SharedUtilities.h"
#include "session/StartUp.h"
#include "shared/GameState.h"
#include "windows/AuxPictures.h"
#include "windows/HelpBalloons.h"

namespace dmbj {

namespace {

// Borrowing stops once the bankroll is above this.
const Currency MostBankrollToBorrow = Currency(15000);

// Callers pass the array index for the WebBar panels and -1 for a panel that stands alone.
Panel3D* MakePanel(Form* w, const char* name, int index, double l, double t, double wd, double h, const QString& caption) {
    auto* p = new Panel3D(w, QString::fromLatin1(name), index);
    p->Move(l, t, wd, h);
    p->SetCaption(caption);
    return p;
}

Command3D* MakeButton(Form* w, const char* name, double l, double t, const QString& caption) {
    auto* b = new Command3D(w, QString::fromLatin1(name));
    b->Move(l, t, 1200, 390);
    b->SetCaption(caption);
    return b;
}

// The log entry holds twice the debt as a whole number, which keeps a half dollar: $972.50 is
// logged as 1945. The clamp works on 64 bits before the cast, so a huge debt becomes the largest
// 32-bit value instead of wrapping, and a negative one becomes 0.
void LogMarkersOwed() {
    game.LastHandLogEntry.Markers =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(RoundHalfEven(game.MarkersOwed.ToDouble() * 2.0), 0,
                                                           std::numeric_limits<std::int32_t>::max()));
}


}  // namespace

QString MarkerMoneyText(const Currency& amount) {
    // Whole dollars as the number pattern gives them: a half dollar goes away from zero ($972.50 shows $973, as
    // $967.50 shows $968), counted on the exact amount.
    const std::int64_t raw = amount.Raw();
    const bool negative = raw < 0;
    // Negating in unsigned arithmetic also works for the lowest 64-bit value, which has no
    // positive signed counterpart.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    const std::uint64_t whole = (magnitude + Currency::Scale / 2) / Currency::Scale;
    QString digits = QString::number(whole);
    // Commas go in from the right so that the places still to come do not shift: 1234567 becomes
    // 1234,567 and then 1,234,567. Three digits or fewer get none.
    for (int i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
    // An amount that rounds to zero loses its sign: minus $0.40 shows as $0, while minus $0.50
    // shows as -$1.
    return (negative && whole > 0 ? QStringLiteral("-$") : QStringLiteral("$")) + digits;
}

// With start money of $1,000 and $2,500 owed, the payments are $1,000, $1,000 and $500. It is 0
// once nothing is owed.
Currency NextMarkerPayment() { return std::min(game.CurrentPlayer.StartMoney, game.MarkersOwed); }

MarkersForm::MarkersForm() : Form(QStringLiteral("frmmarkers")) {
    SetBorderStyle(3);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetClientSize(6180 - 90, 3420 - 90);
    SetBackColor(RGB(192, 192, 192));
    SetControlsFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    WebBar.Add(MakePanel(this, "WebBar", 4, 75, 45, 6045, 270, QStringLiteral("     Borrow from the casino")));
    WebBar(4).SetFontName(QStringLiteral("Verdana"));
    WebBar(4).SetAlignment(AlignLeftMiddle);
    WebBar(4).SetBorderWidth(1);  // the bar's letters are as high as its inside: no margin that would cut them
    WebBar(4).SetForeColor(RGB(255, 255, 255));
    WebBar.Add(MakePanel(this, "WebBar", 5, 75, 315, 270, 3060, QString()));
    for (int i : {4, 5}) WebBar(i).SetBackColor(RGB(184, 48, 56));
    text1 = MakePanel(this, "text1", -1, 570, 435, 5085, 1380,
                      QStringLiteral("You may borrow money from the Casino by pressing the BORROW button. If you win "
                                     "money back, you can pay off the markers (I.O.U.'s) by pressing PAY OFF. Markers "
                                     "are in the amount set in the STARTING MONEY box of OPTIONS - SETTINGS."));
    text1->SetAlignment(AlignLeftMiddle);
    Panel3D2 = MakePanel(this, "Panel3D2", -1, 1065, 1920, 2235, 390, QStringLiteral(" Oustanding Markers"));
    Panel3D2->SetAlignment(AlignLeftMiddle);
    outstanding = MakePanel(this, "outstanding", -1, 3105, 1920, 1815, 390, QString());
    outstanding->SetBevelOuter(1);
    Panel3D1 = MakePanel(this, "Panel3D1", -1, 1065, 2340, 2220, 375, QStringLiteral(" Chips on Table"));
    Panel3D1->SetAlignment(AlignLeftMiddle);
    chips = MakePanel(this, "chips", -1, 3105, 2325, 1815, 390, QString());
    chips->SetBevelOuter(1);
    cmdborrow = MakeButton(this, "cmdborrow", 795, 2865, QStringLiteral("&Borrow"));
    cmdPayOff = MakeButton(this, "cmdPayOff", 2415, 2865, QStringLiteral("&Payoff"));
    cmdcancel = MakeButton(this, "cmdcancel", 4035, 2865, QStringLiteral("E&xit"));
    cmdhelp = new PictureButton(this, QStringLiteral("cmdhelp"));
    cmdhelp->SetPicture(HelpButtonPicture());
    cmdborrow->OnClick = [this] { cmdborrow_Click(); };
    cmdPayOff->OnClick = [this] { cmdPayOff_Click(); };
    cmdcancel->OnClick = [this] { Unload(); };
    cmdcancel->SetCancel(true);  // Esc closes the window as Exit does
    cmdhelp->OnClick = [] {
        HideHelpBalloon();
        SetScreenMousePointer(MousePointer::Hourglass);
        ShowHelpTopic(game.AppFolder, 16);
        SetScreenMousePointer(MousePointer::Default);
    };
}

void MarkersForm::Form_Load() {
    CenterForm(this);
    SetCaption(AppTitle + QStringLiteral(" Markers"));
    ApplyColorScheme(*this);
    ShowAmounts();
    cmdborrow->SetEnabled(game.Bankroll <= MostBankrollToBorrow);
    // Payoff needs a debt and a bankroll that covers the whole next payment; a part of it cannot
    // be paid.
    cmdPayOff->SetEnabled(game.MarkersOwed > Currency(0) && game.Bankroll >= NextMarkerPayment());
    // Counting 15 twips as one unit, the button is 34 wide and 36 high and stands 2 units from the
    // right and bottom edges.
    cmdhelp->Move(ScaleWidth() - 36 * 15, ScaleHeight() - 38 * 15, 34 * 15, 36 * 15);
}

void MarkersForm::ShowAmounts() {
    outstanding->SetCaption(MarkerMoneyText(game.MarkersOwed));
    chips->SetCaption(MarkerMoneyText(game.Bankroll));
}

// The limit is tested before the marker is added, so one marker may carry the bankroll past it:
// $14,900 and a marker of $1,000 give $15,900, and only then is Borrow disabled.
void MarkersForm::cmdborrow_Click() {
    // A disabled button takes no click; a call from code obeys the same rule.
    if (game.Bankroll > MostBankrollToBorrow) return;
    const Currency marker = game.CurrentPlayer.StartMoney;
    game.Bankroll += marker;
    // The session's start money is one marker again (whole dollars); the record reaches the names file with its
    // next write.
    game.CurrentPlayer.SessionStartMoney = static_cast<std::int32_t>(RoundHalfEven(marker.ToDouble()));
    game.MarkersOwed += marker;
    LogMarkersOwed();
    ShowAmounts();
    if (game.Bankroll > MostBankrollToBorrow) cmdborrow->SetEnabled(false);
    // No look at the bankroll is needed here: it has just grown by one marker, and the next
    // payment is at most one marker, so a bankroll that was not negative covers it.
    if (game.MarkersOwed > Currency(0)) cmdPayOff->SetEnabled(true);
}

void MarkersForm::cmdPayOff_Click() {
    const Currency payment = NextMarkerPayment();
    // The payment is 0 when nothing is owed or the start money is 0. The test stands before any
    // change, so a payment that cannot be made only disables the button.
    if (!(payment > Currency(0)) || game.Bankroll < payment) {
        cmdPayOff->SetEnabled(false);
        return;
    }
    game.Bankroll -= payment;
    game.MarkersOwed -= payment;
    ShowAmounts();
    LogMarkersOwed();
    // NextMarkerPayment is asked again because the debt has shrunk. With $1,800 in chips, $1,500
    // owed and markers of $1,000, the first click leaves $800 and $500, so Payoff stays enabled;
    // the second leaves $300 and no debt, and it is disabled.
    cmdPayOff->SetEnabled(!(game.MarkersOwed == Currency(0) || game.Bankroll < NextMarkerPayment()));
    // A payment can bring the bankroll back down to the borrowing limit, which allows borrowing
    // again.
    cmdborrow->SetEnabled(game.Bankroll <= MostBankrollToBorrow);
}

FormRef<MarkersForm>& MarkersWindow() {
    static FormRef<MarkersForm> ref;
    return ref;
}

void ShowMarkersWindow() {
    MarkersWindow()->Show(vbModal);
    // Unloading makes the next opening run Form_Load again, so the amounts and buttons follow the
    // bankroll of that moment.
    MarkersWindow().Unload();
}

}  // namespace dmbj
