#pragma once
// Shared values of the session part of the program.

namespace dmbj::state {

struct SessionState {};

}  // namespace dmbj::state
