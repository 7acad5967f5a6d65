#pragma once
// The message window `Message`: one text under the caption "Message", a drip sound while sounds are on, and a
// button that closes it. Callers reach it through `ShowMessageWindow` (presentation/StatusLine.h).
#include "platform/Controls3D.h"
#include "platform/Form.h"
#include "platform/PictureButton.h"

namespace dmbj {

class MessageForm : public Form {
public:
    MessageForm();

    Panel3D* SSPanel1;
    PictureButton* cmdexit;

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
};

FormRef<MessageForm>& MessageWindow();

// Shows `text` in the message window modally (the hook of `ShowMessageWindow`).
void ShowMessageForm(const QString& text);

}  // namespace dmbj
