#include "windows/MessageWindow.h"

#include <QPointer>

#include "builder/WindowPlace.h"
#include "session/ColorScheme.h"
#include "platform/Clock.h"
#include "platform/Sound.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "windows/AuxPictures.h"

namespace dmbj {

namespace {
QString pendingText;  // the text the next load shows
}  // namespace

MessageForm::MessageForm() : Form(QStringLiteral("Message")) {
    SetCaption(QStringLiteral("Message"));
    SetBorderStyle(3);
    SetMinButton(false);
    SetMaxButton(false);
    SetStartUpPosition(1);
    // The close button stands below the text box, clear of its bottom edge, inside the window.
    SetClientSize(4770 - 90, 3030 - 390 + 180);
    SSPanel1 = new Panel3D(this, QStringLiteral("SSPanel1"));
    SSPanel1->Move(810, 420, 3150, 1890);
    SSPanel1->SetAlignment(7);
    SSPanel1->SetBevelOuter(1);
    SSPanel1->SetFontBold(true);
    cmdexit = new PictureButton(this, QStringLiteral("cmdexit"));
    cmdexit->Move(3285, 2535 - 300 + 150, 1170, 375);
    cmdexit->SetPicture(ExitButtonPicture());
    cmdexit->OnClick = [this] { Unload(); };
}

void MessageForm::Form_Load() {
    if (GetOption(OptSoundOn)) PlaySoundFile(QStringLiteral("DRIP2.wav"), false);
    ApplyColorScheme(*this);
    SSPanel1->SetCaption(pendingText);
}

void MessageForm::Form_Unload(int& /*cancel*/) {
    // The monotonic clock: the repeat rule must not fail across midnight or a change of the system time.
    game.MessageWindowLastClose = NowSeconds();
}

FormRef<MessageForm>& MessageWindow() {
    static FormRef<MessageForm> ref;
    return ref;
}

void ShowMessageForm(const QString& text) {
    pendingText = text;
    if (MessageWindow().IsLoaded()) {
        // A message while another one is on screen gets a window of its own; the first stays.
        QPointer<MessageForm> second = new MessageForm();
        second->Load();
        if (second && !second->IsUnloaded()) second->Show(vbModal);
        if (second && !second->IsUnloaded()) second->Unload();
        return;
    }
    MessageWindow()->Show(vbModal);
    MessageWindow().Unload();
}

}  // namespace dmbj
