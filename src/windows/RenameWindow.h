#pragma once
// The rename window `frmRename`: changes the name in record 1 of a betting-strategy, playing-strategy,
// count-system or "ush" file. The opener sets `RenameKind` and `RenameFileId` first.
#include "platform/Controls.h"
#include "platform/Controls3D.h"
#include "platform/Form.h"
#include "platform/PictureButton.h"

namespace dmbj {

class RenameForm : public Form {
public:
    RenameForm();

    ControlArray<Panel3D> Panel3D2;
    ControlArray<Panel3D> SSPanel1;
    ControlArray<Label> Label1;
    TextBox* Text1;
    PictureButton* cmdinit;

    void cmdinit_Click();

protected:
    void Form_Load() override;
};

FormRef<RenameForm>& RenameWindow();

// Sets the selection and shows the rename window modally.
void ShowRenameWindow(int kind, const QString& fileId);

// The file the selection names, or an empty string with the reason in `error` when the number is not a plain
// whole number in range (no name is ever built from other text).
QString RenameFilePath(int kind, const QString& fileId, QString* error = nullptr);

}  // namespace dmbj
