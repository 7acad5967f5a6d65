// A contact sheet of one table size: every card face upright, some crosswise, the backs, chip stacks, markers,
// labels and the control strip, composed from the pictures by the same copies and raster operations the
// program's drawers use. For looking at the art; not shipped.
#pragma once

#include <QImage>

#include "cardart/Art.h"

namespace cardart {

QImage ContactSheet(const Measures& m, Deck& deck);

}  // namespace cardart
