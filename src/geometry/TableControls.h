#pragma once
// The layout of the table window's controls for the table size, format and game mode, and the small procedures
// that show and hide its controls by name.
#include <QString>

namespace dmbj {

class TableForm;

// Sets the shared values the layout owns (font sizes, tournament flag, error-box colours, discard-tray place,
// control-strip size) and, when the table window exists, places and sizes its controls and fits its toolbar.
void LayOutTableControls();
// The same on a given window (the shared values are set too).
void LayOutTableWindow(TableForm& w);

// Shows or hides a control of the table window by name; nothing when the window does not exist or has no
// control of that name.
void SetTableControlVisible(const QString& name, bool visible);

// Unless the table is a Heads-Up table, hides the customization overlay (`cmdhide`, `cmdcust`, `destpic`,
// `picBox`).
void HideCustomizeControls();

// The backing of the limit sign on a Head-On table 1024 pixels wide: left, top, width, height. The status box
// lies under it; on a narrower Head-On table the sign moves to the top left corner, over the end of the
// insurance line, and the box keeps the sign's left and width low on the table, 60 units above its bottom edge.
struct HeadsUpSignPlace {
    static constexpr int Left = 319, Top = 414, Width = 163, Height = 80;
};
constexpr int HeadsUpNarrowStatusRise = 60;

// The font sizes of the table's panels for a table width at a screen scale: small and large.
struct TableFontSizes {
    int Small;
    int Large;
};
TableFontSizes FontSizesForWidth(int tableWidth, double screenScale);

}  // namespace dmbj
