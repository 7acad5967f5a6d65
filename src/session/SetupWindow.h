#pragma once
// The setup window `frmwho`: shown modally at program start. It opens the shared data files, and a moment after
// it first shows it loads the player. A first-time user types a name and creates the player, then chooses a
// table mode and a casino. The window's pages follow `game.SetupPage`; it closes when the session start asks.
#include "platform/Controls.h"
#include "platform/Controls3D.h"
#include "platform/Form.h"
#include "platform/Timer.h"

namespace dmbj {

class SetupWindow : public Form {
public:
    SetupWindow();

    // Design.
    PictureBox* SSPanel7;  // the program's picture
    Panel3D* SSPanel8;     // version
    Label* lblTitle;       // shown where the picture is missing
    Label* lblPrompt;
    // Player page.
    Label* lblName;
    TextBox* txtName;
    CommandButton* cmdPlay;
    CommandButton* cmdNewUser;
    CommandButton* cmdQuit;
    CommandButton* cmdHelp;
    // While the stored player is being loaded: stay in the window and choose the table and the casino again.
    CommandButton* cmdChangeTable;
    // Table-mode page (only the modes the screen takes; each item's data is its picture number).
    ComboBox* cboTableMode;
    CommandButton* cmdTableMode;
    Label* lblLeftOut;  // the modes the screen or display does not take, and what they need
    // Casino page.
    ComboBox* cboCasino;
    CommandButton* cmdCasino;
    // The start timer (1.5 seconds after the first activation).
    Timer Timer1;

    // Table-mode pictures in list order.
    static QString TableModeText(int picture);
    // The table mode offered first: one that the table size allows.
    static int DefaultTableModePicture();
    // The screen and display take this mode at one of the table sizes the screen holds.
    static bool TableModeOffered(int picture);
    // The table-mode choice of a listed mode, at a table size that takes it.
    static bool ChooseOfferedTableMode(int picture);
    // What the table-mode page says of the modes it does not list and what they need; empty when it lists all.
    static QString LeftOutTableModesText();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, UnloadMode mode) override;

private:
    // Shows the page the session start asks for, or closes the window.
    void Follow();
    void ShowPage(int page);
    void FillCasinos();
    void NewUserClick();
    void FillTableModes();
    // Loads the stored player and leads to the table-mode and casino pages instead of closing.
    void ChangeTableClick();

    bool activated_ = false;
};

// Shows the setup window modally (the session start at program start) and returns when it has closed.
void ShowSetupWindow();

}  // namespace dmbj
