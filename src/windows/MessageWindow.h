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

    // A text too long for the designed box widens it up to this many pixels of line before it makes it taller.
    static constexpr int MaxTextWidthPixels = 480;

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    // Grows the text box and the window to the text (wider first, then taller) as far as the screen allows; a
    // text still too long is cut with a count of the lines not shown.
    void FitText(const QString& text);
};

FormRef<MessageForm>& MessageWindow();

// Shows `text` in the message window modally (the hook of `ShowMessageWindow`).
void ShowMessageForm(const QString& text);

}  // namespace dmbj
