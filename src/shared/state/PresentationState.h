#pragma once
// Shared values of the presentation part of the program.

namespace dmbj::state {

struct PresentationState {};

}  // namespace dmbj::state
