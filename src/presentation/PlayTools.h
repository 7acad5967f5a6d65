#pragma once
// The play tools as the player sees them. The round keeps the state of the Controls band's tools (Deal/Hit,
// Rebet/Stand, Double, Split, Surrender, Insure, Foul, Menu), of the play buttons and of the Foul button in game
// state; the table window shows that state whenever its event loop is about to wait, so the tools always read
// what the round would do with a click.
#include <QString>

#include "shared/state/PlayState.h"

namespace dmbj {

class TableForm;

// Copies the tools' captions and enabled states from game state to the window's toolbar and buttons; only what
// changed is touched.
void ShowPlayTools(TableForm& window);

// Has the window show the play tools each time the event loop is about to wait, for as long as it lives.
void FollowPlayTools(TableForm& window);

// Shows the play tools on the table window at once (nothing without a window): for a change the round makes to
// them (the deal blanking Deal, Rebet and Menu, the round's end bringing them back) while its own waits, which
// sleep and then only run the events already there, keep the event loop from waiting. The tools are painted with
// the next drawing on the table or pass of the event loop, and a click meanwhile finds them as the round set them.
void ShowPlayToolsNow();

// Shows the play tools and paints them at once: before a pause that runs no window events until it ends (the
// verdict's on a play), during which they are not lit.
void PaintPlayToolsNow();

// The round's changes to the Controls tools, each shown at once: the two tools that serve as Hit and Stand in play
// and as Deal and Rebet between rounds, the Menu tool, and the Foul tools with the Foul button.
void SetPlayTool(PlayButton button, const QString& caption, bool enabled);
void SetMenuTool(const QString& caption, bool enabled);
void SetFoulTool(const QString& caption, bool enabled);

}  // namespace dmbj
