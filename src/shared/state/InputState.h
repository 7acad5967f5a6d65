#pragma once
// Shared values of the input part of the program.

namespace dmbj::state {

struct InputState {};

}  // namespace dmbj::state
