#pragma once

namespace dmbj {

// With the varied card handling on, draws the dealer's handling options anew and, when the display of the dealer's
// cards changed, lays the dealer's card slots out again for it.
void VaryDealerStyle();

}  // namespace dmbj
