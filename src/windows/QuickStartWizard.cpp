/*
 * Runs a modal tutorial that teaches by playing on the live table: the window shows the lesson
 * text while a timer changes the shared `game` state and redraws the table. Opening saves the
 * values the lessons will change, then acts as a click on Next. A click first puts the table back,
 * then picks the step, places the window and enters the step; later ticks act on `WizardStep`.
 * Clicks can arrive while a step or a tick is still waiting, so `entry_`, `closing_` and
 * `ticking_` let the interrupted code see that it is out of date. Closing writes the saved values
 * back before the player record is stored.
 */
#include "windows/QuickStartWizard.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "geometry/ControlStrip.h"
#include "geometry/DiscardTray.h"
#include "geometry/ShoePictures.h"
#include "geometry/TableWindow.h"
#include "platform/Currency.h"
#include "builder/WindowPlace.h"
#include "geometry/TableControls.h"
#include "statistics/PopupStats.h"
#include "input/MenuBand.h"
#include "session/ColorScheme.h"
#include "platform/Dialogs.h"
#include "platform/Units.h"
#include "presentation/BackBuffer.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/RoundCommon.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "session/PlayerFile.h"
#include "session/SharedUtilities.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {

namespace {

// Twips in one pixel. The form is placed in twips, while the table's client origin comes in
// pixels.
constexpr double Tpp = TwipsPerPixelUnit;
constexpr int WizardWidth = 3585, WizardHeight = 2235;
// Matches the last case of `StepText` and `EnterStep`; a new lesson needs this number, both
// switches and, if it moves, `Timer1_Timer` changed together.
constexpr int LastStep = 13;

// May give null, so callers test the pointer before they touch a control.
TableForm* Table() { return TableWindow().Peek(); }

// Exact halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14.
int RoundedHalfEven(double v) { return static_cast<int>(RoundHalfEven(v)); }

// The chip area of the user's first spot: x, y0 and the two heights.
struct ChipArea {
    // `hA` is one chip height more than `hB`, apart from rounding.
    int x = 0, y0 = 0, hA = 0, hB = 0;
};

// Works out where the demonstration chips lie, from the seat's line and the hand's bet place. With
// a seat line at 400, a chip height of 20 and a bet place at y 410, the top is 400 - 30 = 370, so
// `y0` is 370, `hA` 60 and `hB` 40.
ChipArea FirstSpotChipArea() {
    ChipArea a;
    // Hands are numbered six to a seat, so hand 13 belongs to seat 2. Both indexes are clamped
    // because they go straight into arrays.
    const int hand = std::clamp(game.UserSpot1, 0, state::HandCount - 1);
    const int seat = std::clamp(game.UserSpot1 / 6, 0, 7);
    const double top = game.SeatSpotY[static_cast<std::size_t>(seat)] - 1.5 * game.ChipHeight;
    const double betY = game.BetPlace[static_cast<std::size_t>(hand)].y();
    a.x = game.BetPlace[static_cast<std::size_t>(hand)].x();
    a.y0 = RoundedHalfEven(top);
    a.hA = RoundedHalfEven(betY - top + game.ChipHeight);
    a.hB = RoundedHalfEven(betY - top);
    return a;
}

// The demonstration arrows on the table (arrow1 horizontal, arrow2 vertical), made at their first use.
PictureBox* TableArrow(int which) {
    // The arrow is a child of the table window and is looked up by name, so later calls get the
    // same picture back, and a newly loaded table gets its own. Returns null without a table.
    TableForm* table = Table();
    if (!table) return nullptr;
    const QString name = QStringLiteral("arrow%1").arg(which);
    if (auto* found = dynamic_cast<PictureBox*>(table->FindControl(name))) return found;
    auto* arrow = new PictureBox(table, name);
    arrow->SetBorderStyle(0);
    const bool across = which == 1;
    const int w = across ? 48 : 24, h = across ? 24 : 48;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(0, 128, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 255, 0));
    QPolygonF shape;
    if (across)
        shape << QPointF(2, 8) << QPointF(30, 8) << QPointF(30, 2) << QPointF(46, 12) << QPointF(30, 22)
              << QPointF(30, 16) << QPointF(2, 16);
    else
        shape << QPointF(8, 2) << QPointF(16, 2) << QPointF(16, 30) << QPointF(22, 30) << QPointF(12, 46)
              << QPointF(2, 30) << QPointF(8, 30);
    p.drawPolygon(shape);
    // Painting is ended before the image is handed to the control.
    p.end();
    arrow->Move(0, 0, w, h);
    arrow->SetPicture(img);
    // Starts hidden; `EnterStep` shows it for its lesson and `RestoreTable` hides it at the next
    // click.
    arrow->SetVisible(false);
    return arrow;
}

// Looks the arrow up without creating it, so hiding one that was never used does nothing.
void HideArrow(int which) {
    if (TableForm* table = Table())
        if (Control* c = table->FindControl(QStringLiteral("arrow%1").arg(which))) c->SetVisible(false);
}

void ShowMenuBand(bool on) { SetMenuBandVisible(on); }


}  // namespace

// A number outside 0 to 13 gives an empty string.
QString QuickStartForm::StepText(int step) {
    switch (step) {
        case 0:
            return QStringLiteral(
                "This is the Quick Start Wizard. It is used to provide basic instructions on playing this game. Press "
                "the NEXT button below to step through the wizard. You can invoke the wizard later by selecting FILE "
                "then Quick Start Wizard from the menu.");
        case 1:
            return QStringLiteral(
                "The menu is normallly hidden. To use it, simply move the cursor to the top of the screen. Alt-M can "
                "also be used to call up a menu.");
        case 2:
            return QStringLiteral(
                "As the cards are dealt, you will see a shoe that contains the cards that have not yet been played.");
        case 3: return QStringLiteral("You can change the limits by clicking on the Table Limit Sign with the mouse.");
        case 4:
            return QStringLiteral(
                "The discard tray can be used to determine the number of cards that have been removed from the table.");
        case 5:
            return QStringLiteral(
                "Your bankroll is displayed in chips and text. The denominations shown depend on the table limits.");
        case 6:
            return QStringLiteral(
                "To bet, pick up chips by clicking on them with the mouse. Then, drag the chips to one of the betting "
                "circles. When you reach the circle, release the mouse button to drop them. You can bet in any circle "
                "that contains '$0'.");
        case 7:
            return QStringLiteral(
                "To remove a chip stack from the table, just  click on it. It will float back to your bankroll.");
        case 8:
            return QStringLiteral(
                "To make an insurance bet, drag the chips to the Insurance Line. Clicking anywhere in the bankroll will "
                "automatically pick up the correct number of chips.");
        case 9:
            return QStringLiteral(
                "To hit a hand, scratch the table vertically. That is, push down the mouse button and drag the mouse "
                "up, down or both, then release the button. You can also use the keyboard or the control bar at the "
                "bottom of the screen.");
        case 10:
            return QStringLiteral(
                "Standing is performed by waving the hand. Push the mouse buton and move the mouse horizontally, once "
                "or back and forth, and release the button.");
        case 11:
            return QStringLiteral(
                "Popup stats can be displayed by moving the cursor over one of the four hot spots on the control bar "
                "at the bottom of the screen. There is no need to click.");
        case 12:
            return QStringLiteral(
                "You can start the Deal by double-clicking the table, hitting G (for Go), or by clicking Deal on the "
                "control bar at the bottom.");
        case 13: return QStringLiteral("DONE");
        default: return {};
    }
}

QuickStartForm::QuickStartForm() : Form(QStringLiteral("frmquick")) {
    SetCaption(QStringLiteral("Quick Start Wizard"));
    SetBorderStyle(3);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetClientSize(WizardWidth, WizardHeight);
    SetBackColor(RGB(192, 192, 192));
    SetControlsFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    pp = new Panel3D(this, QStringLiteral("pp"));
    pp->Move(0, 0, 3615, 1875);
    pp->SetAlignment(AlignCenterMiddle);
    pp->SetBorderWidth(6);
    // Listed from left to right, while the index is the action: 0 Next, 1 Back, 2 Exit. At 1200
    // wide they leave gaps of 15 and run from -15 to 3615, as far right as the panel; the top of
    // 1845 plus 390 ends exactly at `WizardHeight`.
    static const struct {
        int index, left;
        const char* caption;
    } buttons[] = {{1, -15, "&Back"}, {0, 1200, "&Next"}, {2, 2415, "E&xit"}};
    // The index is captured by value, so each button keeps passing its own number to
    // `cmdcmd_Click`.
    cmdcmd.Setup = [this](Command3D& b) {
        const int index = b.Index();
        b.OnClick = [this, index] { cmdcmd_Click(index); };
    };
    for (const auto& b : buttons) {
        auto* button = new Command3D(this, QStringLiteral("cmdcmd"), b.index);
        button->Move(b.left, 1845, 1200, 390);
        button->SetCaption(QString::fromLatin1(b.caption));
        cmdcmd.Add(button);
    }
    // Esc leaves the lessons as Exit does.
    cmdcmd(2).SetCancel(true);
    Timer1.SetInterval(50);
    Timer1.OnTimer = [this] { Timer1_Timer(); };
}

// The order matters: the closing click on Next runs `RestoreTable`, which writes the saved values
// back, so they must all have been stored by then.
void QuickStartForm::Form_Load() {
    TableForm* table = Table();
    ApplyColorScheme(*this);
    ShowStatusMessage(QString(), static_cast<float>(RGB(255, 255, 255)), 0);
    const ChipArea a = FirstSpotChipArea();
    // Clears the spot the chip flights will use, with the taller of the two heights.
    EraseRectAndShow(a.x, a.y0, 3 * game.ChipWidth, a.hA);
    // The click on Next below raises this to 0, the first lesson.
    WizardStep = -1;
    if (table) {
        const int format = game.CurrentPlayer.TableFormat;
        double left = (format == 1 || format == 4) ? table->Left() : table->Left() + table->Width() - Width();
        // Under the deal strip at the table's top edge.
        double top = Tpp * (table->ClientToScreen(QPoint(0, 0)).y() + table->cmdcont->Height());
        // Lifelike play starts from the middle of the table window. `PlaceByFormat` then sets the
        // left again for formats 1, 2, 4 and 5, but leaves the top as it is set here.
        if (GetOption(OptLifelike)) {
            left = table->Left() + (table->Width() - Width()) / 2;
            top = table->Top() + (table->Height() - Height()) / 2;
        }
        Move(left, top);
        WizardSavedLimitBackColor = table->cmdlimit->BackColor();
        WizardSavedLimitForeColor = table->cmdlimit->ForeColor();
    }
    // Saved before the demonstration deck count is written a few lines down; `RestoreTable` and
    // `Form_Unload` both read these copies.
    WizardSavedDecks = game.CurrentPlayer.Decks;
    WizardSavedCardsDealt = game.CardsDealt;
    WizardSavedBankroll = game.Bankroll;
    WizardSavedAnimationSpeed = game.CurrentPlayer.AnimationSpeed;
    const int decks = GetOption(OptLifelike) ? 6 : 8;
    game.CurrentPlayer.Decks = static_cast<std::int16_t>(decks);
    game.DecksInPlay = decks;
    // Keeps the automatic deal from starting a round while the lessons use the shoe and the
    // bankroll. `OfferQuickStartWizard` arms the timer again.
    StopAutoDealTimer();
    Timer1.SetEnabled(true);
    // Enters step 0 through the same path as a real click, including its wait.
    cmdcmd_Click(0);
}

// Undoes whatever the last lesson did, without asking which one it was, so each step starts from
// the same table. The values go back first and the redraws follow, since the drawing works from
// those values.
void QuickStartForm::RestoreTable() {
    if (GetOption(OptLifelike)) {
        game.CurrentPlayer.Decks = 6;
        game.DecksInPlay = 6;
    } else {
        // Only the player's own deck count goes back here; `DecksInPlay` keeps its value until the
        // ticks of step 4 or `Form_Unload` set it.
        game.CurrentPlayer.Decks = static_cast<std::int16_t>(WizardSavedDecks);
    }
    // Step 3 slows the timer to 700; the other lessons count on 50.
    Timer1.SetInterval(50);
    game.CardsDealt = WizardSavedCardsDealt;
    game.Bankroll = WizardSavedBankroll;
    game.CurrentPlayer.AnimationSpeed = static_cast<std::int16_t>(WizardSavedAnimationSpeed);
    DrawControlStrip();
    game.GaugeValueShown = -6;
    game.ShoeLevelShown = -999;
    DrawShoe();
    TableForm* table = Table();
    if (table) {
        // In heads-up play these two pictures are left as they are.
        if (!GetOption(OptHeadsUp)) {
            table->destpic->SetVisible(false);
            table->picBox->SetVisible(false);
        }
        HideArrow(1);
        HideArrow(2);
        // Step 3 paints the sign and its backing in one colour, and the sign's saved colour serves
        // for both.
        table->cmdlimitback->SetBackColor(WizardSavedLimitBackColor);
        table->cmdlimit->SetBackColor(WizardSavedLimitBackColor);
        table->cmdlimit->SetForeColor(WizardSavedLimitForeColor);
    }
    // The frame comes first and the cards are drawn into it, the same order as in step 4 of the
    // timer.
    RedrawDiscardTrayFrame(0);
    DrawDiscardTray(0);
}

// Puts the window against one side of the table and, for step 4 alone, the discard tray lesson,
// against the other. With the table at 0, 12000 wide, and a window 3600 wide, format 1 gives 0 for
// most lessons and 8400 for step 4; format 2 gives the reverse. Other formats keep their place.
void QuickStartForm::PlaceByFormat() {
    TableForm* table = Table();
    if (!table) return;
    const int format = game.CurrentPlayer.TableFormat;
    const double flushLeft = table->Left();
    const double flushRight = table->Left() + table->Width() - Width();
    if (format == 1 || format == 4)
        SetLeft(WizardStep == 4 ? flushRight : flushLeft);
    else if (format == 2 || format == 5)
        SetLeft(WizardStep == 4 ? flushLeft : flushRight);
}

// Can run inside an earlier click that is still waiting in `EnterStep`. The inner click finishes
// first, and the outer one then finds its entry number out of date and stops.
void QuickStartForm::cmdcmd_Click(int index) {
    if (closing_ || IsUnloaded()) return;
    // The window stays alive until this click is done, even when a later click closes it during a wait.
    Busy hold(this);
    // Runs before the step changes and also for Exit, so no lesson starts on, or leaves behind,
    // the picture of the one before.
    RestoreTable();
    if (index == 2) {
        // Set before unloading, so that clicks, ticks and waiting steps that run meanwhile give
        // up.
        closing_ = true;
        Unload();
        return;
    }
    if (index == 0) {
        ++WizardStep;
    } else if (index == 1) {
        WizardStep = std::max(0, WizardStep - 1);
        // With heads-up play on, Back from step 4 passes over the limit sign lesson and lands on
        // step 2.
        if (GetOption(OptHeadsUp) && WizardStep == 3) WizardStep = 2;
    }
    PlaceByFormat();
    // The first tick of step 3 flips this to true, so the blink begins with the red sign.
    WizardBlinkPhase = false;
    // Counts entries rather than steps: Back on step 0 enters step 0 again, and the earlier wait
    // must still be recognised as stale.
    ++entry_;
    EnterStep();
}

// With step 1 entered as number 2, a click on Next during its wait raises `entry_` to 3, and the
// waiting code gets false for 2.
bool QuickStartForm::StillOn(int entry) const { return !IsUnloaded() && !closing_ && entry == entry_; }

// Does the one-time part of a lesson; the repeated part is in `Timer1_Timer`. Steps 1, 11 and 13
// set their text before their waits and return by themselves, while the others fall through to the
// caption at the end.
void QuickStartForm::EnterStep() {
    // Local copies, because a click during a wait changes the members.
    const int entry = entry_;
    const int step = WizardStep;
    if (step > LastStep) return;
    // A step whose waits let events run ends early when a click has moved on (or closed the window) meanwhile.
    auto wait = [&](float seconds) {
        DelayWithEvents(seconds);
        return StillOn(entry);
    };
    TableForm* table = Table();
    switch (step) {
        case 0:
            WaitSeconds(1.0f);
            if (!StillOn(entry)) return;
            break;
        case 1: {
            pp->SetCaption(StepText(1));
            // The band drops, goes, drops and goes; a click in one of the waits ends the blink with the band put away.
            if (wait(2))
                for (int blink = 0; blink < 3; ++blink) {
                    ShowMenuBand(blink % 2 == 0);
                    if (!wait(1)) break;
                }
            ShowMenuBand(false);
            game.MenuBandShown = false;
            return;
        }
        // Each tick flips the sign's colours, so this lesson needs a slower timer than the moving
        // ones.
        case 3: Timer1.SetInterval(700); break;
        // The ticks count up from here, so the first rack shown holds 1000.
        case 5: game.Bankroll = Currency(0); break;
        case 6:
        case 7:
        // One fixed speed for the chip flights, whatever the player has chosen; `RestoreTable`
        // puts the player's speed back.
        case 8: game.CurrentPlayer.AnimationSpeed = 18; break;
        case 9:
            if (PictureBox* arrow = TableArrow(2)) {
                // Shown and brought to the front once here; the ticks only move it.
                arrow->SetVisible(true);
                arrow->ZOrder(0);
            }
            break;
        case 10:
            if (PictureBox* arrow = TableArrow(1)) {
                arrow->SetVisible(true);
                arrow->ZOrder(0);
            }
            break;
        case 11:
            pp->SetCaption(StepText(11));
            // A click in one of the waits ends the showing, and the popup shown last goes with it: its numbers are
            // the wizard's, not the table's.
            if (wait(2))
                for (int kind = 10; kind <= 13; ++kind) {
                    ShowStatsPopup(kind);
                    if (!wait(2)) break;
                }
            HidePopupPanels();
            game.HoverPopupShown = false;
            return;
        case 13:
            pp->SetFontSize(18);
            pp->SetCaption(StepText(13));
            if (!wait(2)) return;
            // Unloads as Exit does, but only when the wait ended with no other click.
            closing_ = true;
            Unload();
            return;
        default: break;
    }
    (void)table;
    pp->SetCaption(StepText(step));
}

// Performs one frame of the current lesson. Steps 0, 1, 11 and 13 have no frame, as `EnterStep`
// does all their work.
void QuickStartForm::Timer1_Timer() {
    if (ticking_ || closing_ || IsUnloaded()) return;
    // A click during the chip flights' wait may close the window: it stays alive until this tick is done.
    Busy hold(this);
    // A chip flight can last longer than the timer's interval; a tick that arrives during it
    // returns at the guard above instead of starting a second flight.
    ticking_ = true;
    // A penetration of 0 would make the refill limit below -1, and the shoe would refill at every
    // tick.
    if (game.Penetration == 0) game.Penetration = 80;
    TableForm* table = Table();
    const bool lifelike = GetOption(OptLifelike);
    switch (WizardStep) {
        case 2: {
            game.CardsDealt += 6;
            // Lifelike play deals the shoe to its end: six decks of 52 refill once 312 cards are
            // out. Otherwise the penetration percentage decides: eight decks at 80 give 332.8 - 1
            // = 331.8, so counting from 0 in sixes the refill comes at 336.
            const bool refill =
                lifelike ? game.CardsDealt > game.CardsPerDeck * game.DecksInPlay - 1
                         : game.CardsDealt > static_cast<double>(game.CardsPerDeck) * game.DecksInPlay * game.Penetration / 100.0 - 1;
            if (refill) {
                game.CardsDealt = 0;
                DrawControlStrip();
            }
            DrawShoe();
            break;
        }
        case 3:
            WizardBlinkPhase = !WizardBlinkPhase;
            if (table) {
                const ColorRef back = WizardBlinkPhase ? RGB(255, 0, 0) : RGB(0, 0, 0);
                table->cmdlimitback->SetBackColor(back);
                table->cmdlimit->SetBackColor(back);
                table->cmdlimit->SetForeColor(WizardBlinkPhase ? RGB(0, 0, 0) : RGB(255, 0, 0));
            }
            break;
        case 4: {
            game.CurrentPlayer.AnimationSpeed = static_cast<std::int16_t>(WizardSavedAnimationSpeed);
            game.CardsDealt += 6;
            int limit;
            // Outside lifelike play the tray is shown for the player's own number of decks, not
            // the eight set at opening.
            if (!lifelike) {
                game.DecksInPlay = WizardSavedDecks;
                game.CurrentPlayer.Decks = static_cast<std::int16_t>(WizardSavedDecks);
                limit = WizardSavedDecks * 52 - 1;
            } else {
                limit = game.CurrentPlayer.Decks * 52 - 1;
            }
            // For six decks the limit is 311, so the tick that reaches 312 redraws the empty frame
            // and starts the pile again from 0.
            if (game.CardsDealt > limit) {
                RedrawDiscardTrayFrame(0);
                game.CardsDealt = 0;
            }
            DrawDiscardTray(0);
            break;
        }
        case 5:
            game.Bankroll += Currency(1000);
            // After 12000 the sum would be 13000, so the rack goes back to 1000: twelve different
            // racks in turn.
            if (game.Bankroll > Currency(12000)) game.Bankroll = Currency(1000);
            UpdateChipRack(-1, 0);
            break;
        case 6:
        case 7:
        case 8: {
            const ChipArea a = FirstSpotChipArea();
            // Half a chip height upwards: a height of 25 gives -12.5, rounded to -12.
            const int r = RoundedHalfEven(-game.ChipHeight / 2.0);
            // Both the area and the step are taken before the flight. A click during the wait may
            // change `WizardStep`, yet the erase has to fit the chips that were just moved.
            const int step = WizardStep;
            if (step == 6) {
                AnimateChipMove(-2, game.UserSpot1, Currency(75), game.ChipWidth, r);
            } else if (step == 7) {
                // The same two ends as step 6 in reverse order, so the chips leave the spot.
                AnimateChipMove(game.UserSpot1, -2, Currency(300), game.ChipWidth, r);
            } else {
                game.CurrentHand = game.UserSpot1;
                AnimateChipMove(-2, 0, Currency(150), game.ChipWidth, 0);
            }
            WaitSeconds(0.5f);
            // A click during the wait has already put the table back; the erase of this flight's chips stays.
            EraseRectAndShow(a.x, a.y0, (step == 6 ? 2 : step == 7 ? 2 : 3) * game.ChipWidth, step == 6 ? a.hA : a.hB);
            break;
        }
        case 9:
        case 10: {
            // Flipped at each tick, so one sweep starts where the last one ended and the arrow
            // goes back and forth.
            WizardSweepPhase = !WizardSweepPhase;
            PictureBox* arrow = TableArrow(WizardStep == 9 ? 2 : 1);
            if (!table || !arrow) break;
            const double w = table->ScaleWidth(), h = table->ScaleHeight();
            // A whole sweep of 71 positions in one tick, 2 units apart. On a table scaled 1000 by
            // 700, step 9 holds x at 420 and moves y between 35 and 175; step 10 holds y at 140
            // and moves x between 300 and 440.
            for (int i = 0; i <= 70; ++i) {
                const int k = WizardSweepPhase ? 70 - i : i;
                if (WizardStep == 9)
                    arrow->Move(0.42 * w, 0.05 * h + 2 * k);
                else
                    arrow->Move(0.3 * w + 2 * k, 0.2 * h);
            }
            break;
        }
        default: break;
    }
    // Cases must leave the switch by `break`: a `return` would keep this flag set and stop all
    // later ticks.
    ticking_ = false;
}

void QuickStartForm::Form_QueryUnload(int& cancel, UnloadMode mode) {
    // No close box: the window closes only through Exit or the end of the last step.
    if (mode == UnloadMode::FormControlMenu) cancel = 1;
}

void QuickStartForm::Form_Unload(int& /*cancel*/) {
    closing_ = true;
    // The timer stops before the values go back, so no later tick can change them again.
    Timer1.SetEnabled(false);
    // The demonstrations' values go back whatever way the window closes.
    game.CardsDealt = WizardSavedCardsDealt;
    game.Bankroll = WizardSavedBankroll;
    game.CurrentPlayer.AnimationSpeed = static_cast<std::int16_t>(WizardSavedAnimationSpeed);
    game.CurrentPlayer.Decks = static_cast<std::int16_t>(WizardSavedDecks);
    // Taken from the player's saved deck count, since `DecksInPlay` has no saved copy of its own.
    game.DecksInPlay = WizardSavedDecks;
}

// One shared reference, made at the first call, which is how `ShowQuickStartWizard` can tell that
// the wizard is already open.
FormRef<QuickStartForm>& QuickStartWizard() {
    static FormRef<QuickStartForm> ref;
    return ref;
}

bool ShowQuickStartWizard() {
    // The demonstrations use the shoe, the bankroll and the first spot: never in the middle of a round.
    if (game.RoundInProgress) {
        MsgBox(QStringLiteral("You cannot start the Quick Start Wizard while a hand is in progress."), vbExclamation,
               QStringLiteral("Error"));
        return false;
    }
    // Refuses a second wizard, and a start without the table window that the lessons draw on.
    if (QuickStartWizard().IsLoaded() || !TableWindow().IsLoaded()) return false;
    QuickStartForm& wizard = *QuickStartWizard();
    // A window that has already been unloaded is not shown, and the function still returns true.
    if (!wizard.IsUnloaded()) wizard.Show(vbModal);
    QuickStartWizard().Unload();
    return true;
}

// The early returns leave the flag untouched, so a player who is in a tournament, team play or
// Wonging now can still get the offer later.
bool OfferQuickStartWizard() {
    PlayerRecord& r = game.CurrentPlayer;
    if (r.QuickStartShown == 'Y') return false;
    if (InTournament() || GetOption(OptTeamPlay) || GetOption(OptWonging)) return false;
    const bool shown = ShowQuickStartWizard();
    // Set after the wizard has closed and before the save. By then `Form_Unload` has put the real
    // bankroll, decks and speed back, so the stored record holds none of the demonstration values.
    r.QuickStartShown = 'Y';
    SavePlayerRecord();
    // Closing restores the bankroll's value but does not redraw the rack, which may still show the
    // amount from step 5.
    UpdateChipRack(-1, 0);
    ArmAutoDealTimer();
    return shown;
}

}  // namespace dmbj
