/*
 * Runs the settings window and decides when its changes take effect. The constructor builds the
 * controls, Form_Load fills them from the current player's record (rule boxes from the casino in
 * casino mode), and OkClick stores them. LoadComplete is 0 while loading and -1 afterwards, which
 * keeps several handlers from treating loaded values as the user's choices. During a round,
 * ShowSettingsWindow lets the window edit the record, then puts the old settings back and keeps
 * the edited ones in `game.SettingsDeferredRecord`. ApplyDeferredSettings or KeepDeferredSettings
 * takes them over later, and `visitStored` tells whether OK stored anything.
 */
#include "windows/SettingsWindow.h"

#include <QRegularExpression>
#include <cmath>

#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/KeyCodes.h"
#include "platform/RecordCodec.h"
#include "presentation/Sound.h"
#include "presentation/StatusLine.h"
#include "session/Environment.h"
#include "session/Options.h"
#include "session/PlayerFile.h"
#include "session/SharedUtilities.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "session/ApplySettings.h"
#include "session/ColorScheme.h"
#include "platform/Currency.h"
#include "builder/WindowPlace.h"
#include "geometry/LifelikeLayout.h"
#include "windows/HelpBalloons.h"

namespace dmbj {

namespace {

// The window's rule boxes: option, caption, panel (0 rules, 1 card handling, -1 hidden).
struct RuleBoxDesign {
    // Also the box's index in `optx` and its position in the flag arrays. Form_Load and OkClick
    // walk 0 to 99, so an option outside that range would be neither loaded nor stored.
    int option;
    const char* caption;
    int panel;
};
// The hidden boxes are working state: the two combo boxes tick them, and OkClick stores them like
// visible ones. Row order within a panel sets the position on screen, and CopySettingsWindowFields
// walks this same table.
constexpr RuleBoxDesign kRuleBoxes[] = {
    {OptDoubleAfterSplit, "Double down after split", 0},
    {OptLateSurrender, "Late Surrender (Common form)", 0},
    {OptNoHoleCard, "No dealer hole card dealt", 1},
    {OptCardsFaceDown, "Cards dealt face down", 1},
    {OptDealerPeeksOnTen, "Dealer peeks on 10", 1},
    {OptDealerPeeksOnAce, "Dealer peeks on Ace", 1},
    {OptDealerHitsSoft17, "Dealer hits soft 17", 1},
    {OptDoubleOn10And11, "Double down on 10, 11", -1},
    {OptDoubleOn9, "Double down on 9", -1},
    {OptDoubleOn8, "Double down on 8", -1},
    {OptDoubleAnyHard, "Double down any hard count", -1},
    {OptDoubleAnySoft, "Double down on any soft count", -1},
    {OptDoubleSoftA8A9Only, "Double down on soft 19, 20", -1},
};

// The environment option that lets the penetration go to 100 percent (it has no box in this window).
constexpr int kOptAllowFullPenetration = 102;

// An entry's position is its row in kHardBoxes and the value SelectDoubleEntries computes, so the
// three must be changed together.
const char* const kHardEntries[] = {"No hard hand", "11 or 10", "11, 10 or 9", "11, 10, 9 or 8", "Any hard hand"};
// Positions 0, 1 and 2 are the cases in SoftDoubleClick.
const char* const kSoftEntries[] = {"No soft hand", "A8 and A9 only", "Any soft hand"};

// Boxes 22, 24, 36 and 33 for each hard entry.
constexpr bool kHardBoxes[5][4] = {
    {false, false, false, false}, {true, false, false, false}, {true, true, false, false},
    {true, true, true, false},    {true, true, true, true},
};

// The index stays at -1 for a single control; only Panel3D1, an element of a control array, passes
// one.
Panel3D* MakeLabelPanel(Container* c, const QString& name, const QString& caption, double l, double t, double w,
                        double h, int index = -1) {
    auto* p = new Panel3D(c, name, index);
    p->Move(l, t, w, h);
    p->SetCaption(caption);
    p->SetAlignment(AlignLeftMiddle);
    p->SetBevelOuter(BevelInset);
    p->SetBorderWidth(1);
    return p;
}

Frame3D* MakeFrame(Container* c, const QString& name, const QString& caption, double l, double t, double w,
                   double h) {
    auto* f = new Frame3D(c, name);
    f->Move(l, t, w, h);
    f->SetCaption(caption);
    return f;
}

// The rule boxes as the interlocks see them.
class WindowRuleBoxes : public RuleBoxes {
public:
    // Holds a reference to the form, so it must not outlive it; RuleClick makes a new one for each
    // click.
    explicit WindowRuleBoxes(SettingsForm& w) : w_(w) {}
    bool Has(int n) const override { return w_.optx.Exists(n); }
    // A box that does not exist counts as unticked, so the interlocks may ask about any option
    // number.
    bool Ticked(int n) const override { return Has(n) && w_.optx(n).Value(); }
    void SetTicked(int n, bool on) override {
        if (Has(n)) w_.optx(n).SetValue(on);
    }
    void SetEnabled(int n, bool on) override {
        if (Has(n)) w_.optx(n).SetEnabled(on);
    }
    void ClearEnvironmentBox(int n) override {
        if (w_.opte.Exists(n)) w_.opte(n).SetValue(false);
    }
    // Changes the spinner, not the record; the new deck count is stored with the rest by OkClick.
    void SetDecks(int decks) override { w_.optdecks->SetValue(decks); }
    void RefreshPenetration() override { w_.PenetrationChange(); }

private:
    SettingsForm& w_;
};

// Set when OK stored the window's controls during the last visit; a visit left by Esc or the close box stores
// nothing.
bool visitStored = false;

// Commas go in from the right, so earlier positions stay valid: 1234567 becomes 1234,567 and then
// 1,234,567. The test i > 0 keeps a comma from leading a three-digit number, and the minus is
// added last so that it is not counted as a digit.
QString FormatMoney(std::int64_t amount) {
    QString digits = QString::number(amount < 0 ? -amount : amount);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
    return amount < 0 ? QLatin1Char('-') + digits : digits;
}

}  // namespace

// Returns false and leaves `amount` untouched unless the text is a plain number. Otherwise the
// fraction is dropped and the result held between 10 and 10000: "1,234.9" gives 1234, "-5" gives
// 10 and "25,000" gives 10000.
bool ParseStartMoney(const QString& text, int& amount) {
    // Commas may stand anywhere after the first digit and are not checked for grouping, so "1,2"
    // reads as 12. Exponents and currency signs do not match, nor does empty text.
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d[\d,]*(\.\d*)?|\.\d+)$)"));
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch()) return false;
    QString plain = t;
    plain.remove(QLatin1Char(','));
    bool ok = false;
    const double v = plain.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    const double whole = std::floor(v);
    // The limits are applied while the value is still a double, so a very long number never
    // reaches the conversion to int, where it would not fit.
    amount = whole < 10 ? 10 : whole > 10000 ? 10000 : static_cast<int>(whole);
    return true;
}

// Only builds and connects the controls; no player setting is read until Form_Load.
SettingsForm::SettingsForm() : Form(QStringLiteral("frmenvopt")) {
    SetCaption(QStringLiteral("Settings"));
    SetBorderStyle(3);
    SetMinButton(false);
    SetMaxButton(false);
    // Esc reaches the window before the focused control: it leaves the window as the close box does.
    SetKeyPreview(true);
    SetClientSize(9480, 6735);

    // Left column.
    fraRules = MakeFrame(this, QStringLiteral("fraRules"), QStringLiteral("Rules"), 120, 60, 4560, 1680);
    lblHDD = MakeLabelPanel(fraRules, QStringLiteral("lblHDD"), QStringLiteral(" Hard DD on "), 120, 300, 1320, 330);
    cmbHDD = new ComboBox(fraRules, QStringLiteral("cmbHDD"), -1, 2);
    cmbHDD->Move(1500, 300, 2900, 330);
    lblSDD = MakeLabelPanel(fraRules, QStringLiteral("lblSDD"), QStringLiteral(" Soft DD on "), 120, 700, 1320, 330);
    cmbSDD = new ComboBox(fraRules, QStringLiteral("cmbSDD"), -1, 2);
    cmbSDD->Move(1500, 700, 2900, 330);
    cmbHDD->OnClick = [this] { HardDoubleClick(); };
    cmbSDD->OnClick = [this] { SoftDoubleClick(); };

    fraSound = MakeFrame(this, QStringLiteral("fraSound"), QStringLiteral("Sound Options"), 120, 1800, 4560, 900);
    fraSpeeds = MakeFrame(this, QStringLiteral("fraSpeeds"), QStringLiteral("Speeds"), 120, 2760, 4560, 3240);

    // Right column.
    fraCards = MakeFrame(this, QStringLiteral("fraCards"), QStringLiteral("Card Handling"), 4800, 60, 4560, 1680);
    fraParams = MakeFrame(this, QStringLiteral("fraParams"), QStringLiteral("Parameters"), 4800, 1800, 4560, 4200);

    // Setup connects a box to RuleClick and passes on the box's own index, which is the option
    // number. It is assigned before the loop adds the boxes.
    optx.Setup = [this](Check3D& box) { box.OnClick = [this, &box](int value) { RuleClick(box.Index(), value); }; };
    // Each panel counts its own rows, so the third card-handling box gets a top of 280 + 270 * 2 =
    // 820 wherever it stands in the table.
    int rulesRow = 0, cardsRow = 0, hiddenRow = 0;
    for (const RuleBoxDesign& d : kRuleBoxes) {
        Container* panel = d.panel == 0 ? static_cast<Container*>(fraRules)
                           : d.panel == 1 ? static_cast<Container*>(fraCards)
                                          : static_cast<Container*>(this);
        auto* box = new Check3D(panel, QStringLiteral("optx"), d.option);
        box->SetCaption(QString::fromLatin1(d.caption));
        if (d.panel == 0) box->Move(120, 1100 + 270 * rulesRow++, 4300, 255);
        else if (d.panel == 1) box->Move(120, 280 + 270 * cardsRow++, 4300, 255);
        else {
            // This spot lies inside the window's height of 6735, so only the SetVisible call keeps
            // these boxes out of sight.
            box->Move(120, 6100 + 10 * hiddenRow++, 3000, 255);
            box->SetVisible(false);
        }
        optx.Add(box);
    }

    opte.Setup = [this](Check3D& box) {
        box.OnClick = [this, &box](int value) { EnvironmentClick(box.Index(), value); };
    };
    // The window creates just two environment boxes, this one and the voice box. The other option
    // numbers used with `opte` are guarded by Exists and have no effect without a box.
    auto* sound = new Check3D(fraSound, QStringLiteral("opte"), OptSoundOn);
    sound->SetCaption(QStringLiteral("Sound On"));
    sound->Move(120, 280, 4300, 255);
    opte.Add(sound);
    auto* voice = new Check3D(fraSound, QStringLiteral("opte"), OptVoiceHandTotals);
    voice->SetCaption(QStringLiteral("Voice Hand Totals"));
    voice->Move(120, 560, 4300, 255);
    opte.Add(voice);

    // Speeds: label, "Slow", bar, "Fast".
    const char* const speedNames[5] = {" Dealer", " Players", " Bet/Insure", " Payoffs", " Animation"};
    // Bars 0 to 3 are the four table speeds, and bar 4 is the animation. Form_Load and OkClick
    // rely on these positions.
    for (int i = 0; i < 5; ++i) {
        const double top = 330 + 580 * i;
        // The speed labels keep the indices their balloons know them by.
        static constexpr int labelIndex[5] = {2, 3, 4, 5, 13};
        Label& label = Panel3D2.Add(new Label(fraSpeeds, QStringLiteral("Panel3D2"), labelIndex[i]));
        label.SetCaption(QString::fromLatin1(speedNames[i]));
        label.Move(120, top + 30, 1200, 255);
        auto* slow = new Label(fraSpeeds, QStringLiteral("lblslow"), i);
        slow->SetCaption(QStringLiteral("Slow"));
        slow->Move(1350, top + 30, 520, 255);
        auto* bar = new HScrollBar(fraSpeeds, QStringLiteral("optspeed"), i);
        bar->Move(1900, top, 1900, 300);
        if (i < 4) {
            bar->SetMin(1);
            bar->SetMax(100);
            bar->SetSmallChange(10);
            bar->SetLargeChange(10);
        } else {
            // The animation bar runs opposite to the stored number, which is 27 minus the bar. Its
            // range of 4 to 25 therefore stands for 23 down to 2, and moving towards "Fast" lowers
            // the stored value.
            bar->SetMin(4);
            bar->SetMax(25);
            bar->SetSmallChange(2);
            bar->SetLargeChange(5);
        }
        optspeed.Add(bar);
        auto* fast = new Label(fraSpeeds, QStringLiteral("lblfast"), i);
        fast->SetCaption(QStringLiteral("Fast"));
        fast->Move(3880, top + 30, 520, 255);
    }

    // Parameters, from the top: fixed rounds, penetration, decks, other players, burn cards, starting money.
    optRounds = new Check3D(fraParams, QStringLiteral("optRounds"));
    optRounds->SetCaption(QStringLiteral("Fixed number of rounds"));
    optRounds->Move(120, 300, 4300, 255);
    optRounds->OnClick = [this](int value) { RoundsClick(value); };
    Panel3D3 = MakeLabelPanel(fraParams, QStringLiteral("Panel3D3"), QStringLiteral("Penetration by Percent"), 120,
                              660, 4300, 330);
    Panel3D3->SetAlignment(AlignCenterMiddle);
    scrdealpercent = new HScrollBar(fraParams, QStringLiteral("scrdealpercent"));
    scrdealpercent->Move(120, 1100, 3200, 300);
    // The bar itself goes down to 0, but PenetrationChange lifts anything below 25.
    scrdealpercent->SetMin(0);
    scrdealpercent->SetMax(100);
    scrdealpercent->SetLargeChange(10);
    scrdealpercent->OnChange = [this] { PenetrationChange(); };
    // Connected as well as OnChange so that the percentage follows the bar while it is being
    // dragged.
    scrdealpercent->OnScroll = [this] { PenetrationChange(); };
    optdealpercent = new Label(fraParams, QStringLiteral("optdealpercent"));
    optdealpercent->Move(3450, 1080, 960, 340);
    optdealpercent->SetAlignment(vbCenter);
    optdealpercent->SetBorderStyle(1);
    spnRounds = new Spinner(fraParams, QStringLiteral("spnRounds"));
    // Same place as the percentage label; ShowRoundsControls shows one and hides the other.
    spnRounds->Move(3450, 1080, 960, 340);
    spnRounds->SetMin(1);
    spnRounds->SetMax(20);
    spnRounds->SetVisible(false);

    Panel3D4 = MakeLabelPanel(fraParams, QStringLiteral("Panel3D4"), QStringLiteral(" Decks"), 120, 1650, 2600, 360);
    optdecks = new Spinner(fraParams, QStringLiteral("optdecks"));
    optdecks->Move(2850, 1650, 1000, 360);
    optdecks->SetMin(1);
    optdecks->SetMax(8);
    optdecks->OnChange = [this] { DecksChange(); };
    Panel3D5 = MakeLabelPanel(fraParams, QStringLiteral("Panel3D5"), QStringLiteral(" Other Players"), 120, 2150,
                              2600, 360);
    optplayers = new Spinner(fraParams, QStringLiteral("optplayers"));
    optplayers->Move(2850, 2150, 1000, 360);
    optplayers->SetMin(0);
    // This is just the spinner's outer limit; PlayersChange keeps the number at least two below
    // the seats available.
    optplayers->SetMax(7);
    optplayers->OnChange = [this] { PlayersChange(); };
    Panel3D6 = MakeLabelPanel(fraParams, QStringLiteral("Panel3D6"), QStringLiteral(" Burn Cards"), 120, 2650, 2600,
                              360);
    optburn = new Spinner(fraParams, QStringLiteral("optburn"));
    optburn->Move(2850, 2650, 1000, 360);
    optburn->SetMin(0);
    optburn->SetMax(5);
    Panel3D1.Add(MakeLabelPanel(fraParams, QStringLiteral("Panel3D1"), QStringLiteral(" Starting Money"), 120, 3150,
                                2600, 360, 0));
    startmoney = new TextBox(fraParams, QStringLiteral("startmoney"));
    startmoney->Move(2850, 3150, 1560, 360);
    startmoney->SetAlignment(vbRightJustify);
    startmoney->OnLostFocus = [this] { StartMoneyLostFocus(); };

    // The hidden expertise panel.
    pnlExp = MakeLabelPanel(this, QStringLiteral("pnlExp"), QStringLiteral(" Expertise:"), 120, 6120, 4560, 420);
    pnlExp->SetVisible(false);
    optExp.Setup = [this](Option3D& b) { b.OnClick = [this, &b](int value) { ExpertiseClick(b.Index(), value); }; };
    const char* const levels[3] = {"Novice", "Experienced", "Maven"};
    // The indices are the stored expertise levels, which start at 1, hence levels[i - 1].
    for (int i = 1; i <= 3; ++i) {
        auto* b = new Option3D(pnlExp, QStringLiteral("optExp"), i);
        b->SetCaption(QString::fromLatin1(levels[i - 1]));
        b->Move(1300 + 1080 * (i - 1), 80, 1060, 255);
        optExp.Add(b);
    }

    // Bottom row.
    cmdOptOK = new CommandButton(this, QStringLiteral("cmdOptOK"));
    cmdOptOK->SetCaption(QStringLiteral("&OK"));
    cmdOptOK->Move(4800, 6150, 1800, 450);
    cmdOptOK->OnClick = [this] { OkClick(); };
    cmdball = new PictureButton(this, QStringLiteral("cmdball"));
    cmdball->SetCaption(QStringLiteral("?"));
    cmdball->Move(6840, 6150, 600, 450);
    cmdball->SetToolTipText(QStringLiteral("Help balloons on or off"));
    cmdball->OnClick = [this] { BalloonClick(); };
    cmdhelp = new PictureButton(this, QStringLiteral("cmdhelp"));
    cmdhelp->SetCaption(QStringLiteral("Help"));
    cmdhelp->Move(7560, 6150, 1800, 450);
    cmdhelp->OnClick = [this] { HelpClick(); };
}

// LoadComplete goes to 0 first and to -1 only after the boxes and lists are filled. In between,
// setting a control does not start the interlocks, an expertise change or the combo handlers.
void SettingsForm::Form_Load() {
    PlayerRecord& p = game.CurrentPlayer;
    LoadComplete = 0;
    ApplyColorScheme(*this);
    optdealpercent->SetBackColor(RGB(255, 255, 255));
    game.HighlightedControl = 0;

    if (p.ExpertiseLevel == 0) p.ExpertiseLevel = 1;
    // Noted before the fixed-rounds box is set, since its handler writes to the record.
    // DiscardChanges restores this value.
    roundsAtLoad_ = p.RoundsPerShoe;
    if (optExp.Exists(p.ExpertiseLevel)) optExp(p.ExpertiseLevel).SetValue(true);

    optRounds->SetValue(p.RoundsPerShoe > 0);
    ShowRoundsControls();

    ApplyShoeAndSpeedSettings(QStringLiteral("G"));
    optdecks->SetValue(p.Decks);
    optplayers->SetValue(p.ComputerPlayers);
    optspeed(0).SetValue(p.DealerSpeed);
    optspeed(1).SetValue(p.PlayersSpeed);
    optspeed(2).SetValue(p.BetInsureSpeed);
    optspeed(3).SetValue(p.PayoffSpeed);

    if (p.EffectsVolume == 0) p.EffectsVolume = 76;
    if (p.VoiceVolume == 0) p.VoiceVolume = 82;
    if (p.AnimationSpeed == 0) p.AnimationSpeed = 10;
    // The default speed of 10 puts the bar at 17; OkClick turns it back with the same subtraction.
    optspeed(4).SetValue(27 - p.AnimationSpeed);
    startmoney->SetText(FormatMoney(p.StartMoney.ToInteger()));
    optburn->SetValue(p.BurnCards);

    // Casino mode replaces the source of the rule boxes only. The environment boxes and all the
    // other controls still show the player's record.
    const bool casino = game.CasinoEditMode;
    for (int n = 0; n <= 99; ++n) {
        if (!optx.Exists(n)) continue;
        const char flag = casino ? game.CurrentCasino.RuleFlags[static_cast<std::size_t>(n)]
                                 : p.OptionFlagsLow[static_cast<std::size_t>(n)];
        // Just the letter Y counts as ticked; a blank or any other character shows as unticked.
        optx(n).SetValue(flag == 'Y');
    }
    for (int n = 100; n <= 202; ++n)
        if (opte.Exists(n)) opte(n).SetValue(p.OptionFlagsHigh[static_cast<std::size_t>(n - 100)] == 'Y');

    optdealpercent->SetCaption(QString::number(p.Penetration));
    scrdealpercent->SetValue(p.Penetration);
    // Called directly so that a stored penetration below 25 is shown as 25, whatever events
    // setting the bar has raised.
    PenetrationChange();

    CenterForm(this);
    // Must come before the next call, which looks for this -1 and turns it into 3.
    game.SettingsLoading = -1;
    InitSeatTableIfEmpty();
    DoExpert();
    cmdOptOK->SetDefault(true);

    // Cleared first so that loading again does not double the entries. Both lists must be full
    // before SelectDoubleEntries picks from them.
    cmbHDD->Clear();
    for (const char* e : kHardEntries) cmbHDD->AddItem(QString::fromLatin1(e));
    cmbSDD->Clear();
    for (const char* e : kSoftEntries) cmbSDD->AddItem(QString::fromLatin1(e));
    SelectDoubleEntries();

    LoadComplete = -1;
    SetHelpContextID(231);
    SetMousePointer(MousePointer::Default);
    ExplainWindow(this, 183);
}

// Works out the list entries from the hidden boxes, the reverse of HardDoubleClick and
// SoftDoubleClick. The hard entries match only the five rows of kHardBoxes; any other mix, such as
// 24 ticked without 22, leaves `hard` at -1.
void SettingsForm::SelectDoubleEntries() {
    auto ticked = [this](int n) { return optx.Exists(n) && optx(n).Value(); };
    const bool b22 = ticked(22), b24 = ticked(24), b36 = ticked(36), b33 = ticked(33);
    int hard = -1;
    if (b22 && b24 && b36 && b33) hard = 4;
    else if (b22 && b24 && b36) hard = 3;
    else if (b22 && b24 && !b36 && !b33) hard = 2;
    else if (b22 && !b24 && !b36 && !b33) hard = 1;
    else if (!b22 && !b24 && !b36 && !b33) hard = 0;
    if (hard >= 0) cmbHDD->SetListIndex(hard);
    else cmbHDD->SetText(QStringLiteral("Any hard count"));

    // Box 1 is tested first because "Any soft hand" ticks both soft boxes; the other order would
    // show it as "A8 and A9 only".
    const int soft = ticked(1) ? 2 : ticked(78) ? 1 : 0;
    cmbSDD->SetListIndex(soft);
}

void SettingsForm::Form_Activate() {
    SetMousePointer(MousePointer::Default);
    ColorBalloonButton(*cmdball, !GetOption(OptBalloonsOff));
    game.SettingsHwnd = hWnd();
    BlnSetParent(this);
}

// Only the close box is handled here. OkClick also ends in Unload, and discarding then would undo
// the rounds it has just stored.
void SettingsForm::Form_QueryUnload(int& cancel, UnloadMode mode) {
    (void)cancel;
    // The close box leaves the window without storing it.
    if (mode == UnloadMode::FormControlMenu) DiscardChanges();
}

void SettingsForm::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    if (keyCode != vbKeyEscape) return;
    // Zeroed so that the focused control does not act on Esc as well.
    keyCode = 0;
    CloseWithoutSaving();
}

void SettingsForm::DiscardChanges() {
    // The fixed-rounds box writes the record's rounds at once; the values in play go back to the stored ones.
    game.CurrentPlayer.RoundsPerShoe = static_cast<std::int16_t>(roundsAtLoad_);
    ApplyShoeAndSpeedSettings(QStringLiteral("G"));
}

// Does nothing while OkClick is running, for example while its message about the starting money is
// open, or when the window is already unloaded.
void SettingsForm::CloseWithoutSaving() {
    if (okRunning_ || !IsLoaded()) return;
    DiscardChanges();
    Unload();
}

void SettingsForm::Form_Unload(int& cancel) {
    (void)cancel;
    // Runs however the window is left, so the volume in use ends up as the record has it.
    SetWaveVolume(game.CurrentPlayer.EffectsVolume);
    AttachHelpBalloonToTable();
}

// Checks the money first, so a bad entry leaves the window open with nothing stored. The options
// follow, then the shoe and speed values, and the save comes last. In view-only mode it acts like
// the close box.
void SettingsForm::OkClick() {
    if (okRunning_) return;
    okRunning_ = true;
    // Clears the flag on each way out, early returns included; otherwise one rejected amount would
    // leave OK and Esc dead.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{okRunning_};

    if (game.SettingsViewOnly) {
        DiscardChanges();
        Unload();
        return;
    }
    // Enter presses OK without the start-money box losing the focus: its check runs here as well.
    int money = 0;
    if (!ParseStartMoney(startmoney->Text(), money)) {
        StartMoneyLostFocus();
        return;
    }
    PlayerRecord& p = game.CurrentPlayer;
    // In casino mode these boxes show the casino's rules, so they are passed on only when
    // `game.CasinoRuleOptions` allows it.
    if (!game.CasinoEditMode || game.CasinoRuleOptions)
        for (int n = 0; n <= 99; ++n)
            if (optx.Exists(n)) SetOption(n, optx(n).Value());
    for (int n = 100; n <= 202; ++n)
        if (opte.Exists(n)) SetOption(n, opte(n).Value());

    ShoeAndSpeedControls c;
    c.Decks = optdecks->Value();
    // Read from the label rather than the bar; PenetrationChange keeps its text in step and never
    // lets it show less than 25.
    c.DealPercent = optdealpercent->Caption().trimmed().toInt();
    for (int i = 0; i < 4; ++i) c.Speeds[i] = optspeed(i).Value();
    c.AnimationBar = optspeed(4).Value();
    c.Players = optplayers->Value();
    c.Burn = optburn->Value();
    ApplyShoeAndSpeedSettings(QStringLiteral("S"), c);
    // Has to follow the "S" call: this one is given no controls and brings the values in play into
    // line with what is stored.
    ApplyShoeAndSpeedSettings(QStringLiteral("G"));
    p.StartMoney = Currency(money);
    ComputeDelays();
    if (p.EffectsVolume == 0) p.EffectsVolume = 76;
    if (p.VoiceVolume == 0) p.VoiceVolume = 82;
    p.AnimationSpeed = static_cast<std::int16_t>(27 - optspeed(4).Value());
    // Needed because the spinner has no handler of its own. With the box unticked, RoundsClick has
    // already set the record's rounds to 0.
    if (optRounds->Value()) p.RoundsPerShoe = static_cast<std::int16_t>(spnRounds->Value());
    // Written once everything is in the record, the fixed rounds included.
    if (!game.CasinoEditMode) SavePlayerRecord();
    // ShowSettingsWindow reads this after the window has closed, so it must be set before Unload.
    visitStored = true;
    Unload();
}

void SettingsForm::RuleClick(int element, int value) {
    // The load shows the stored flags as they are; the interlocks follow the user's changes.
    if (LoadComplete == 0) return;
    WindowRuleBoxes boxes(*this);
    RunRuleInterlocks(boxes, element, value);
}

// Keeps related boxes consistent: tips that follow the bet need tipping, while play buttons and
// discard tray, wonging and team play, and the two hole-card options exclude each other. A box is
// cleared only when its partner is ticked, so the change cannot bounce back and forth.
void SettingsForm::EnvironmentClick(int element, int value) {
    const bool ticked = value != 0;
    auto set = [this](int n, bool on) {
        if (opte.Exists(n)) opte(n).SetValue(on);
    };
    if (element == OptBalloonsOff) SwitchHelpBalloons(!ticked);
    if (element == OptTipping && !ticked) set(OptTipsFollowBet, false);
    if (element == OptTipsFollowBet && ticked) set(OptTipping, true);
    // Leaves two seats free, so with seven seats at most five other players remain.
    if (LoadComplete != 0 && game.SeatCount > 0 && optplayers->Value() > game.SeatCount - 2)
        optplayers->SetValue(game.SeatCount - 2);
    if (element == OptPlayButtons && ticked) set(OptDiscardTray, false);
    if (element == OptDiscardTray && ticked) set(OptPlayButtons, false);
    if (element == kOptAllowFullPenetration && !ticked) PenetrationChange();
    if (element == OptWonging && ticked) set(OptTeamPlay, false);
    if (element == OptPeekHoleCardOnCheck && ticked) set(OptFlashHoleCard, false);
    if (element == OptFlashHoleCard && ticked) set(OptPeekHoleCardOnCheck, false);
    if ((element == OptUnboldFonts || element == OptWindowsColors) && LoadComplete != 0) {
        // Both options are stored at once, ahead of OK, because PickColorScheme is not given the
        // boxes.
        SetOption(OptUnboldFonts, opte.Exists(OptUnboldFonts) && opte(OptUnboldFonts).Value());
        SetOption(OptWindowsColors, opte.Exists(OptWindowsColors) && opte(OptWindowsColors).Value());
        PickColorScheme();
        ApplyColorScheme(*this);
        cmdOptOK->Refresh();
    }
}

void SettingsForm::PenetrationChange() {
    if (scrdealpercent->Value() < 25) {
        scrdealpercent->SetValue(25);  // raises this handler again, which shows 25
        return;
    }
    // This text is more than display: OkClick reads the percentage to store from it.
    optdealpercent->SetCaption(QString::number(scrdealpercent->Value()));
    optdealpercent->Refresh();
    scrdealpercent->Refresh();
}

// Turns the chosen entry into ticks on the hidden boxes, which are what gets stored. Entry 2, "11,
// 10 or 9", ticks the first two and clears the others.
void SettingsForm::HardDoubleClick() {
    if (LoadComplete != -1) return;
    const int entry = cmbHDD->ListIndex();
    if (entry < 0 || entry > 4) return;
    // The order must match the columns of kHardBoxes.
    const int boxes[4] = {OptDoubleOn10And11, OptDoubleOn9, OptDoubleOn8, OptDoubleAnyHard};
    for (int i = 0; i < 4; ++i)
        if (optx.Exists(boxes[i])) optx(boxes[i]).SetValue(kHardBoxes[entry][i]);
}

void SettingsForm::SoftDoubleClick() {
    if (LoadComplete != -1) return;
    auto set = [this](int n, bool on) {
        if (optx.Exists(n)) optx(n).SetValue(on);
    };
    switch (cmbSDD->ListIndex()) {
        case 0:
            set(OptDoubleAnySoft, false);
            set(OptDoubleSoftA8A9Only, false);
            break;
        case 1:
            set(OptDoubleAnySoft, false);
            set(OptDoubleSoftA8A9Only, true);
            break;
        case 2:
            set(OptDoubleSoftA8A9Only, true);
            set(OptDoubleAnySoft, true);
            break;
        // With nothing selected the list index is -1, and both boxes keep their state.
        default:
            break;
    }
}

void SettingsForm::DecksChange() {
    if (optdecks->Value() == 1) PenetrationChange();
}

// The limit counts seats, and two of them are not open to other players. An unknown seat count of
// 0 is taken as 6, which allows four.
void SettingsForm::PlayersChange() {
    int limit = game.SeatCount == 0 ? 6 : game.SeatCount;
    if (GetOption(OptLifelike)) limit = LifelikeSpotCount;  // the felt's spots, two of them the user's
    // A click moves the spinner by one: this undoes a step past the limit.
    if (optplayers->Value() > limit - 2) optplayers->SetValue(optplayers->Value() - 1);
    PenetrationChange();
}

// Writes to the record at once instead of waiting for OK, which is why DiscardChanges has to
// restore it. A count already stored is kept when the box is ticked; 5 is used only where there
// was none.
void SettingsForm::RoundsClick(int value) {
    PlayerRecord& p = game.CurrentPlayer;
    if (value != 0) {
        if (p.RoundsPerShoe == 0) p.RoundsPerShoe = 5;
    } else {
        p.RoundsPerShoe = 0;
    }
    ShowRoundsControls();
}

// Follows the record, not the tick box, so the record must be updated first. The percentage stays
// in its hidden label and is still stored by OK.
void SettingsForm::ShowRoundsControls() {
    const int rounds = game.CurrentPlayer.RoundsPerShoe;
    spnRounds->SetVisible(rounds > 0);
    scrdealpercent->SetEnabled(rounds == 0);
    optdealpercent->SetVisible(rounds == 0);
    if (rounds > 0) {
        spnRounds->SetValue(rounds);
        Panel3D3->SetCaption(QStringLiteral("Penetration by Rounds"));
    } else {
        Panel3D3->SetCaption(QStringLiteral("Penetration by Percent"));
    }
}

// Rewrites a valid entry as it will be stored, so "12345.7" turns into "10,000". An invalid one
// gets a message, the focus returns to the box and the result is false.
bool SettingsForm::StartMoneyLostFocus() {
    int amount = 0;
    if (!ParseStartMoney(startmoney->Text(), amount)) {
        MsgBox(QStringLiteral("Non-numeric character found in START MONEY box"), vbExclamation | vbOKOnly,
               QStringLiteral("Input Error"));
        startmoney->SetFocus();
        return false;
    }
    startmoney->SetText(FormatMoney(amount));
    return true;
}

void SettingsForm::ExpertiseClick(int index, int value) {
    // The buttons are hidden; Load's selection of the stored level is not a choice of the user.
    if (LoadComplete == 0) return;
    PlayerRecord& p = game.CurrentPlayer;
    // Looks at the level held before this click; the new one is put in two lines further down.
    if (p.ExpertiseLevel == 1) SetOption(OptVoiceHandTotals, true);
    else SetOption(OptHideHandSigns, true);
    // A value of 0 means the button was switched off, so its index is not the chosen level.
    if (value != 0) p.ExpertiseLevel = static_cast<std::int16_t>(index);
    DoExpert();
    SavePlayerRecord();
}

void SettingsForm::BalloonClick() { ToggleHelpBalloons(*cmdball); }

void SettingsForm::HelpClick() {
    HideHelpBalloon();
    SetMousePointer(MousePointer::Hourglass);
    ShowHelpTopic(game.AppFolder, 231);
    SetMousePointer(MousePointer::Default);
}

// A negative HighlightedControl holds a control's number minus 1000, so -990 means control 10.
// Zero and above is left alone, and a number beyond the window's controls is ignored.
void SettingsForm::ClearControlHighlight() {
    if (game.HighlightedControl >= 0) return;
    const int number = game.HighlightedControl + 1000;
    if (number >= 0 && number < ControlCount()) Controls()[static_cast<std::size_t>(number)]->SetForeColor(RGB(0, 0, 0));
}

// Works over two calls: the first turns 10 into -990, and the next finds it negative and sets that
// control's text back to black.
void SettingsForm::ClearOrShiftControlHighlight() {
    if (game.HighlightedControl < 0) ClearControlHighlight();
    else game.HighlightedControl -= 1000;
}

void SettingsForm::UntickFirstRoundAdvanceOption(int value) {
    if (value != 0 && opte.Exists(OptTwoAdvanceFirstRound)) opte(OptTwoAdvanceFirstRound).SetValue(false);
}

void SettingsForm::StoreNamesHeaderChoice(int value) {
    game.NamesHeader.Block164 = static_cast<std::int16_t>(value);
    SaveNamesHeader();
}

FormRef<SettingsForm>& SettingsWindow() {
    static FormRef<SettingsForm> ref;
    return ref;
}

void UnloadSettingsWindow() { SettingsWindow().Unload(); }

namespace {

// Set while the round's end applies the changes that waited for it.
bool applyingDeferred = false;

// Whether two records hold the same values in the settings window's fields.
bool SameWindowSettings(const PlayerRecord& a, const PlayerRecord& b) {
    // Copies b's window fields over a copy of a and compares the encoded bytes. Differences in
    // other fields do not count, as they never reach the copy.
    PlayerRecord merged = a;
    CopySettingsWindowFields(b, merged);
    return EncodeRecord(merged) == EncodeRecord(a);
}

}  // namespace

// The one list of what belongs to the settings window, used to take edits over, to put the old
// values back and to compare. A setting left out would not be held back until the round's end.
void CopySettingsWindowFields(const PlayerRecord& from, PlayerRecord& to) {
    for (const RuleBoxDesign& d : kRuleBoxes) SetOption(to, d.option, GetOption(from, d.option));
    // The hand-signs option has no box here, but ExpertiseClick changes it, so it has to travel
    // along.
    for (int n : {static_cast<int>(OptSoundOn), static_cast<int>(OptVoiceHandTotals),
                  static_cast<int>(OptHideHandSigns)})
        SetOption(to, n, GetOption(from, n));
    to.Decks = from.Decks;
    to.Penetration = from.Penetration;
    to.DealerSpeed = from.DealerSpeed;
    to.PlayersSpeed = from.PlayersSpeed;
    to.BetInsureSpeed = from.BetInsureSpeed;
    to.PayoffSpeed = from.PayoffSpeed;
    to.AnimationSpeed = from.AnimationSpeed;
    to.ComputerPlayers = from.ComputerPlayers;
    to.BurnCards = from.BurnCards;
    to.RoundsPerShoe = from.RoundsPerShoe;
    to.StartMoney = from.StartMoney;
    to.EffectsVolume = from.EffectsVolume;
    to.VoiceVolume = from.VoiceVolume;
    to.ExpertiseLevel = from.ExpertiseLevel;
    to.RemovedCards = from.RemovedCards;
    to.SeatPlayStyle = from.SeatPlayStyle;
    to.SeatBetStyle = from.SeatBetStyle;
    to.SeatEndPlay = from.SeatEndPlay;
    to.SeatBetSize = from.SeatBetSize;
    to.SeatKind = from.SeatKind;
    to.SeatInPlay = from.SeatInPlay;
    to.SeatNames = from.SeatNames;
    // FillDefaultSeatTable sets this together with the seat arrays, so it is copied with them.
    to.Block774 = from.Block774;
}

// Unloading first makes Form_Load run again with the current record. Between rounds the edits go
// straight into force; during a round they are held back.
void ShowSettingsWindow() {
    UnloadSettingsWindow();
    game.SettingsViewOnly = false;
    PlayerRecord& p = game.CurrentPlayer;

    if (!game.RoundInProgress) {
        // Must happen before Show, since Form_Load fills the controls from the record.
        if (game.SettingsDeferred) {
            // The changes made during the last round: in effect from now on (and shown, if the window opens).
            CopySettingsWindowFields(game.SettingsDeferredRecord, p);
            game.SettingsDeferred = false;
            ApplyShoeAndSpeedSettings(QStringLiteral("G"));
        }
        // Set when ApplyDeferredSettings is the caller: the waiting settings have been taken over,
        // and no window is wanted.
        if (applyingDeferred) return;
        SettingsWindow()->Show(vbModal);
        return;
    }

    // During a round the hand goes on with the settings it started with: the window edits a copy of them, and
    // the round's end takes the copy over.
    const PlayerRecord before = p;
    // Loading the window and pressing OK both recompute these values, so the running hand's own
    // are noted here and put back below.
    const int decks = game.DecksInPlay, players = game.PlayersInPlay, penetration = game.PenetrationInPlay,
              penetrationCopy = game.PenetrationCopy, burn = game.BurnCardsInPlay;
    const float dealDelay = game.DealDelay, payoffDelay = game.PayoffDelay, playerDelay = game.PlayerDelay,
                betWait = game.BetInsureWait;
    // On a second visit in the same round, the window shows the changes already waiting rather
    // than the settings the hand is using.
    if (game.SettingsDeferred) CopySettingsWindowFields(game.SettingsDeferredRecord, p);
    visitStored = false;
    SettingsWindow()->Show(vbModal);
    // The edited record must be copied before the next line overwrites its window fields. Other
    // fields of the record keep whatever they became during the visit.
    const PlayerRecord edited = p;
    CopySettingsWindowFields(before, p);
    game.DecksInPlay = decks;
    game.PlayersInPlay = players;
    game.PenetrationInPlay = penetration;
    game.PenetrationCopy = penetrationCopy;
    game.BurnCardsInPlay = burn;
    game.DealDelay = dealDelay;
    game.PayoffDelay = payoffDelay;
    game.PlayerDelay = playerDelay;
    game.BetInsureWait = betWait;
    // Left without storing: whatever waited for the round's end still waits, and nothing new does.
    if (!visitStored) return;
    // The user has gone back to the settings in force, so an earlier waiting change is dropped as
    // well.
    if (SameWindowSettings(before, edited)) {
        game.SettingsDeferred = false;
        SavePlayerRecord();
        return;
    }
    game.SettingsDeferredRecord = edited;
    game.SettingsDeferred = true;
    // Outside casino mode OK has saved the edited record; this saves it again with the settings
    // the round is still using.
    SavePlayerRecord();
    ShowMessageWindow(QStringLiteral("Your new settings take effect when this round is over."));
}

// Does nothing unless changes are waiting and the round is over. `applyingDeferred` also stops a
// nested call and tells ShowSettingsWindow not to open the window.
void ApplyDeferredSettings() {
    if (!game.SettingsDeferred || game.RoundInProgress || applyingDeferred) return;
    applyingDeferred = true;
    struct Reset {
        ~Reset() { applyingDeferred = false; }
    } reset;
    // ApplySettings notes the settings in force, takes the waiting ones over through ShowSettingsWindow (which
    // shows no window now) and rebuilds what they change.
    ApplySettings(SettingsCodeOpenWindow);
}

// Moves the waiting settings into the record and saves them without touching the values in play.
// Unlike ApplyDeferredSettings it does not ask whether a round is running.
void KeepDeferredSettings() {
    if (!game.SettingsDeferred) return;
    CopySettingsWindowFields(game.SettingsDeferredRecord, game.CurrentPlayer);
    game.SettingsDeferred = false;
    SavePlayerRecord();
}

// A play style of 0 for seat 1 marks the table as empty. The defaults put 2 there, so a filled
// table is not overwritten later.
void InitSeatTableIfEmpty() {
    if (game.CurrentPlayer.SeatPlayStyle[1] == 0) FillDefaultSeatTable();
    if (game.SettingsLoading == -1) game.SettingsLoading = 3;
}

// Seats count from 1, so the leading 0 in each array is only a placeholder. A column is one seat:
// seat 3 gets play 2, bet 2, end 2, size 3, kind 1 and in-play -1.
void FillDefaultSeatTable() {
    PlayerRecord& p = game.CurrentPlayer;
    constexpr std::int16_t play[7] = {0, 2, 1, 2, 2, 1, 2};
    constexpr std::int16_t bet[7] = {0, 2, 3, 2, 2, 2, 2};
    constexpr std::int16_t end[7] = {0, 2, 2, 2, 3, 2, 2};
    constexpr std::int16_t size[7] = {0, 1, 2, 3, 1, 2, 3};
    constexpr std::int16_t kind[7] = {0, 0, 1, 1, 2, 1, 1};
    constexpr std::int16_t inPlay[7] = {0, 0, -1, -1, -1, -1, -1};
    for (std::size_t s = 1; s <= 6; ++s) {
        p.SeatPlayStyle[s] = play[s];
        p.SeatBetStyle[s] = bet[s];
        p.SeatEndPlay[s] = end[s];
        p.SeatBetSize[s] = size[s];
        p.SeatKind[s] = kind[s];
        p.SeatInPlay[s] = inPlay[s];
        // Padded to ten characters, so "Player 1" is followed by two blanks.
        p.SeatNames[s] = QStringLiteral("Player %1").arg(s).leftJustified(10, QLatin1Char(' '));
    }
    p.Block774 = 5;
}

}  // namespace dmbj
