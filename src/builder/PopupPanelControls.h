#pragma once
// The controls of the table window's five popup panels, made on the window at their first use: panels 0 to 3
// (shoe, bankroll, errors, tray) each hold a statistics grid above a button, panel 4 the shuffle-tracking options
// (a frame with eight check boxes and a spinner). All five start hidden.
#include "platform/Control.h"
#include "platform/Controls3D.h"
#include "platform/Grid.h"
#include "platform/Spinner.h"

namespace dmbj {

class Form;

struct PopupPanelControls {
    ControlArray<Panel3D> pnlPeekN;   // 0..4
    ControlArray<Grid> GN;            // 0..3, one in each of panels 0 to 3
    ControlArray<Command3D> cmdAlter; // 0..3, below the grids
    ControlArray<Panel3D> SSPanel1;   // 1: the frame of the options in panel 4
    ControlArray<Check3D> opts;       // 0..7: the options' check boxes
    ControlArray<Spinner> SPKeys;     // 1: the options' spinner
};

// The popup panels of the window, made on it at the first call for that window (nullptr gives nullptr).
PopupPanelControls* PopupPanelsOf(Form* form);

}  // namespace dmbj
