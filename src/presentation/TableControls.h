#pragma once
// The table window's controls that the presentation sets: the status box, the limit sign on its backing panel,
// the chip-count panel beside the rack, and the window itself (its pointer and outer width). The table window
// attaches them when it loads and detaches them (nullptr) when it unloads; until then the presentation keeps
// only the values it would have shown (game.StatusText, game.LimitCaption, game.ChipCountValue, ...).
namespace dmbj {

class Form;
class Panel3D;

struct TablePresentationControls {
    Panel3D* statbox = nullptr;
    Panel3D* cmdlimit = nullptr;
    Panel3D* cmdlimitback = nullptr;
    Panel3D* pnlnum = nullptr;
    Form* frmtable = nullptr;
};

TablePresentationControls& TableControls();

}  // namespace dmbj
