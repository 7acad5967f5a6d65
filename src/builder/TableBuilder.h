#pragma once
// The table build: from the table format, size, options and colours, every place that dealing, chip drawing and
// the mouse read, the back buffer and the table window's size. One build runs a fixed sequence of named steps under
// the central error dialog; SetTableFormat is its only caller in the program.
#include <vector>

#include "builder/StepRunner.h"

namespace dmbj {

// The steps of one build, in order, each with the condition under which it runs.
std::vector<NamedStep> TableBuildSteps();

// Runs one whole build. On Abort the card images are freed, the program's resources released and the program asked
// to end; the result is then false (and BuildAborted set).
bool BuildTable();

}  // namespace dmbj
