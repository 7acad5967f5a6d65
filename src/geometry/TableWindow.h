#pragma once
// The table window `frmtable`: the table picture `frmtableX` filling its client area, the back buffer `theback`
// behind it, the control strip `cmdcont`, the signs, panels and play buttons over the table, the tournament
// panel and the toolbar `BBar` with its bands. The window measures in pixels; controls inside 3-D panels measure
// in twips.
//
// Its load builds the table (through `SetTableFormat`, the only entry to the build) for the player's format and
// size and attaches the back buffer, the table picture and the control strip as the drawings' targets, so that
// whatever the build and the round draw shows on its table picture. Closing it ends the program.
#include "platform/Controls.h"
#include "platform/Controls3D.h"
#include "platform/Form.h"
#include "platform/TableScreen.h"
#include "platform/Toolbar.h"
#include "geometry/TableGraphics.h"

namespace dmbj {

// The height of the drop-down menu band, in pixels.
constexpr int MenuBandHeight = 23;

class TableForm : public Form {
public:
    TableForm();
    ~TableForm() override;

    // The table picture on the screen: everything the presentation draws shows here.
    TableScreen* frmtableX;
    // Hidden pictures: the back buffer, the custom backdrop and its panel.
    PictureBox* theback;
    PictureBox* destpic;
    Panel3D* picBox;

    // The control strip along the top edge (the deal strip) and the small deal button.
    PictureBox* cmdcont;
    Panel3D* cmdCam;
    // The table-limit sign on its back panel.
    Panel3D* cmdlimitback;
    Panel3D* cmdlimit;
    // The dealer's status box, the count-peek panel, the markers panel and the tray panel.
    Panel3D* statbox;
    Panel3D* pnlpeek;
    Panel3D* cmdmarker;
    Panel3D* cmdTray;
    // The shuffle-tracking depth pictures: 0 the shoe at the left edge, 1 the tray at the right edge.
    ControlArray<PictureBox> PicST;
    // The error boxes and the question-mark button beside them.
    Panel3D* pnlerr;
    Panel3D* PnlErrB;
    Panel3D* cmdq;
    // The Foul button and the play buttons.
    Command3D* cmderror;
    Command3D* cmdhit;
    Command3D* cmdstand;
    Command3D* cmdSplit;
    Command3D* cmddouble;
    Command3D* cmdsurrender;
    // The buttons of the customization overlay.
    Command3D* cmdhide;
    Command3D* cmdcust;
    // The bet and number panels the presentation fills.
    Panel3D* pnlbet;
    Panel3D* pnlnum;

    // The tournament panel and what it holds.
    Panel3D* pnlTourn;
    Panel3D* cmdGoP;
    Command3D* cmdGo;
    Panel3D* cmdStopP;
    Command3D* cmdStop;
    ControlArray<Panel3D> pnltour;   // 0..5 the chips of seats 1 to 6, 6 the round, 7 the progress
    ControlArray<Panel3D> Panel3D1;  // 6, 7: their labels
    Command3D* cmdSBet;
    ControlArray<Panel3D> pnlt1;     // 2: the other seats' bankrolls
    ControlArray<Command3D> cmdChips2;  // 0..5: chip buttons
    Command3D* cmdChipsx;

    // The toolbar along the window's bottom edge: the control band shown, the menu bar "Menu" hidden, the
    // drop-down menu band "Menu2" over the table's top edge, and the popup bands.
    Toolbar* BBar;

    // Set while the window loads: the table picture is not painted from the back buffer meanwhile.
    bool PaintSuspended = true;

    // Attaches the back buffer, the table picture and the control strip as the drawings' targets (done by the
    // load; again after anything replaced them).
    void AttachDrawTargets();
    // Sizes the back buffer to the back-buffer size of the build in force.
    void SizeBackBuffer();
    // Fits the client area and the table picture to the built table; the control strip lies under it.
    void FitToTable();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Paint() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyUp(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    void MakeToolbar();
    void MakeTournamentPanel();
};

// The table window, created and loaded (the table built in it) at the first reference.
FormRef<TableForm>& TableWindow();

}  // namespace dmbj
