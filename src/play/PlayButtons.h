#pragma once
// The five play buttons and their toolbar tools, always switched together.
#include "shared/state/PlayState.h"

namespace dmbj {

// enabled 0 switches the button off; -1 switches it on, only while the current seat's betting spot is the
// user's (Human). Keeps the button, its tool and the tool's caption in step.
void SetPlayButtonState(PlayButton button, int enabled);
bool IsPlayButtonEnabled(PlayButton button);
// Whether a click on the button (or its tool, or a mouse action standing for it) plays now: its play is open
// and no pause holds the table. The error pause runs the event loop at its end, so a click queued during it
// would otherwise start a second play inside the first one.
bool PlayClickAccepted(PlayButton button);
// All five off, in the order Double, Surrender, Split, Hit, Stand.
void SwitchPlayButtonsOff();

}  // namespace dmbj
