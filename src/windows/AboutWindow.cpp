/*
 * Builds three small windows: the modal about window, a plain black backdrop and a window that
 * closes itself. Each is reached through one static reference, so every caller of an accessor
 * shares the same window. The constructors lay the controls out, and the load and activate
 * handlers do what depends on the moment of showing. The table window is only peeked at and tested
 * for null, since it may not exist.
 */
#include "windows/AboutWindow.h"

#include <QGuiApplication>
#include <QScreen>

#include "geometry/TableWindow.h"
#include "platform/Clock.h"
#include "session/SharedUtilities.h"
#include "session/StartUp.h"
#include "windows/AuxPictures.h"

namespace dmbj {

namespace {

constexpr int VersionMajor = 1;
constexpr int VersionMinor = 0;
constexpr int VersionRevision = 77;

}  // namespace

QString AboutVersionText() {
    // The arg calls bind to the literal alone, before the title is added, so a percent sign in the
    // title would not be taken for a placeholder. Each call fills the lowest placeholder left, so
    // their order is the order of the numbers.
    return AppTitle + QStringLiteral(" Version %1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision);
}

AboutForm::AboutForm() : Form(QStringLiteral("frmabout")) {
    SetBorderStyle(0);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetClientSize(7125, 2460);
    SetBackColor(RGB(192, 192, 192));
    // Element 0 must come first: every other control here has it as parent.
    pnltour.Add(new Panel3D(this, QStringLiteral("pnltour"), 0));
    pnltour(0).Move(0, 0, 7125, 2460);
    pnltour(0).SetBevelWidth(2);
    command1 = new Command3D(&pnltour(0), QStringLiteral("command1"));
    command1->Move(5700, 1860, 1200, 420);
    command1->SetCaption(QStringLiteral("E&xit"));
    command1->SetPicture(ExitButtonPicture());
    command1->OnClick = [this] { Unload(); };
    command1->SetCancel(true);  // Esc closes the window as Exit does
    SSPanel1 = new Panel3D(&pnltour(0), QStringLiteral("SSPanel1"));
    SSPanel1->Move(216, 1860, 5300, 420);
    SSPanel1->SetBevelOuter(1);
    SSPanel1->SetAlignment(AlignLeftMiddle);
    SSPanel1->SetCaption(QStringLiteral(" Practice play, counting and betting at the table."));
    Picture1 = new PictureBox(&pnltour(0), QStringLiteral("Picture1"));
    // Positions use 15 units to the pixel, so the 32 pixel icon takes 480 units.
    Picture1->Move(225, 105, 32 * 15, 32 * 15);
    Picture1->SetBorderStyle(0);
    Picture1->SetBackColor(RGB(192, 192, 192));
    Picture1->SetPicture(ProgramIconPicture());
    Panel3D1 = new Panel3D(&pnltour(0), QStringLiteral("Panel3D1"));
    Panel3D1->Move(216, 1380, 6648, 360);
    Panel3D1->SetBevelOuter(1);
    Panel3D1->SetAlignment(AlignCenterMiddle);
    Panel3D1->SetCaption(QStringLiteral("This program is for training only: no real money is played."));
    // Added second to become element 1; its caption stays unset until the load fills in the
    // version.
    pnltour.Add(new Panel3D(&pnltour(0), QStringLiteral("pnltour"), 1));
    pnltour(1).Move(156, 588, 6780, 732);
    pnltour(1).SetAlignment(AlignCenterMiddle);
    pnltour(1).SetFontSize(12);
    pnltour(1).SetFontBold(true);
    Panel3D2 = new Panel3D(&pnltour(0), QStringLiteral("Panel3D2"));
    Panel3D2->Move(900, 105, 5960, 420);
}

void AboutForm::Form_Load() {
    CenterForm(this);
    SetCaption(QStringLiteral("Dalmora Blackjack"));
    pnltour(1).SetCaption(AboutVersionText());
    // The table's caption becomes the program's title alone, without the strategy part it otherwise carries
    // (never an empty caption).
    if (TableForm* table = TableWindow().Peek()) table->SetCaption(AppTitle);
}

FormRef<AboutForm>& AboutWindow() {
    static FormRef<AboutForm> ref;
    return ref;
}

void ShowAboutWindow() {
    // The modal call returns only when the window is dismissed, so the unload below follows it.
    AboutWindow()->Show(vbModal);
    AboutWindow().Unload();
}

BackdropForm::BackdropForm() : Form(QStringLiteral("frmBlack")) {
    SetBorderStyle(0);
    SetControlBox(false);
    SetShowInTaskbar(false);
    SetBackColor(RGB(0, 0, 0));
}

namespace {

// Does nothing when the table window does not exist or is hidden.
void FocusTable() {
    // A failure to hand the focus over is ignored.
    if (TableForm* table = TableWindow().Peek())
        if (table->isVisible()) table->SetFocus();
}

}  // namespace

void BackdropForm::Form_Activate() { FocusTable(); }

// A click on a backdrop that is already active brings no new activation, so the click hands the
// focus over itself.
void BackdropForm::Form_MouseDown(int, int, double, double) { FocusTable(); }

FormRef<BackdropForm>& Backdrop() {
    static FormRef<BackdropForm> ref;
    return ref;
}

void ShowBackdrop() {
    BackdropForm& b = *Backdrop();
    // The whole screen also where no window manager honours the maximised state.
    if (const QScreen* s = QGuiApplication::primaryScreen()) b.setGeometry(s->geometry());
    b.SetWindowState(2);
    b.Show();
}

void UnloadBackdrop() { Backdrop().Unload(); }

StupidForm::StupidForm() : Form(QStringLiteral("frmstupid")) {
    SetCaption(QStringLiteral("Form1"));
    // This gives 4590 by 2700 units, or 306 by 180 pixels.
    SetClientSize(4680 - 90, 3090 - 390);
}

void StupidForm::Form_Load() { CenterForm(this); }

void StupidForm::Form_Activate() {
    // Pending events are handled before the window goes, so that what is queued for it still runs.
    DoEvents();
    Unload();
}

FormRef<StupidForm>& SelfClosingWindow() {
    static FormRef<StupidForm> ref;
    return ref;
}

}  // namespace dmbj
