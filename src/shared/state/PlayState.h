#pragma once
// Shared values of the play part of the program.

namespace dmbj::state {

struct PlayState {};

}  // namespace dmbj::state
