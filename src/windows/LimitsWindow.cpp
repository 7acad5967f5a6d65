/*
 * Lets the player pick the table's bet limits from five stored ranges or type a pair of their own.
 * Form_Load fills the panels and boxes from game.CurrentPlayer and marks the stored choice in a
 * row of hidden option buttons. A click on a range or on Use Custom sets one of those buttons, and
 * StoreLimitChoiceAndClose turns it into LimitsChoice and unloads the window. Form_Unload then
 * stores the two-hands box and writes the record, so whatever is to be saved must be in
 * game.CurrentPlayer before Unload is called.
 */
#include "windows/LimitsWindow.h"

#include <QRegularExpression>
#include <cmath>

#include "platform/Help.h"
#include "platform/KeyCodes.h"
#include "platform/Pointer.h"
#include "presentation/StatusLine.h"
#include "session/ColorScheme.h"
#include "session/Options.h"
#include "session/PlayerFile.h"
#include "session/SharedUtilities.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "windows/HelpBalloons.h"

namespace dmbj {

namespace {

// Larger amounts are lowered to these caps, not refused. Both must stay within 32767, because
// UseCustomClick stores the amounts as 16-bit numbers.
constexpr int kMinimumCap = 10000;
constexpr int kMaximumCap = 25000;

}  // namespace

// The tests run upward, so each band starts just above the one before: a minimum of 5 fails the
// test for 4 and gets the second colour, 20 still has it, and 21 gets the third. A minimum of 0 or
// less marks a range that is not in use. The band from 51 to 100 has a black back and therefore
// white text.
LimitBand LimitBandFor(int minimum) {
    if (minimum <= 0) return {RGB(192, 192, 192), RGB(0, 0, 0), false};
    if (minimum <= 4) return {RGB(0, 255, 255), RGB(0, 0, 0), true};
    if (minimum <= 20) return {RGB(255, 0, 0), RGB(0, 0, 0), true};
    if (minimum <= 50) return {RGB(0, 255, 0), RGB(0, 0, 0), true};
    if (minimum <= 100) return {RGB(0, 0, 0), RGB(255, 255, 255), true};
    if (minimum <= 500) return {RGB(255, 0, 255), RGB(0, 0, 0), true};
    return {RGB(255, 255, 0), RGB(0, 0, 0), true};
}

bool CheckLimitText(const QString& text, int cap, int& amount, QString& message) {
    // An optional sign, then digits with commas and an optional fraction, or a fraction alone such
    // as ".5". The place of the commas is not checked, so "1,2,3" reads as 123. A dollar sign or
    // an exponent is refused.
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d[\d,]*(\.\d*)?|\.\d+)$)"));
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        message = QStringLiteral("Empty limit box: type an amount in dollars");
        return false;
    }
    if (!number.match(t).hasMatch()) {
        message = QStringLiteral("Non-numeric character found in limit box");
        return false;
    }
    QString plain = t;
    plain.remove(QLatin1Char(','));
    bool ok = false;
    const double v = plain.toDouble(&ok);
    // A very long row of digits passes the pattern yet is too large for a double, so the
    // conversion is tested as well.
    if (!ok || !std::isfinite(v)) {
        message = QStringLiteral("Non-numeric character found in limit box");
        return false;
    }
    // A sign typed before the amount is dropped: the box takes the whole part of the absolute value.
    const double whole = std::floor(std::fabs(v));
    // The comparison is made on the double, before the cast, since a number such as 99999999999
    // would not fit an int. With a cap of 10000, "-1,234.9" gives 1234 and "12,500" gives 10000.
    amount = whole > cap ? cap : static_cast<int>(whole);
    return true;
}

LimitsForm::LimitsForm() : Form(QStringLiteral("frmlimits")) {
    SetCaption(QStringLiteral("Set Table Limits"));
    SetBorderStyle(3);
    SetMinButton(false);
    SetMaxButton(false);
    SetStartUpPosition(1);
    // Form_KeyDown has to receive F1 even while one of the limit boxes has the focus.
    SetKeyPreview(true);
    SetClientSize(6300, 4300);

    text1_4 = new Panel3D(this, QStringLiteral("text1"), 4);
    text1_4->Move(120, 120, 6060, 660);
    text1_4->SetBevelOuter(BevelInset);
    text1_4->SetBorderWidth(2);
    text1_4->SetAlignment(AlignCenterMiddle);

    fraCasino = new Frame3D(this, QStringLiteral("fraCasino"));
    fraCasino->Move(120, 900, 2900, 2700);
    fraCasino->SetCaption(QStringLiteral("Casino Table Limits (click one)"));
    // One index ties the parts of a range together: panel i, hidden button i, and the pair at 2*i
    // and 2*i+1 in TableLimits.
    optlimits.Setup = [this](Panel3D& p) { p.OnClick = [this, &p] { RangeClick(p.Index()); }; };
    for (int i = 0; i < 5; ++i) {
        auto* p = new Panel3D(fraCasino, QStringLiteral("optlimits"), i);
        p->Move(240, 330 + 460 * i, 2420, 390);
        p->SetMousePointer(MousePointer::Custom);
        p->SetFontBold(true);
        optlimits.Add(p);
    }

    fraCustom = new Frame3D(this, QStringLiteral("fraCustom"));
    fraCustom->Move(3180, 900, 3000, 2700);
    fraCustom->SetCaption(QStringLiteral("Custom Table Limits"));
    lblMin = new Label(fraCustom, QStringLiteral("lblMin"));
    lblMin->SetCaption(QStringLiteral("Min Bet"));
    lblMin->SetAlignment(vbCenter);
    lblMin->Move(240, 360, 1150, 255);
    lblMax = new Label(fraCustom, QStringLiteral("lblMax"));
    lblMax->SetCaption(QStringLiteral("Max Bet"));
    lblMax->SetAlignment(vbCenter);
    lblMax->Move(1600, 360, 1150, 255);
    for (int i = 0; i < 2; ++i) {
        auto* box = new TextBox(fraCustom, QStringLiteral("OptLimits2"), i);
        box->Move(i == 0 ? 240 : 1600, 660, 1150, 360);
        box->SetAlignment(vbCenter);
        OptLimits2.Add(box);
    }
    auto* custom = new CommandButton(fraCustom, QStringLiteral("cmdImport"), 0);
    custom->SetCaption(QStringLiteral("Use &Custom"));
    custom->Move(600, 1500, 1800, 450);
    custom->OnClick = [this] { UseCustomClick(); };
    cmdImport.Add(custom);

    // The control's index is the option number itself, so the same constant finds the box and its
    // stored option.
    auto* twoHands = new Check3D(this, QStringLiteral("optx"), OptDoubleMinimumTwoHands);
    twoHands->SetCaption(QStringLiteral("Double low limit with 2 hands"));
    twoHands->Move(240, 3780, 5000, 300);
    optx.Add(twoHands);

    // These buttons are never seen; they hold the choice while the window is open. 0 to 4 belong
    // to the range panels and 5 to the custom pair.
    for (int i = 0; i <= 5; ++i) {
        auto* b = new OptionButton(this, QStringLiteral("optlimitselect"), i);
        b->Move(120, 4200, 200, 200);
        b->SetVisible(false);
        optlimitselect.Add(b);
    }
}

void LimitsForm::Form_Load() {
    const PlayerRecord& p = game.CurrentPlayer;
    ApplyColorScheme(*this);
    optx(OptDoubleMinimumTwoHands).SetValue(GetOption(OptDoubleMinimumTwoHands));
    optx(OptDoubleMinimumTwoHands).SetBackColor(BackColor());
    // The custom pair the player stored; before there is one (a maximum of 0 is none), the limits in force, as a
    // start for the player's own.
    const bool customStored = p.TableLimits[11] > 0 || game.TableMaxBet <= Currency(0);
    OptLimits2(0).SetText(QString::number(customStored ? p.TableLimits[10] : game.TableMinBet.ToInteger()));
    OptLimits2(1).SetText(QString::number(customStored ? p.TableLimits[11] : game.TableMaxBet.ToInteger()));
    text1_4->SetCaption(QStringLiteral(
        "Click on one of the limit ranges on the left, or set your own limits on the right and hit Use Custom."));
    for (int i = 0; i < 5; ++i) {
        Panel3D& panel = optlimits(i);
        panel.SetCaption(QString());
        optlimitselect(i).SetEnabled(false);
        // TableLimits holds minimum and maximum side by side: range 3 has its minimum at 6 and its
        // maximum at 7. The custom pair follows the five ranges, at 10 and 11.
        const int m = p.TableLimits[static_cast<std::size_t>(2 * i)];
        const LimitBand band = LimitBandFor(m);
        panel.SetBackColor(band.back);
        // A range not in use keeps an empty caption and a disabled button, and that disabled
        // button is what makes RangeClick ignore the panel.
        if (band.inUse) {
            optlimitselect(i).SetEnabled(true);
            panel.SetCaption(QStringLiteral("$%1-$%2").arg(m).arg(p.TableLimits[static_cast<std::size_t>(2 * i + 1)]));
            panel.SetForeColor(band.text);
        }
        panel.Refresh();
    }
    // A choice outside 0..5 (a damaged record) selects nothing; the close box then keeps it unchanged.
    if (p.LimitsChoice >= 0 && p.LimitsChoice <= 5) optlimitselect(p.LimitsChoice).SetValue(true);
    ExplainWindow(this, 174);
}

void LimitsForm::RangeClick(int index) {
    if (!optlimitselect(index).Enabled()) return;
    optlimitselect(index).SetValue(true);
    StoreLimitChoiceAndClose();
}

// Nothing is stored until both amounts have passed every test, so a refusal leaves the record as
// it was and puts the focus on the box to correct.
void LimitsForm::UseCustomClick() {
    int amounts[2] = {0, 0};
    const int caps[2] = {kMinimumCap, kMaximumCap};
    for (int i = 0; i < 2; ++i) {
        TextBox& box = OptLimits2(i);
        QString message;
        if (!CheckLimitText(box.Text(), caps[i], amounts[i], message)) {
            ShowMessageWindow(message);
            box.SetFocus();
            return;
        }
        // The box now shows the amount as it was understood, so a capped or shortened number is
        // visible if a later test keeps the window open.
        box.SetText(QString::number(amounts[i]));
    }
    // Equal limits pass. A pair of 0 and 0 therefore gets through here and is stopped by the test
    // of the maximum below.
    if (amounts[1] < amounts[0]) {
        ShowMessageWindow(QStringLiteral("Upper limit lower than lower limit"));
        OptLimits2(0).SetFocus();
        return;
    }
    // A table whose maximum is $0 takes no bet at all.
    if (amounts[1] == 0) {
        ShowMessageWindow(QStringLiteral("Upper limit must be above 0"));
        OptLimits2(1).SetFocus();
        return;
    }
    // Nor does a table whose minimum is $0: the minimum bet key would bet nothing and the computer players, who
    // bet twice the minimum, would sit with empty spots.
    if (amounts[0] == 0) {
        ShowMessageWindow(QStringLiteral("Lower limit must be at least $1"));
        OptLimits2(0).SetFocus();
        return;
    }
    game.CurrentPlayer.TableLimits[10] = static_cast<std::int16_t>(amounts[0]);
    game.CurrentPlayer.TableLimits[11] = static_cast<std::int16_t>(amounts[1]);
    // The pair must be in the record and button 5 set before the call below, which reads the
    // button and closes the window.
    optlimitselect(5).SetValue(true);
    StoreLimitChoiceAndClose();
}

void LimitsForm::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    if (keyCode != vbKeyF1) return;
    // A key code of 0 marks the key as handled, so that F1 does nothing further in the focused
    // control.
    keyCode = 0;
    ShowLimitsWindowHelp(0, 0, 0, 0);
}

void ShowLimitsWindowHelp(int, int, int, int) {
    HideHelpBalloon();
    SetScreenMousePointer(MousePointer::Hourglass);
    ShowHelpTopic(game.AppFolder, LimitsHelpContext);
    SetScreenMousePointer(MousePointer::Default);
}

// The search stops at the lowest button that is set, so it relies on setting one button clearing
// the others.
void LimitsForm::StoreLimitChoiceAndClose() {
    for (int i = 0; i <= 5; ++i) {
        if (optlimitselect(i).Value()) {
            game.CurrentPlayer.LimitsChoice = static_cast<std::int16_t>(i);
            break;
        }
    }
    Unload();
}

// The cancel argument is left alone, so the window is never kept open from here. The record is
// written last, when the choice, the custom pair and the option have all been set.
void LimitsForm::Form_Unload(int& cancel) {
    (void)cancel;
    SetOption(OptDoubleMinimumTwoHands, optx(OptDoubleMinimumTwoHands).Value());
    SavePlayerRecord();
}

FormRef<LimitsForm>& LimitsWindow() {
    static FormRef<LimitsForm> ref;
    return ref;
}

void ShowLimitsWindow() { LimitsWindow()->Show(vbModal); }

}  // namespace dmbj
