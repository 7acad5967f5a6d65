#pragma once
// The colour scheme of the secondary windows and the switch of the help balloons.

namespace dmbj {

class Form;
class PictureButton;

// Chooses the scheme's colours: the own warm colours, or plain greys with OptWindowsColors or a low-colour
// display. Sets SchemeBackColor, SchemeControlColor and SchemeBarColor.
void PickColorScheme();

// Paints a window and its controls with the scheme's colours, control by control by the control's kind.
void ApplyColorScheme(Form& window);

// The balloon-help buttons: switches the help balloons on or off, recolours the button and writes the player
// record.
void ToggleHelpBalloons(PictureButton& button);

}  // namespace dmbj
