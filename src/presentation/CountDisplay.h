#pragma once
// The count panels: the counts the user practises, shown only when asked, in the column of eight small panels
// of the count panel `pnlpeek` and in the counts grid of the popup statistics.

namespace dmbj {

// Fills and lays out the eight count panels and the counts grid; stops the auto-deal timer.
void UpdateCountDisplay();

// The table window's refresh of the counts: UpdateCountDisplay and nothing else.
void RefreshCountDisplay();

}  // namespace dmbj
