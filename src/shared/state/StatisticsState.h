#pragma once
// Shared values of the statistics part of the program.

namespace dmbj::state {

struct StatisticsState {};

}  // namespace dmbj::state
