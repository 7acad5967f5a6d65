#pragma once
// The about window `frmabout` (title and version), the black backdrop `frmBlack` behind the table window and
// the self-closing window `frmstupid`.
#include "platform/Controls.h"
#include "platform/Controls3D.h"
#include "platform/Form.h"

namespace dmbj {

class AboutForm : public Form {
public:
    AboutForm();

    ControlArray<Panel3D> pnltour;  // 0 covers the window, 1 the version line
    Command3D* command1;
    Panel3D* SSPanel1;
    PictureBox* Picture1;
    Panel3D* Panel3D1;
    Panel3D* Panel3D2;

protected:
    void Form_Load() override;
};

FormRef<AboutForm>& AboutWindow();
// Shows the about window modally.
void ShowAboutWindow();
// The version line: "<title> Version 1.0.77".
QString AboutVersionText();

class BackdropForm : public Form {
public:
    BackdropForm();

protected:
    void Form_Activate() override;
    void Form_MouseDown(int button, int shift, double x, double y) override;
};

FormRef<BackdropForm>& Backdrop();
// Shows the backdrop behind the table window (modeless), or unloads it.
void ShowBackdrop();
void UnloadBackdrop();

class StupidForm : public Form {
public:
    StupidForm();

protected:
    void Form_Load() override;
    void Form_Activate() override;
};

FormRef<StupidForm>& SelfClosingWindow();

}  // namespace dmbj
