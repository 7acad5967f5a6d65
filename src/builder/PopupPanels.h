#pragma once
// The five hidden popup panels of the table window (shoe, bankroll, errors, tray, shuffle-tracking options) and
// the mouse-over areas 0 to 4 that open them, placed for the table format and size at the end of each build.
#include <QRectF>
#include <array>

namespace dmbj {

// What the placing reads: the table, the window and the panels' current rectangles (pixels of the table window).
struct PopupPanelInputs {
    int format = 0;
    int tableSize = 0;
    double u = 1;              // TableScaleNum / TableScaleDen
    double outerWidth = 640;   // the window's outer width in pixels
    double clientWidth = 640;  // its client area
    double clientHeight = 440;
    int rackX = 0, rackY = 0;
    int chipWidth = 33, chipHeight = 25;
    bool lifelike = false;
    bool headsUp = false;
    QRectF errorBox;                // `pnlerr`
    std::array<QRectF, 5> panels;   // `pnlPeekN`(0..4) as they stand before the placing
};

struct PopupPanelPlaces {
    std::array<QRectF, 5> panels;                // the panels where they are put (sizes unchanged)
    std::array<std::array<int, 4>, 5> hover{};   // areas 0..4: left, right, top, bottom
};

// Where the panels go and which areas open them. Panels are kept inside the client area, but for the tray
// panel of a standard Heads-Up table, which has no tray: that panel is put far off the window and its area is
// empty, so that no place of the table opens it or counts as over it.
PopupPanelPlaces LayOutPopupPanels(const PopupPanelInputs& in);

// The panel sizes of the window's design, used when no window is attached (pixels).
QRectF DesignPopupPanel(int t);
// The inputs as the table and the window stand now.
PopupPanelInputs CurrentPopupPanelInputs();

// The closing step of the build: grids and buttons of the panels, their places, the shuffle-tracking options of
// panel 4 and the hover areas 0 to 4 (`HoverRect`).
void PlacePopupPanels();

}  // namespace dmbj
