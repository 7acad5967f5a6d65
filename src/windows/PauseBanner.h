#pragma once
// The banner `frmpause`: a borderless black strip over the top edge of the table window, with the sign
// `Panel3D1` (whose turn it is in hot-seat play) and the button "Click to Continue", whose caption blinks. The
// turn sign hides none of the cards, chips, signs and buttons the players look at and click while they bet and play
// (it lies lower on the table where they lie along its top edge); the last-hand pause lays it where it hides none
// of the table, which shows the last round's cards.
#include "platform/Controls3D.h"
#include "platform/Form.h"
#include "platform/Timer.h"

namespace dmbj {

class PauseForm : public Form {
public:
    PauseForm();

    Panel3D* Panel3D1;
    Command3D* Command3D1;
    Timer Timer1;
    bool PauseBlinkPhase = true;
    // Shown for the last-hand pause: the banner stands clear of the table picture.
    bool LastHandPause = false;

    void Timer1_Timer();

protected:
    void Form_Activate() override;
};

FormRef<PauseForm>& PauseBanner();

// Makes the banner follow the turn-sign state of the round (`TurnBannerText`, `TurnBannerVisible`,
// `TurnBannerColor`): shown without modality and above every window while visible, hidden otherwise. Does
// nothing while the table window is not loaded.
void UpdateTurnBanner();
// Gives the sign the turn-sign colour of the moment (the table's one-second blink).
void RecolorTurnBanner();
// The last-hand pause: hides the sign and shows the banner modally until "Click to Continue" is clicked.
void ShowLastHandPause();

}  // namespace dmbj
