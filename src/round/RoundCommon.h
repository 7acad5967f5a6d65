#pragma once
// What the round engine's files share: the services they call and a few small helpers.
#include "shared/Codes.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "play/HandRules.h"
#include "play/Walk.h"
#include "presentation/PlayTools.h"
#include "session/Options.h"
#include "session/PlayerFile.h"
#include "session/SharedUtilities.h"
#include "shared/Cards.h"
#include "shared/GameState.h"
#include "shared/UserSpots.h"
#include "strategy/Counting.h"
#include "strategy/PlayCheck.h"

namespace dmbj {

inline bool InTournament() { return game.CurrentPlayer.PlayMode != static_cast<int>(GameMode::Normal); }
// A tournament that does not run: before its Start or Restart, between its rounds, under its pause cover (its Go
// button reads anything but "Pause"). The table deals, shuffles and takes plays only while it runs.
inline bool TournamentHeld() { return InTournament() && game.GoButtonCaption != QLatin1String("Pause"); }

// The user's seven spots (hand indexes; 0 where the user has no such spot).
inline std::array<int, 7> UserSpots() { return UserSpotList(); }

// A status-line colour as the status line takes it.
inline float StatusColour(std::uint32_t rgb) { return static_cast<float>(rgb); }

}  // namespace dmbj
