// The right and middle mouse buttons' configurable actions.
#include "presentation/CountDisplay.h"
#include "round/DealTriggers.h"
#include "round/Rebet.h"
#include "play/PlayActions.h"
#include "play/PlayButtons.h"
#include "play/PlayInternal.h"

namespace dmbj {

using namespace play;

void StatboxMouseUp(int button, int /*shift*/, int /*x*/, int /*y*/) {
    if ((button == 2 || button == 4) && game.DragSource == -1) RunMouseButtonAction(button);
}

void RunMouseButtonAction(int button) {
    const int action = game.CurrentPlayer.MouseButtonActions[button == 2 ? 0 : 1];
    const bool handWaits = PlayClickAccepted(PlayButton::Hit);
    switch (action) {
    case 1: RefreshCountDisplay(); break;
    case 2:
        if (handWaits) CheckPlayDecision(-1, 0);
        break;
    case 3: ClickControlStrip(); break;
    case 4:
        if (handWaits && IsNormalPlay()) {
            CheckPlayDecision(-2, 0);
            // One play per request: the play the check found, even when that play changes the correct one.
            switch (game.CorrectPlay) {
            case 0: CmdHitClick(); break;
            case 1: CmdStandClick(); break;
            case 2: CmdDoubleClick(); break;
            case 3: CmdSplitClick(); break;
            case 4: CmdSurrenderClick(); break;
            default: break;
            }
        }
        break;
    case 5:
        if (!game.RoundInProgress) RepeatLastBets();
        break;
    case 6: ClickControlStrip(); break;  // continues the round as a click on the control strip does
    default: break;
    }
}

}  // namespace dmbj
