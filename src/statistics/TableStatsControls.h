#pragma once
// The table window's own statistics controls: the error box's mouse-over popup, the shuffle-tracking options
// of popup panel 4, the count peek panel's click and the popup panels' "Customize Stat Tables" buttons.
namespace dmbj {

class TableForm;

// Connects the handlers of those controls on the table window (once per window).
void WireStatistics(TableForm& table);

// The error box mouse-over: shows the Error Stats panel where it stands, with the play figures refreshed.
void ErrorBoxMouseOver();
// A click on shuffle-tracking option box i with its new value (-1 ticked, 0 not).
void ShuffleOptionClick(int index, int value);

}  // namespace dmbj
