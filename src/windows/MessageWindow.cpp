#include "windows/MessageWindow.h"

#include <QPointer>
#include <algorithm>

#include "builder/WindowPlace.h"
#include "session/ColorScheme.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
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
    FitText(pendingText);
}

void MessageForm::FitText(const QString& text) {
    constexpr double px = TwipsPerPixelUnit;
    const int inset = SSPanel1->Inset();
    const int textW = static_cast<int>(SSPanel1->Width() / px) - 2 * inset;
    const int textH = static_cast<int>(SSPanel1->Height() / px) - 2 * inset;
    // What the window holds beside the text: the margins around the box, the button below it, the frame and the
    // caption bar (not known before the window is shown: a generous allowance).
    const int besideW = static_cast<int>(ScaleWidth() / px) - textW + 24;
    const int besideH = static_cast<int>(ScaleHeight() / px) - textH + 48;
    const QRect screen = ScreenAvailableArea();
    const int roomW = screen.isEmpty() ? MaxTextWidthPixels : std::max(textW, screen.width() - besideW);
    const int roomH = screen.isEmpty() ? 1 << 20 : std::max(textH, screen.height() - besideH);

    int width = textW;
    QSize need = SSPanel1->CaptionExtent(text, width);
    if (need.height() > textH || need.width() > textW) {
        width = std::min(std::max(need.width(), std::min(MaxTextWidthPixels, roomW)), roomW);
        need = SSPanel1->CaptionExtent(text, width);
    }
    QString shown = text;
    if (need.height() > roomH) {
        // The longest beginning that fits with the count of the lines left out, cut after a word where one ends
        // near the cut.
        const int lineHeight = std::max(1, SSPanel1->CaptionExtent(QStringLiteral("X"), width).height());
        auto withCount = [&](int keep) {
            const QString rest = text.mid(keep).trimmed();
            const int lines = (SSPanel1->CaptionExtent(rest, width).height() + lineHeight - 1) / lineHeight;
            return text.left(keep).trimmed() + QStringLiteral("\n... (%1 more %2 not shown)")
                                                   .arg(lines)
                                                   .arg(lines == 1 ? QStringLiteral("line") : QStringLiteral("lines"));
        };
        int low = 0, high = static_cast<int>(text.size());
        while (low < high) {
            const int mid = (low + high + 1) / 2;
            if (SSPanel1->CaptionExtent(withCount(mid), width).height() <= roomH) low = mid;
            else high = mid - 1;
        }
        int keep = low;
        for (int i = low; i > 0 && i > low - 40; --i) {
            if (text.at(i - 1).isSpace()) {
                keep = i;
                break;
            }
        }
        shown = withCount(keep);
        need = SSPanel1->CaptionExtent(shown, width);
    }
    const double growW = std::max(0, width - textW) * px;
    const double growH = std::max(0, need.height() - textH) * px;
    if (growW > 0 || growH > 0) {
        SetClientSize(ScaleWidth() + growW, ScaleHeight() + growH);
        SSPanel1->Move(SSPanel1->Left(), SSPanel1->Top(), SSPanel1->Width() + growW, SSPanel1->Height() + growH);
        cmdexit->Move(cmdexit->Left() + growW, cmdexit->Top() + growH, cmdexit->Width(), cmdexit->Height());
    }
    SSPanel1->SetCaption(shown);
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
