#include "windows/HelpBalloons.h"

#include "geometry/TableWindow.h"
#include "platform/Form.h"
#include "platform/HelpBalloon.h"
#include "platform/PictureButton.h"
#include "round/RoundCommon.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "windows/BalloonTexts.h"

namespace dmbj {

namespace {
// The holder `frmball` is never shown: the balloon control alone lives for the run, made at its first use.
HelpBalloon* bln = nullptr;
}  // namespace

HelpBalloon& HelpBalloonControl() {
    if (!bln) {
        bln = new HelpBalloon();
        bln->OnRequest = [](QString& controlName, int& show) { PickBalloonText(controlName, show); };
        bln->SetBalloonsOn(game.BalloonsOn != 0);
    }
    return *bln;
}

void SwitchHelpBalloons(bool on) {
    game.BalloonsOn = on ? 1 : 0;
    HelpBalloonControl().SetBalloonsOn(on);
}

void SetHelpBalloonsFromOption() { SwitchHelpBalloons(!GetOption(OptBalloonsOff)); }

void BlnSetParent(Form* window) { HelpBalloonControl().Attach(window); }

void AttachHelpBalloonToTable() { BlnSetParent(TableWindow().Peek()); }

void HideHelpBalloon() {
    // Before any window has used the balloon there is none on screen (and none is made for the round's sake).
    if (bln) bln->HideBalloon();
}

void ColorBalloonButton(QWidget& button, bool balloonsOn) {
    auto* b = dynamic_cast<PictureButton*>(&button);
    if (!b) return;
    if (balloonsOn)
        b->SetFaceColors(RGB(0, 0, 255), RGB(0, 255, 255));
    else
        b->SetFaceColors(RGB(192, 192, 192), RGB(255, 255, 255));
}

namespace {

// The table window's text of a control: its fixed row, or for the tournament button the action of its caption;
// the limit sign's own during a tournament.
QString TableText(const QString& controlName) {
    if (controlName == QLatin1String("cmdGo")) {
        TableForm* table = TableWindow().Peek();
        return table ? TournamentButtonBalloonText(table->cmdGo->Caption()) : QString();
    }
    if (InTournament() && (controlName == QLatin1String("cmdlimit") || controlName == QLatin1String("cmdlimitback")))
        return TournamentLimitSignBalloonText();
    return BalloonTextFor(BalloonWindow::Table, controlName);
}

}  // namespace

void PickBalloonText(QString& controlName, int& show) {
    HelpBalloon& bln = HelpBalloonControl();
    if (bln.BalloonStyleA() == 2 || bln.BalloonStyleA() == 0) {
        bln.SetBalloonStyleA(3);
        bln.SetBalloonStyleB(3);
    }
    game.BalloonMessage.clear();
    // No balloon anywhere from the deal to the end of the round.
    if (game.RoundInProgress) {
        show = 0;
        return;
    }
    if (bln.BalloonPlacement() != BalloonBelow) bln.SetBalloonPlacement(BalloonBelow);
    const int handle = bln.AttachedWindowHandle();
    bool stored = true;
    QString text;
    if (handle != 0 && handle == game.SettingsHwnd) {
        text = BalloonTextFor(BalloonWindow::Settings, controlName);
    } else if (handle != 0 && handle == game.TableHwnd) {
        text = TableText(controlName);
        if (!text.isNull() && (controlName == QLatin1String("cmdcont") || controlName == QLatin1String("cmdlimit") ||
                               controlName == QLatin1String("cmdlimitback")))
            bln.SetBalloonPlacement(BalloonAbove);
    } else if (handle != 0 && handle == game.TablesHwnd) {
        text = BalloonTextFor(BalloonWindow::Tables, controlName);
    } else {
        stored = false;
    }
    if (stored) {
        if (text.isNull()) {
            show = 0;
            return;
        }
        game.BalloonMessage = text;
    }
    game.BalloonControlName = controlName;
    show = -1;
    PickSetupBalloonText(show);
    if (game.BalloonMessage.isEmpty()) show = 0;
    if (show == -1) bln.SetBalloonText(game.BalloonMessage);
}

void PickSetupBalloonText(int& show) {
    const int handle = HelpBalloonControl().AttachedWindowHandle();
    if (handle == 0 || handle != game.WhoHwnd) return;
    const QString text = BalloonTextFor(BalloonWindow::Setup, game.BalloonControlName.toLower());
    if (text.isNull())
        show = 0;
    else
        game.BalloonMessage = text;
}

void IgnoreBalloonNotification() {}

}  // namespace dmbj
