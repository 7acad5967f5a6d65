#pragma once
// Shared values of the round part of the program.

namespace dmbj::state {

struct TournamentState {};

}  // namespace dmbj::state
