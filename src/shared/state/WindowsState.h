#pragma once
// Shared values of the windows part of the program.

namespace dmbj::state {

struct WindowsState {};

}  // namespace dmbj::state
