#pragma once
// Small helpers the table's commands share (not for use outside src/input/ command files).
#include <QString>

#include "shared/Codes.h"
#include "shared/GameState.h"

namespace dmbj {

// Normal play: not a tournament.
inline bool NormalPlay() { return game.CurrentPlayer.PlayMode == static_cast<int>(GameMode::Normal); }
// The refusal text of a command that would wipe or restart the round ("shuffle", "show the last hand", "reset the
// statistics") while a round is dealt or played, or while the betting phase waits below on the stack; empty when
// the table is free.
QString RoundBusyRefusal(const QString& action);
// The marker sign cmdmarker (the state and, when the table window exists, the sign).
void SetMarkerSignVisible(bool visible);
// Hides the count-peek panel pnlpeek and the status box.
void HidePeekAndStatus();
// Hides the five popup statistics panels and, unless the player keeps them, the two depth pictures.
void HideHoverPopups();

}  // namespace dmbj
