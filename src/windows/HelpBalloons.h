#pragma once
// The help balloons: one balloon control (`bln` on the hidden holder `frmball`) serves every window. A window
// that shows balloons stores its handle (`SettingsHwnd`, `TableHwnd`, `TablesHwnd`, `WhoHwnd`) and attaches the
// balloon to itself when it comes up; a dialog hands it back to the table window when it closes. When a balloon
// is about to show, `PickBalloonText` finds the text by the attached window and the control's name.
#include <QString>

class QWidget;

namespace dmbj {

class Form;
class HelpBalloon;

// The balloon control `bln` of `frmball`, made at the first use (its request handler is `PickBalloonText`).
HelpBalloon& HelpBalloonControl();

// The on/off switch: sets `BalloonsOn` (1 on, 0 off) and the balloon control with it. Writes no option.
void SwitchHelpBalloons(bool on);
// Sets the switch from the player's `OptBalloonsOff` (the table window's load, once the player is loaded).
void SetHelpBalloonsFromOption();

// Attaches the balloon to a window (nullptr: to none), as the windows do when they come up.
void BlnSetParent(Form* window);
// Gives the balloon back to the table window (a dialog's unload; the table-format command).
void AttachHelpBalloonToTable();
// Takes away the balloon on screen (before a help file or a dialog covers the window; at every deal).
void HideHelpBalloon();

// Colours a balloon button `cmdball` by the state: on, blue and cyan; off, light grey and white.
void ColorBalloonButton(QWidget& button, bool balloonsOn);

// The balloon control's request handler: `show` is left -1 (show `BalloonText`) or set to 0 (no balloon).
void PickBalloonText(QString& controlName, int& show);
// The second lookup, for the setup window (which has no texts).
void PickSetupBalloonText(int& show);
// The balloon control's other notification: does nothing.
void IgnoreBalloonNotification();

}  // namespace dmbj
