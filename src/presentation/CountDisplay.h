#pragma once
// The count panels: the counts the user practises, shown only when asked, in the column of eight small panels
// of the count panel `pnlpeek` and in the counts grid of the popup statistics.
#include <QString>
#include <array>

namespace dmbj {

// One count panel's caption and whether its count is kept.
struct CountPanelLine {
    QString caption;
    bool enabled = true;
};

// The eight panels' lines from the counts in play. `previous` holds the captions shown now: the remaining-decks
// panel keeps its caption when the precision or the fraction has no form of its own.
std::array<CountPanelLine, 8> CountPanelLines(const std::array<QString, 8>& previous);

// The counts grid's row for a panel caption: the label before the first colon and the text after it ("-" when
// only blanks follow the colon). A caption without a colon gives the whole caption and "-".
std::array<QString, 2> CountGridRow(const QString& caption);

// Fills and lays out the eight count panels and the counts grid; stops the auto-deal timer.
void UpdateCountDisplay();

// The table window's refresh of the counts: UpdateCountDisplay and nothing else.
void RefreshCountDisplay();

}  // namespace dmbj
